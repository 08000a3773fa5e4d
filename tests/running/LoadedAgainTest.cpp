// A provider that its object manager loads again in a new process, after the old process died with indications on,
// switches them on itself, and sends the start report of docs/alerts.md at its first "PerformWork".
//
// The test process plays the object manager's main process, and each tvq-broker that it starts one provider process.
// `--subscribed` plays the subscriptions that such an object manager still holds, and does not tell the new process of.
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "platform/util/Text.h"
#include "tests/support/Program.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

/// The lines of a log that hold `text`.
std::vector<std::string> linesWith(const std::string& log, std::string_view text) {
    std::vector<std::string> found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (contains(line, text)) {
            found.push_back(line);
        }
    }
    return found;
}

/// The alerts among printed lines, of one class and event.
std::vector<Json> alertsOf(const std::vector<Json>& printed, std::string_view className, std::string_view eventId) {
    std::vector<Json> found;
    for (const auto& line : printed) {
        if (line.value("indication", "") == className && line.at("properties").value("EventID", "") == eventId) {
            found.push_back(line.at("properties"));
        }
    }
    return found;
}

std::size_t countOfAlerts(const std::vector<Json>& printed) {
    return static_cast<std::size_t>(
        std::ranges::count_if(printed, [](const Json& line) { return line.contains("indication"); }));
}

// A shell that waits for the program, and so stands between it and the test: another object manager.
const std::vector<std::string> kAnotherParent = {"/bin/sh", "-c", R"("$@"; exit $?)", "sh"};

// Starts the program in a process group of its own, with the same parent.
constexpr const char* kSetsid = "/usr/bin/setsid";

// How the first process ends.

void killed(const HostRoot& /*host*/, BrokerProcess& first) {
    first.kill();
    first.reap();
}

void killedNotYetReaped(const HostRoot& /*host*/, BrokerProcess& first) {
    first.kill();
}

void stillRunning(const HostRoot& /*host*/, BrokerProcess& /*first*/) {}

void stopped(const HostRoot& /*host*/, BrokerProcess& first) {
    first.finish();
}

void unsubscribedThenKilled(const HostRoot& host, BrokerProcess& first) {
    first.run("unsubscribe");
    killed(host, first);
}

/// Another process, as a broker beside the object manager on a live root, subscribes and ends in order meanwhile.
void killedAfterAnotherBesideIt(const HostRoot& host, BrokerProcess& first) {
    BrokerProcess beside(host, {}, kAnotherParent);
    beside.run("subscribe");
    beside.run("work");
    beside.finish();
    killed(host, first);
}

struct Case {
    const char* name;
    void (*end)(const HostRoot& host, BrokerProcess& first);
    std::vector<std::string> launcher;   // of the second process
    std::vector<std::string> arguments;  // of the second process
    std::vector<std::string> commands;   // of the second process
    bool takesOver;
};

/// The first process subscribes and works on a healthy host, and ends; then a drive fails, and the second starts.
void check(const Case& each) {
    HostRoot host(exampleHost("storage"));
    auto& drive = host.description["Controllers"][0]["PhysicalDisks"][0];

    BrokerProcess first(host, {});
    std::string drivePath;
    for (const auto& line : first.run("instances TVQ_VXDiskDrive")) {
        if (line.contains("instance") && line.at("properties").at("Name") == drive.at("SerialNumber")) {
            drivePath = line.at("instance");
        }
    }
    ASSERT_EQ(first.run("subscribe").back().at("status"), 0);
    ASSERT_EQ(first.run("work").back().at("status"), 0);
    const auto firstPid = first.pid();
    each.end(host, first);

    drive["Status"] = 3;
    host.save();
    BrokerProcess second(host, each.arguments, each.launcher);
    std::vector<Json> printed;
    for (const auto& command : each.commands) {
        for (auto& line : second.run(command)) {
            printed.push_back(std::move(line));
        }
    }
    const auto end = second.finish();
    EXPECT_EQ(end.exitStatus, 0) << end.errors;
    const auto takenOver = linesWith(end.errors, "loaded again");
    if (!each.takesOver) {
        EXPECT_EQ(countOfAlerts(printed) + countOfAlerts(end.json()), 0U);
        EXPECT_THAT(takenOver, IsEmpty());
        return;
    }
    const auto driveFailed = alertsOf(printed, "TVQ_VeloraDiskDriveIndication", "2");
    ASSERT_THAT(driveFailed, SizeIs(1));
    EXPECT_EQ(driveFailed[0].at("Summary"), "Drive failed");
    EXPECT_EQ(driveFailed[0].at("PerceivedSeverity"), 6);
    EXPECT_EQ(driveFailed[0].at("AlertingManagedElement"), drivePath);
    EXPECT_THAT(alertsOf(printed, "TVQ_BaseServerIndication", "1"), SizeIs(1));
    const auto line =
        concat(": loaded again after process ", firstPid, " ended with indications on, so they are on again");
    EXPECT_THAT(takenOver,
                UnorderedElementsAre(HasSubstr("[warn] TVQVelora" + line), HasSubstr("[warn] TVQBaseServer" + line)));
}

TEST(LoadedAgainTest, TakesOverTheIndicationsOfADeadProcessOfTheSameObjectManager) {
    const Case cases[] = {
        {"killed", killed, {}, {"--subscribed"}, {"work"}, true},
        {"killed, not yet reaped", killedNotYetReaped, {}, {"--subscribed"}, {"work"}, true},
        // The other object manager's way: it switches indications on again itself, and yet the report comes once.
        {"killed, and subscribed again", killed, {}, {}, {"subscribe", "work", "work"}, true},
        {"killed after another beside it", killedAfterAnotherBesideIt, {}, {"--subscribed"}, {"work"}, true},
        {"still running", stillRunning, {}, {"--subscribed"}, {"work"}, false},
        {"stopped", stopped, {}, {"--subscribed"}, {"work"}, false},
        {"unsubscribed, then killed", unsubscribedThenKilled, {}, {"--subscribed"}, {"work"}, false},
        {"killed, and the object manager started again", killed, kAnotherParent, {"--subscribed"}, {"work"}, false},
        // As the other object manager starts its agents, and a shell its jobs: each in a group of its own.
        {"killed, and the new one in a group of its own", killed, {kSetsid}, {"--subscribed"}, {"work"}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        check(each);
    }
}

TEST(LoadedAgainTest, AFileThatFailsIsLoggedOnceAndTheProvidersWorkOn) {
    {
        const HostRoot host;
        host.write("/var/run/tvq/tvqvelora-indications.json", "{\"boot\":");
        const auto run = runBroker(host, {"--json", "--subscribed"}, "work\n");
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(countOfAlerts(run.json()), 0U);
        EXPECT_THAT(linesWith(run.errors, "-indications.json"),
                    ElementsAre(HasSubstr("[error] TVQVelora: " + host.path("/var/run/tvq").string() +
                                          "/tvqvelora-indications.json: not a record of indications")));
    }
    {
        const HostRoot host;
        host.write("/var/run/tvq", "");  // a file where the directory should be
        const auto run = runBroker(host, {"--json"}, "subscribe\nwork\nunsubscribe\nsubscribe\nwork\n");
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_THAT(alertsOf(run.json(), "TVQ_BaseServerIndication", "1"), SizeIs(1));
        EXPECT_THAT(linesWith(run.errors, "-indications.json"),
                    UnorderedElementsAre(HasSubstr("[error] TVQVelora: "), HasSubstr("[error] TVQBaseServer: ")));
    }
}

}  // namespace
}  // namespace TVQ::Testing
