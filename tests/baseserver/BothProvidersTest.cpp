#include <chrono>
#include <future>
#include <thread>

#include "platform/framework/StatusPoster.h"
#include "platform/util/Text.h"
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

using BothProviders = ProviderTest;

TEST_F(BothProviders, TheComputerSystemFollowsTheStorage) {
    auto& volumeStatus = host.description["Controllers"][0]["LogicalDisks"][0]["Status"];
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({
        "OperationalStatus": [2, 2], "HealthState": 5,
        "OperationalStatusClassNames": ["TVQ_ComputerSystem", "TVQ_VXStorageSpecificCollection"]})"_json));

    volumeStatus = 3;  // failed
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [6, 6], "Status": "Error"})"_json));

    volumeStatus = 2;  // OK
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2, 2], "Status": "OK"})"_json));
}

/// The base server's process hangs, or died during the post, so that "PostStatus" gets no answer.
TEST_F(BothProviders, ABaseServerThatDoesNotAnswerTheStatusPostHoldsUpNoRound) {
    using namespace std::chrono_literals;
    auto& volumeStatus = host.description["Controllers"][0]["LogicalDisks"][0]["Status"];
    const auto serverStatus = [this] { return only("TVQ_ComputerSystem"); };
    const auto ok = HasProperties(R"({"OperationalStatus": [2, 2]})"_json);
    work();
    broker().subscribe();
    ASSERT_THAT(serverStatus(), ok);
    LogCapture log;
    broker().holdUpCalls("PostStatus");
    // A round that waits for ever would hang the test: it is released before the test fails.
    const auto roundWithin = [&](std::chrono::seconds limit) {
        auto round = std::async(std::launch::async, [&] { return work(); });
        if (round.wait_for(limit) != std::future_status::ready) {
            broker().holdUpCalls("PostStatus", false);
            ADD_FAILURE() << "a round waited for the status post more than " << limit.count() << " s";
        }
        return round.get();
    };
    const auto waitingLine = concat(
        "[warn] TVQVelora: the base server has not answered the post of the status of "
        "TVQ_VXStorageSpecificCollection in ",
        StatusPoster::kAnswerWithin.count(), " s, so no status is posted until it answers; the rounds go on");

    volumeStatus = 3;  // failed
    EXPECT_THAT(roundWithin(StatusPoster::kAnswerWithin + 10s),
                Contains(HasProperties({{"Summary", "Logical drive failed"}})));
    EXPECT_THAT(log.take(), ElementsAre(waitingLine));
    EXPECT_THAT(serverStatus(), ok);

    // The post still waits, so the next round neither waits nor posts.
    volumeStatus = 2;
    EXPECT_THAT(roundWithin(StatusPoster::kAnswerWithin - 1s),
                Contains(HasProperties({{"Summary", "Logical drive OK"}})));
    EXPECT_THAT(log.take(), IsEmpty());

    broker().holdUpCalls("PostStatus", false);
    std::vector<std::string> lines;
    for (auto waited = 0ms; lines.empty() && waited < 10s; waited += 50ms) {
        std::this_thread::sleep_for(50ms);
        lines = log.take();
    }
    EXPECT_THAT(lines, ElementsAre(MatchesRegex("\\[warn\\] TVQVelora: the post of the status of "
                                                "TVQ_VXStorageSpecificCollection returned after [0-9]+ s, so the next "
                                                "round posts again")));
    EXPECT_THAT(serverStatus(), HasProperties(R"({"OperationalStatus": [6, 6]})"_json)) << "the post that waited";

    work();
    EXPECT_THAT(serverStatus(), ok);
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(BothProviders, AssociatorsCrossFromAnArraySystemToTheComputerSystemAndBack) {
    const auto arraySystem = only("TVQ_VXArraySystem").getPath();
    const auto systems = broker().associators(arraySystem, {.resultClass = "TVQ_ComputerSystem"});
    ASSERT_THAT(systems, ElementsAre(HasProperties({{"SerialNumber", "SRV0000001"}})));

    const auto back = broker().associators(systems[0].getPath(), {.resultClass = "TVQ_VXArraySystem"});
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].getPath(), arraySystem);
}

TEST_F(BothProviders, EachNamesItselfInTheLineOfABadDescription) {
    work();
    LogCapture log;
    host.description["Controllers"][0]["PhysicalDisks"][2]["Colour"] = "red";
    work();
    const auto error = concat((host.directory() / "etc/cim/host.json").string(),
                              ": Controllers[0].PhysicalDisks[2].Colour: unknown key");
    const auto lines = log.take();
    EXPECT_THAT(lines, Contains("[error] TVQVelora:HostDescription: " + error).Times(1));
    EXPECT_THAT(lines, Contains("[error] TVQBaseServer:HostDescription: " + error).Times(1));
}

}  // namespace
}  // namespace TVQ::Testing
