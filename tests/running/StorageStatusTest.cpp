// The storage status that the base server shows, whatever becomes of the processes that post it.
//
// The test's tvq-broker processes share one root: one stands for the base server, which only shows
// `TVQ_ComputerSystem`, and each of the others for a storage provider's process, whose `work` posts its status.
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/util/Text.h"
#include "tests/support/Program.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;

// The computer system's `OperationalStatus`: behind the group value, that of the storage, failed or OK, or none.
const Json kFailed = Json::array({6, 6});
const Json kOk = Json::array({2, 2});
const Json kNone = Json::array({2});

class StorageStatus : public ::testing::Test {
protected:
    /// Whether the storage that the next round finds has failed.
    void storageFails(bool failed) {
        host.description["Controllers"][0]["LogicalDisks"][0]["Status"] = failed ? 3 : 2;
        host.save();
    }

    /// What the base server shows.
    Json shown() { return operationalStatusOf(baseServer); }

    static Json operationalStatusOf(BrokerProcess& server) {
        for (const auto& line : server.run("instances TVQ_ComputerSystem")) {
            if (line.contains("instance")) {
                return line.at("properties").at("OperationalStatus");
            }
        }
        throw std::runtime_error("no computer system");
    }

    /// A storage provider's round, which posts its status.
    static void round(BrokerProcess& writer) {
        const auto printed = writer.run("work");
        ASSERT_EQ(printed.back().at("status"), 0) << printed.back();
    }

    /// A storage provider's process that has loaded its provider, and posted nothing.
    static void load(BrokerProcess& writer) { writer.run("names TVQ_VXArraySystem"); }

    /// The posting processes whose status files lie on the root.
    std::vector<pid_t> writersOfFiles() const {
        std::vector<pid_t> writers;
        for (const auto& file : std::filesystem::directory_iterator(host.path("/var/run/tvq"))) {
            const auto name = file.path().filename().string();
            if (name.starts_with("tvqvelora-status.")) {
                writers.push_back(std::stoi(name.substr(std::string_view("tvqvelora-status.").size())));
            }
        }
        return writers;
    }

    HostRoot host;
    BrokerProcess baseServer{host, {}};
};

TEST_F(StorageStatus, ADeadWritersStatusIsShownUntilAProcessInItsPlacePosts) {
    storageFails(true);
    BrokerProcess dead(host, {});
    round(dead);
    ASSERT_EQ(shown(), kFailed);
    dead.kill();
    EXPECT_EQ(shown(), kFailed) << "once the writer is killed, before its parent has waited for it";
    dead.reap();
    EXPECT_EQ(shown(), kFailed) << "once the writer has ended";
    {
        BrokerProcess startedAfter(host, {});
        EXPECT_EQ(operationalStatusOf(startedAfter), kFailed) << "by a base server started after the death";
    }

    storageFails(false);
    BrokerProcess next(host, {});
    load(next);
    EXPECT_EQ(shown(), kFailed) << "once a process in its place has started, but not posted yet";
    round(next);
    EXPECT_EQ(shown(), kOk) << "once the process in its place has posted";
    EXPECT_THAT(writersOfFiles(), ElementsAre(next.pid())) << "the dead writer's file is left";

    // A release, as at the object manager's stop, takes the status with it, also after a start.
    next.finish();
    EXPECT_EQ(shown(), kNone) << "after the release of the last writer";
    BrokerProcess started(host, {});
    load(started);
    EXPECT_EQ(shown(), kNone) << "after a start, before the first round";
    round(started);
    EXPECT_EQ(shown(), kOk);
}

/// As a `tvq-broker ... work` on the object manager's root, beside its storage provider.
TEST_F(StorageStatus, EachWriterPostsItsOwnStatusAndTheWorstIsShown) {
    storageFails(true);
    BrokerProcess first(host, {});
    round(first);
    storageFails(false);
    {
        BrokerProcess second(host, {});
        round(second);
        EXPECT_EQ(shown(), kFailed) << "the worse of two writers that run, not the last posted";
        second.finish();
    }
    EXPECT_EQ(shown(), kFailed) << "the first writer's status, as it was, once the second has ended";
    round(first);
    EXPECT_EQ(shown(), kOk);

    storageFails(true);
    {
        BrokerProcess second(host, {});
        round(second);
        EXPECT_EQ(shown(), kFailed) << "the worse of two writers that run, the first of which is OK";
        second.finish();
    }
    EXPECT_EQ(shown(), kOk) << "the first writer's status, as it was, once the second has ended";
    EXPECT_THAT(writersOfFiles(), ElementsAre(first.pid()));
}

TEST_F(StorageStatus, AKilledWriterBesideOneThatRunsIsShownUntilOneStartedAfterItPosts) {
    BrokerProcess first(host, {});
    round(first);
    storageFails(true);
    {
        BrokerProcess killed(host, {});
        round(killed);
        killed.kill();
    }
    storageFails(false);
    round(first);
    EXPECT_EQ(shown(), kFailed) << "the killed writer's status is no longer shown beside the one that runs";
    BrokerProcess startedAfter(host, {});
    round(startedAfter);
    EXPECT_EQ(shown(), kOk) << "the killed writer's status is still shown, though a process started after it posted";
    EXPECT_THAT(writersOfFiles(), testing::UnorderedElementsAre(first.pid(), startedAfter.pid()));
}

/// Of the writers that have ended, the one that posted last is shown, whenever it started.
TEST_F(StorageStatus, OfTheWritersThatEndedTheLastToPostIsShown) {
    for (const bool lastFailed : {false, true}) {
        SCOPED_TRACE(lastFailed ? "the last to post found the storage failed" : "the last to post found it OK");
        BrokerProcess last(host, {});
        BrokerProcess earlier(host, {});
        storageFails(!lastFailed);
        round(earlier);
        storageFails(lastFailed);
        round(last);
        earlier.kill();
        last.kill();
        EXPECT_EQ(shown(), lastFailed ? kFailed : kOk) << "not the status of the writer that posted last";

        BrokerProcess next(host, {});
        storageFails(false);
        round(next);
        next.finish();
        EXPECT_EQ(shown(), kNone) << "the status of a writer that another took the place of";
    }
}

/// "PostStatus" keeps the last status of each class that only it posts; one that a status file holds, or has held,
/// is the files' alone.
TEST_F(StorageStatus, APostThroughTheMethodNeitherHidesNorTakesThePlaceOfAFilesStatus) {
    const auto post = [&](const char* className, int status) {
        const auto printed =
            baseServer.run(concat("call TVQ_ComputerSystem PostStatus ClassName=", className, " Status=", status));
        ASSERT_EQ(printed.back().at("status"), 0) << printed.back();
    };
    // The method first: its status of a class that no file holds yet is shown, until a file holds the class.
    post("TVQ_VXStorageSpecificCollection", 6);
    post("TVQ_Other", 3);  // which no file holds
    EXPECT_EQ(shown(), Json::array({6, 3, 6}));
    {
        BrokerProcess writer(host, {});
        round(writer);
        EXPECT_EQ(shown(), Json::array({3, 3, 2})) << "a post through the method hides what a file holds";
        writer.finish();
    }
    EXPECT_EQ(shown(), Json::array({3, 3})) << "a post through the method comes back once no file holds the class";

    // The file first.
    storageFails(true);
    BrokerProcess writer(host, {});
    round(writer);
    post("TVQ_VXStorageSpecificCollection", 2);
    EXPECT_EQ(shown(), Json::array({6, 3, 6})) << "a post through the method hides what a file holds";
    writer.kill();
    EXPECT_EQ(shown(), Json::array({6, 3, 6})) << "a post through the method takes the place of a dead writer's";
}

}  // namespace
}  // namespace TVQ::Testing
