// Clients and the worker at once, on both providers, while the hardware changes: nothing races, nothing waits for
// ever, and no request sees half a change.
#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include "tests/support/Hardware.h"
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {
namespace {

constexpr int kDrives = 16;
constexpr int kRounds = 25;

/// The two states the hardware swaps between. In the second, every drive of the first controller has failed and the
/// drives in bays 1 to 8 of the second have been replaced by new ones; either happens whole, in one step.
struct Hardware {
    Hardware() : healthy(hostOf(2, kDrives)), changed(healthy) {
        for (auto& drive : changed["Controllers"][0]["PhysicalDisks"]) {
            drive["Status"] = 3;
        }
        for (int bay = 0; bay < 8; ++bay) {
            changed["Controllers"][1]["PhysicalDisks"][bay]["SerialNumber"] = concat("N2.", bay + 1);
        }
    }

    Json healthy;
    Json changed;
};

/// What one enumeration of the drives saw of the change: it must be all of it or none.
void expectWholeState(const std::vector<Broker::Instance>& drives) {
    std::set<int> healthOfFirst;
    int replaced = 0;
    int ofSecond = 0;
    for (const auto& drive : drives) {
        const auto properties = propertiesOf(drive);
        if (properties["SystemName"] == "CTL1") {
            healthOfFirst.insert(properties["HealthState"].get<int>());
        } else {
            ++ofSecond;
            replaced += properties["Name"].get<std::string>().starts_with("N2.") ? 1 : 0;
        }
    }
    EXPECT_EQ(healthOfFirst.size(), 1U) << "the drives of the first controller disagree about their health";
    EXPECT_EQ(ofSecond, kDrives);
    EXPECT_TRUE(replaced == 0 || replaced == 8) << replaced << " of 8 drives were seen replaced";
}

/// A request for something that the hardware has just taken away may find nothing; it may fail in no other way.
void allowGone(const std::function<void()>& request) {
    const auto status = statusOf(request);
    EXPECT_TRUE(status == CMPI_RC_OK || status == CMPI_RC_ERR_NOT_FOUND) << "status " << status;
}

class Concurrency : public ProviderTest {
protected:
    Concurrency() { host.description = hardware.healthy; }

    /// Runs each body `kRounds` times on a thread of its own, all at once.
    void runTogether(const std::vector<std::function<void(int round)>>& bodies) {
        broker().subscribe();
        broker().work();
        std::vector<std::jthread> threads;
        threads.reserve(bodies.size());
        for (const auto& body : bodies) {
            threads.emplace_back([&body] {
                for (int round = 0; round < kRounds; ++round) {
                    body(round);
                }
            });
        }
    }

    Hardware hardware;
};

TEST_F(Concurrency, FirstRequestsThatOverlapShareOneProvider) {
    host.description["Settings"]["LogLevel"] = "info";
    broker();  // the broker, but no provider yet
    LogCapture log;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&] { EXPECT_EQ(names("TVQ_VXArraySystem").size(), 2U); });
    }
    threads.clear();
    restart();
    const auto lines = log.take();
    const auto count = [&](const char* end) {
        return std::ranges::count_if(lines, [end](const std::string& line) { return line.ends_with(end); });
    };
    EXPECT_EQ(count("TVQVelora: cxtor()"), 1);
    EXPECT_EQ(count("TVQVelora: dxtor() unloading provider"), 1);
}

TEST_F(Concurrency, ClientsTheWorkerAndTheHardwareOverlap) {
    const auto computerSystem = names("TVQ_ComputerSystem").at(0);
    const auto arraySystem = names("TVQ_VXArraySystem").at(0);
    runTogether({
        [&](int round) {
            host.description = round % 2 == 0 ? hardware.changed : hardware.healthy;
            host.save();
        },
        [&](int /*round*/) { broker().work(); },
        [&](int /*round*/) { broker().work(); },
        [&](int /*round*/) { expectWholeState(broker().instances("TVQ_VXDiskDrive")); },
        [&](int /*round*/) { broker().dump(); },
        [&](int /*round*/) {
            for (const auto& drive : broker().names("TVQ_VXDiskDrive")) {
                allowGone([&] { broker().associators(drive); });
                allowGone([&] { broker().references(drive); });
            }
        },
        [&](int /*round*/) {
            allowGone([&] { broker().associatorNames(arraySystem); });
            for (const auto& drive : broker().names("TVQ_VXDiskDrive")) {
                const auto answer = broker().call(drive, "Identify", {{"Duration", std::uint32_t{1}}});
                EXPECT_NE(answer.get<std::uint32_t>(), 2U);
            }
        },
        [&](int round) {
            const auto status = static_cast<std::uint16_t>(round % 2 == 0 ? 2 : 3);
            broker().call(computerSystem, "PostStatus", {{"ClassName", std::string("TVQ_Other")}, {"Status", status}});
            broker().get(computerSystem);
        },
        [&](int round) { round % 2 == 0 ? broker().unsubscribe() : broker().subscribe(); },
    });
    // Once the hardware rests, one run brings the model to it.
    host.description = hardware.changed;
    host.save();
    broker().work();
    expectWholeState(broker().instances("TVQ_VXDiskDrive"));
    EXPECT_THAT(column(broker().instances("TVQ_VXDiskDrive"), "HealthState"), ::testing::Contains(25));
}

}  // namespace
}  // namespace TVQ::Testing
