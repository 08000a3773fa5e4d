#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

constexpr const char* kStatusDirectory = "/var/run/tvq";
constexpr const char* kAnotherBoot = "00000000-0000-4000-8000-000000000000";

/// Where a process's storage status lies, under the root.
std::string statusFileOf(pid_t pid) {
    return concat(kStatusDirectory, "/tvqvelora-status.", pid, ".json");
}

/// That of the storage provider here, in the test's process.
const std::string kStatusFile = statusFileOf(getpid());

/// What a storage provider's process posts: its storage has failed, or is OK. Of this boot, unless another is given.
std::string postedBy(pid_t pid, std::uint64_t started, bool failed, const std::string& boot = thisBoot(),
                     std::uint64_t posted = 1) {
    return Json{{"boot", boot},
                {"process", {{"pid", pid}, {"started", started}}},
                {"posted", posted},
                {"statuses", {{"TVQ_VXStorageSpecificCollection", failed ? 6 : 2}}}}
        .dump();
}

/// The same, padded with blanks to `bytes`.
std::string postedBy(pid_t pid, std::uint64_t started, bool failed, std::size_t bytes) {
    auto text = postedBy(pid, started, failed);
    return text.append(bytes - text.size(), ' ');
}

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

/// The base server's process may hang, or die during a call, and then an up-call to it gets no answer: the storage
/// provider's rounds make none, whatever they find, and the computer system shows their status all the same.
TEST_F(BothProviders, ABaseServerThatDoesNotAnswerHoldsUpNoRound) {
    auto& volumeStatus = host.description["Controllers"][0]["LogicalDisks"][0]["Status"];
    broker().subscribe();
    const auto round = [&] {
        auto alerts = work();
        for (const auto& [caller, callee] : broker().takeUpCalls()) {
            ADD_FAILURE() << caller << " called up to " << callee << " in a round";
        }
        return alerts;
    };
    round();
    volumeStatus = 3;  // failed
    EXPECT_THAT(round(), Contains(HasProperties({{"Summary", "Logical drive failed"}})));
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [6, 6]})"_json));
    volumeStatus = 2;
    EXPECT_THAT(round(), Contains(HasProperties({{"Summary", "Logical drive OK"}})));
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2, 2]})"_json));
}

/// The storage status reaches the base server in a file beside the notes, which another user may try to plant.
TEST_F(BothProviders, WhatLiesAtTheStatusFileIsNeitherFollowedNorWaitedFor) {
    const auto file = host.path(kStatusFile);
    const auto target = host.path("/etc/target");
    // Statuses of a process that runs, which a link to them would show.
    const auto linked = postedBy(getpid(), startOf(getpid()), true);
    host.write("/etc/target", linked);
    std::filesystem::create_directories(file.parent_path());
    const auto planted = [&](const char* what, const char* problem) {
        SCOPED_TRACE(what);
        runWithoutWaitingOn(file, [&] {
            LogCapture log;
            EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2]})"_json))
                << "read through what lies at the file's name";
            EXPECT_THAT(log.take(), ElementsAre(concat("[error] TVQBaseServer: ", file.string(), ": ", problem,
                                                       ", so its statuses are not shown")));
            only("TVQ_ComputerSystem");
            EXPECT_THAT(log.take(), IsEmpty()) << "once, until it is mended";
            work();
            EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2, 2]})"_json));
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        });
        EXPECT_EQ(host.read("/etc/target"), linked);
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
    host.write(kStatusFile, postedBy(getpid(), startOf(getpid()), true, 4097));
    planted("a file of more than 4096 bytes", "larger than 4096 bytes");
}

/// What another process posted is shown while it runs, and once it has ended until a process that takes its place
/// posts, which removes it; what a process of another boot posted, never. The storage provider here posts that its
/// storage is OK.
TEST_F(BothProviders, TheStatusOfAnotherProcessIsShownAsItsBootAndProcessTell) {
    const auto self = startOf(getpid());
    const auto ended = endedPid();
    const struct {
        const char* what;
        std::string name;
        std::string text;
        bool shown;        // before the storage provider here posts, and so whether it is failed after that
        bool leftByAPost;  // else removed
    } cases[] = {
        {"a process that runs", statusFileOf(getppid()), postedBy(getppid(), startOf(getppid()), true), true, true},
        {"of 4096 bytes", statusFileOf(getppid()), postedBy(getppid(), startOf(getppid()), true, 4096), true, true},
        {"a process that ended, and started before this one", statusFileOf(ended), postedBy(ended, self - 1, true),
         true, false},
        {"one that ended, and started after this one", statusFileOf(ended), postedBy(ended, self + 1, true), true,
         true},
        // The clock ticks tell no order of two processes started in one, and this one runs: the other has gone.
        {"one that ended, and started in the same clock tick", statusFileOf(ended), postedBy(ended, self, true), true,
         false},
        {"a process that had this one's pid", kStatusFile, postedBy(getpid(), self - 1, true), true, false},
        {"another boot", statusFileOf(getppid()), postedBy(getppid(), startOf(getppid()), true, kAnotherBoot), false,
         false},
        {"another library's, of a process that ended before this one",
         concat(kStatusDirectory, "/tvqbaseserver-status.", ended, ".json"), postedBy(ended, self - 1, true), true,
         true},
    };
    LogCapture log;
    for (const auto& [what, name, text, shown, leftByAPost] : cases) {
        SCOPED_TRACE(what);
        host.write(name, text);
        EXPECT_THAT(only("TVQ_ComputerSystem"),
                    HasProperties({{"OperationalStatus", shown ? Json::array({6, 6}) : Json::array({2})}}))
            << (shown ? "not shown" : "shown, though of another boot");
        work();
        EXPECT_THAT(
            only("TVQ_ComputerSystem"),
            HasProperties({{"OperationalStatus", shown && leftByAPost ? Json::array({6, 6}) : Json::array({2, 2})}}))
            << (leftByAPost ? "not shown after a post that does not take its place"
                            : "shown after a post that takes its place");
        if (name != kStatusFile) {
            EXPECT_EQ(std::filesystem::exists(host.path(name)), leftByAPost)
                << (leftByAPost ? "removed by a post that does not take its place"
                                : "left by a post that takes its place");
            std::filesystem::remove(host.path(name));
        }
        restart();
    }
    EXPECT_THAT(log.take(), IsEmpty());
}

/// Of the processes that have ended, the one that posted last is shown, whatever the order of their files.
TEST_F(BothProviders, OfTheProcessesThatEndedTheLastToPostIsShown) {
    const pid_t ended[] = {endedPid(), endedPid()};
    for (const bool lastFailed : {false, true}) {
        for (const bool lastWrittenFirst : {false, true}) {
            SCOPED_TRACE(concat(lastFailed ? "failed" : "OK", " last, written ", lastWrittenFirst ? "first" : "last"));
            const auto write = [&](int which, bool failed, std::uint64_t posted) {
                host.write(statusFileOf(ended[which]), postedBy(ended[which], 1, failed, thisBoot(), posted));
            };
            write(lastWrittenFirst ? 0 : 1, lastFailed, 2000);
            write(lastWrittenFirst ? 1 : 0, !lastFailed, 1000);
            EXPECT_THAT(only("TVQ_ComputerSystem"),
                        HasProperties({{"OperationalStatus", lastFailed ? Json::array({6, 6}) : Json::array({2, 2})}}))
                << "not the status of the process that posted last";
            for (const auto pid : ended) {
                std::filesystem::remove(host.path(statusFileOf(pid)));
            }
        }
    }
}

/// The storage provider removes its own file when it is released, and nothing else: not the file of another process,
/// and not one at its own name, of a process that had its pid, when it posted nothing.
TEST_F(BothProviders, AReleasedStorageProviderRemovesOnlyWhatItWrote) {
    work();
    ASSERT_TRUE(std::filesystem::exists(host.path(kStatusFile)));
    const auto another = postedBy(getppid(), startOf(getppid()), false);
    host.write(statusFileOf(getppid()), another);
    restart();
    EXPECT_FALSE(std::filesystem::exists(host.path(kStatusFile)));
    EXPECT_EQ(host.read(statusFileOf(getppid())), another);

    const auto before = postedBy(getpid(), startOf(getpid()) - 1, true);
    host.write(kStatusFile, before);
    only("TVQ_VXArraySystem");
    restart();
    EXPECT_EQ(host.read(kStatusFile), before);
}

/// Of two processes that run and post statuses that rank alike, as two numbers that the base server does not know
/// both rank as unknown, one is shown whichever process posted it and whatever the order of their files.
TEST_F(BothProviders, OfTwoStatusesThatRankAlikeOneIsShownWhateverTheirOrder) {
    const auto posted = [&](pid_t pid, int status) {
        host.write(statusFileOf(pid), Json{{"boot", thisBoot()},
                                           {"process", {{"pid", pid}, {"started", startOf(pid)}}},
                                           {"posted", 1},
                                           {"statuses", {{"TVQ_VXStorageSpecificCollection", status}}}}
                                          .dump());
    };
    for (const auto& [mine, parents] : {std::pair{0, 100}, std::pair{100, 0}}) {
        posted(getpid(), mine);
        posted(getppid(), parents);
        EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties({{"OperationalStatus", Json::array({0, 100})}}))
            << "of two statuses that rank alike, the one shown depends on the order of the files";
    }
}

/// A name of another kind in the directory, such as an operator's copy of a status file, is not a status file.
TEST_F(BothProviders, AFileOfAnotherNameIsNoStatusFile) {
    host.write(concat(kStatusDirectory, "/tvqvelora-status.copy.json"), postedBy(getppid(), startOf(getppid()), true));
    LogCapture log;
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties({{"OperationalStatus", Json::array({2})}}))
        << "read a file whose name names no process";
    EXPECT_THAT(log.take(), IsEmpty());
}

/// A process forked from the poster, as an object manager may fork one of its processes, releases the provider
/// without removing the poster's file: the file is the poster's, and its name is not the child's.
TEST_F(BothProviders, AForkedProcessThatReleasesTheProviderLeavesThePostersFile) {
    work();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);  // a release that hangs in the child fails the test, and does not hang it
        restart();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's release failed";
    EXPECT_TRUE(std::filesystem::exists(host.path(kStatusFile))) << "a forked process removed the poster's file";
}

/// Where others may write in the directory, nothing there is read or written; each state lasts two rounds, and logs
/// once.
TEST_F(BothProviders, NoStatusIsPostedOrShownInADirectoryThatOthersMayWrite) {
    const auto directory = host.path(kStatusDirectory);
    std::filesystem::create_directories(directory);
    std::filesystem::permissions(directory, std::filesystem::perms::all);
    LogCapture log;
    const auto twoRounds = [&](const char* operationalStatus) {
        for (int round = 0; round < 2; ++round) {
            work();
            EXPECT_THAT(only("TVQ_ComputerSystem"),
                        HasProperties({{"OperationalStatus", Json::parse(operationalStatus)}}))
                << (operationalStatus == std::string_view("[2]") ? "posted or shown, though others may write there"
                                                                 : "not shown in the mended directory");
        }
        return log.take();
    };
    const auto why = " may be written by its group or by others";
    const std::vector<std::string> lines{
        concat("[error] TVQVelora: could not post the status of TVQ_VXStorageSpecificCollection: ",
               host.path(kStatusFile).string(), ": its directory", why),
        concat("[error] TVQBaseServer: ", directory.string(), ": this directory", why,
               ", so no status posted in it is shown")};
    const auto taken = twoRounds("[2]");
    for (const auto& line : lines) {
        EXPECT_THAT(taken, Contains(line).Times(1)) << "not logged once for two failed rounds";
    }
    EXPECT_FALSE(std::filesystem::exists(host.path(kStatusFile)));

    // Mended, and then broken again with a file there, which is not read: the lines come again, once.
    std::filesystem::permissions(directory, std::filesystem::perms(0755));
    EXPECT_THAT(twoRounds("[2, 2]"), IsEmpty());
    std::filesystem::permissions(directory, std::filesystem::perms::all);
    const auto again = twoRounds("[2]");
    for (const auto& line : lines) {
        EXPECT_THAT(again, Contains(line).Times(1)) << "not logged once for two failed rounds";
    }
}

/// Nothing is read or written in a directory of another user, who could put anything there.
TEST_F(BothProviders, NoStatusIsPostedOrShownInADirectoryOfAnotherUser) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a directory to another user";
    }
    auto& volumeStatus = host.description["Controllers"][0]["LogicalDisks"][0]["Status"];
    work();
    const auto posted = host.read(kStatusFile);
    const auto directory = host.path(kStatusDirectory);
    ASSERT_EQ(chown(directory.c_str(), 65534, 65534), 0);
    volumeStatus = 3;  // failed
    LogCapture log;
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2]})"_json))
        << "read in another user's directory";
    const auto why = concat(" is owned by user 65534, not by user ", geteuid(), ", who runs this process");
    EXPECT_THAT(log.take(), IsSupersetOf({concat("[error] TVQVelora: could not post the status of "
                                                 "TVQ_VXStorageSpecificCollection: ",
                                                 host.path(kStatusFile).string(), ": its directory", why),
                                          concat("[error] TVQBaseServer: ", directory.string(), ": this directory", why,
                                                 ", so no status posted in it is shown")}));
    EXPECT_EQ(host.read(kStatusFile), posted) << "written in another user's directory";
    restart();  // whose notes, of the indications, are not removed either, and logged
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
