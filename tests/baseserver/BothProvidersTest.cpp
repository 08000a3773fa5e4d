#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/util/Text.h"
#include "tests/support/Fifo.h"
#include "tests/support/Program.h"
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

using BothProviders = ProviderTest;

constexpr const char* kStatusFile = "/var/run/tvq/tvqvelora-status.json";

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
            only("TVQ_ComputerSystem");
            EXPECT_THAT(log.take(), IsEmpty()) << "once, until it is mended";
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
    std::filesystem::remove(file);
    host.write(kStatusFile, "{}");
    planted("a file of something else", "no posted statuses");
}

/// What a process posted ends with it, as at the object manager's stop or a crash, and is not shown, though the file
/// stays: one of another boot, or of a process that had the test's pid before it.
TEST_F(BothProviders, TheStatusesOfAProcessThatHasEndedAreNotShown) {
    const auto failed = [](const std::string& boot, pid_t pid, std::uint64_t started) {
        return Json{{"boot", boot},
                    {"process", {{"pid", pid}, {"started", started}}},
                    {"statuses", {{"TVQ_VXStorageSpecificCollection", 6}}}}
            .dump();
    };
    LogCapture log;
    host.write(kStatusFile, failed(thisBoot(), getpid(), startOf(getpid())));
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [6, 6]})"_json))
        << "a running process's, as the test reads it";
    for (const auto& ended : {failed("00000000-0000-4000-8000-000000000000", getpid(), startOf(getpid())),
                              failed(thisBoot(), getpid(), 1)}) {
        host.write(kStatusFile, ended);
        EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2]})"_json)) << ended;
    }
    EXPECT_THAT(log.take(), IsEmpty());
}

/// The storage provider removes its file when it is released, but not one that another process has written since, such
/// as a broker beside the object manager.
TEST_F(BothProviders, AReleasedStorageProviderRemovesOnlyItsOwnStatusFile) {
    work();
    ASSERT_TRUE(std::filesystem::exists(host.path(kStatusFile)));
    restart();
    EXPECT_FALSE(std::filesystem::exists(host.path(kStatusFile)));

    work();
    const auto another = Json{{"boot", thisBoot()},
                              {"process", {{"pid", getppid()}, {"started", startOf(getppid())}}},
                              {"statuses", {{"TVQ_VXStorageSpecificCollection", 2}}}}
                             .dump();
    host.write(kStatusFile, another);
    restart();
    EXPECT_EQ(host.read(kStatusFile), another);
}

/// Where others may write in the directory, nothing there is read or written.
TEST_F(BothProviders, NoStatusIsPostedOrShownInADirectoryThatOthersMayWrite) {
    const auto directory = host.path("/var/run/tvq");
    std::filesystem::create_directories(directory);
    std::filesystem::permissions(directory, std::filesystem::perms::all);
    LogCapture log;
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2]})"_json));
    const auto why = " may be written by its group or by others";
    const std::vector<std::string> lines{
        concat("[error] TVQVelora: could not post the status of TVQ_VXStorageSpecificCollection: ", directory.string(),
               "/tvqvelora-status.json: its directory", why),
        concat("[error] TVQBaseServer: ", directory.string(), ": this directory", why,
               ", so no status posted in it is shown")};
    const auto taken = log.take();
    for (const auto& line : lines) {
        EXPECT_THAT(taken, Contains(line).Times(1));
    }
    EXPECT_THAT(std::filesystem::exists(directory / "tvqvelora-status.json"), false);

    // Mended, and then broken again: the lines come again.
    std::filesystem::permissions(directory, std::filesystem::perms(0755));
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2, 2]})"_json));
    log.take();
    std::filesystem::permissions(directory, std::filesystem::perms::all);
    work();
    only("TVQ_ComputerSystem");
    EXPECT_THAT(log.take(), IsSupersetOf(lines));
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
