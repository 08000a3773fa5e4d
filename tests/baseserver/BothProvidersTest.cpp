#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/util/Text.h"
#include "tests/support/Fifo.h"
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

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

/// The base server's process hangs, or died during a call, so that its "PostStatus" gets no answer: the storage
/// provider's rounds go on, and the computer system shows their status once the base server answers again.
TEST_F(BothProviders, ABaseServerThatDoesNotAnswerHoldsUpNoRound) {
    using namespace std::chrono_literals;
    auto& volumeStatus = host.description["Controllers"][0]["LogicalDisks"][0]["Status"];
    work();
    broker().subscribe();
    broker().holdUpCalls("PostStatus");
    LogCapture log;
    // A round that waits for ever would hang the test: the calls are answered again before it fails.
    const auto round = [&] {
        auto working = std::async(std::launch::async, [&] { return work(); });
        if (working.wait_for(20s) != std::future_status::ready) {
            broker().holdUpCalls("PostStatus", false);
            ADD_FAILURE() << "a round waited for the base server";
        }
        return working.get();
    };

    volumeStatus = 3;  // failed
    EXPECT_THAT(round(), Contains(HasProperties({{"Summary", "Logical drive failed"}})));
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [6, 6]})"_json));
    volumeStatus = 2;
    EXPECT_THAT(round(), Contains(HasProperties({{"Summary", "Logical drive OK"}})));
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2, 2]})"_json));
    EXPECT_THAT(log.take(), IsEmpty());
}

/// The storage status reaches the base server in a file beside the notes, which another user may try to plant.
TEST_F(BothProviders, WhatLiesAtTheStatusFileIsNeitherFollowedNorWaitedFor) {
    const auto file = host.path("/var/run/tvq/tvqvelora-status.json");
    const auto target = host.path("/etc/target");
    host.write("/etc/target", "untouched");
    std::filesystem::create_directories(file.parent_path());
    const auto planted = [&](const char* what, const char* problem) {
        SCOPED_TRACE(what);
        runWithoutWaitingOn(file, [&] {
            LogCapture log;
            EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2]})"_json));
            EXPECT_THAT(log.take(), ElementsAre(concat("[error] TVQBaseServer: ", file.string(), ": ", problem,
                                                       ", so its statuses are not shown")));
            work();
            EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2, 2]})"_json));
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        });
        EXPECT_EQ(host.read("/etc/target"), "untouched");
        restart();
    };
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    planted("a FIFO", "not a regular file");
    std::filesystem::remove(file);
    std::filesystem::create_symlink(target, file);
    planted("a link", "a link, which is not followed");

    // As the object manager's stop, or a crash, leaves it: what a process posted ends with it. This one had the test's
    // pid before it.
    std::ifstream bootId("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(bootId, boot);
    std::filesystem::remove(file);
    host.write("/var/run/tvq/tvqvelora-status.json", Json{{"boot", boot},
                                                          {"process", {{"pid", getpid()}, {"started", 1}}},
                                                          {"statuses", {{"TVQ_VXStorageSpecificCollection", 6}}}}
                                                         .dump());
    LogCapture log;
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2]})"_json));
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
