/*
 * Runs the base-server provider against a simulated host and checks the alerts it delivers, the
 * traps it sends and the lines it logs. A test shapes host.description and the files under the
 * host's root, then loads the provider and lets it work through the broker. The helpers that take
 * traps or log lines empty what they read, so each check sees what came since the last one. The
 * later tests put unwanted files, links and owners at the provider's paths and expect it to carry
 * on without using them.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "platform/util/File.h"
#include "platform/util/Text.h"
#include "tests/baseserver/BaseServerTest.h"
#include "tests/support/Fifo.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::SizeIs;

// The provider writes this file once it has announced the boot, and its presence keeps later loads
// from announcing it again.
constexpr const char* kMarker = "/opt/tvq/os-start-up.txt";
// Holds a number of days. A new file with a number from 1 up makes the next run send event 101
// once, and 0 stops that.
constexpr const char* kInterval = "/tmp/TVQ.EVConf";

class ServerAlerts : public BaseServerTest {
protected:
    // The provider's marker can be written only if its directory exists, so the fixture makes it
    // for every test.
    ServerAlerts() { std::filesystem::create_directories(host.path(kMarker).parent_path()); }

    /// Loads the provider afresh, and gives the alerts of its first run.
    std::vector<Broker::Instance> firstRun() {
        // Some alerts come in the first run after a load and not again, so a test that changes
        // their cause has to load the provider anew.
        restart();
        broker().subscribe();
        return work();
    }

    /// What the provider told of the interval file since the last take, each line without its source where that is the
    /// provider itself.
    static std::vector<std::string> intervalLines(LogCapture& log) {
        std::vector<std::string> told;
        // take() empties the capture, so lines about other matters are dropped here and cannot be
        // checked afterwards.
        for (auto& line : log.take()) {
            if (contains(line, "TVQEVFilters") || contains(line, "EVConf") || contains(line, "getTimeIntervalEV") ||
                contains(line, "_EVval")) {
                // "[info] TVQBaseServer: _EVval in day is 1" loses just the prefix. Warnings keep
                // their level and source, as they do not start with it, and the tests compare them
                // whole.
                told.push_back(line.starts_with(kProvider) ? line.substr(kProvider.size()) : line);
            }
        }
        return told;
    }

    static constexpr std::string_view kProvider = "[info] TVQBaseServer: ";

    /// The number and the flags of each trap since the last take.
    Json takeTraps() {
        auto traps = Json::array();
        for (const auto& event : host.takeHardwareEvents()) {
            // The second binding holds the flags. The first is the host's name and the third the
            // generic text, as the full trap in ATestAlertAndItsTrap shows.
            traps.push_back({event["trap"], event["bindings"][1]["value"]});
        }
        return traps;
    }
};

TEST_F(ServerAlerts, EventsComeInOrderWithTheirTrapsAndOnlyWhileSubscribed) {
    // This replaces the whole description, so it has to come before the edits below or they would
    // be lost.
    useBlades();
    server().update({{"ShutdownCause", 2}, {"PostErrOccurred", true}});
    host.description["Settings"] = {{"HeartBeatIndicationsEnabled", true}, {"TestIndicationsEnabled", true}};
    host.write(kInterval, "1\n");
    // Asked for before anyone subscribes, this test alert waits through a run that delivers
    // nothing and then comes last, as 103.
    call("SendTestIndication", {"EventID=103"});
    EXPECT_THAT(work(), IsEmpty());
    EXPECT_THAT(takeTraps(), IsEmpty());

    broker().subscribe();
    const auto alerts = work();
    // The first 101 comes from the interval file and the second from TestIndicationsEnabled. The
    // heartbeat is 100, and 201 and 202 follow from the shutdown cause and the POST error.
    ASSERT_EQ(eventsOf(alerts), (Events{4, 1, 101, 100, 201, 202, 101, 103}));
    // Five of the eight alerts have a trap: the two 101s, 201, 202 and 103. Events 4, 1 and 100
    // send none.
    EXPECT_EQ(takeTraps(), R"([[11003, 8], [6026, 8], [6027, 8], [11003, 8], [11003, 16]])"_json);
    const auto summaries = column(alerts, "Summary");
    EXPECT_THAT(summaries[1], ContainsRegex("[a-z]$"));
    EXPECT_THAT(summaries[3], ContainsRegex("[0-9]$"));
    EXPECT_NE(summaries[2], summaries[6]);
    // The heartbeat and the tests end their record's summary with the alert's own number.
    const auto recordSummary = [&](std::size_t position) {
        // What follows the last colon of the identifier is the alert's number. An identifier
        // ending in ":12" needs a summary that ends in "12", and those two characters are cut off.
        const auto identifier = alerts[position].getProperty("IndicationIdentifier").getString();
        const auto number = identifier.substr(identifier.rfind(':') + 1);
        const auto summary = summaries[position].get<std::string>();
        EXPECT_THAT(summary, EndsWith(number));
        return summary.substr(0, summary.size() - number.size());
    };
    // Without their numbers the two 101 summaries are the same, so the number alone made them
    // differ above.
    EXPECT_EQ(recordSummary(2), recordSummary(6));
    // No digit may be left before the cut, which shows that the summary ended in exactly the
    // alert's number and not in a longer one.
    EXPECT_THAT(recordSummary(3), ContainsRegex("[^0-9]$"));
    EXPECT_THAT(recordSummary(7), ContainsRegex("[^0-9]$"));
    EXPECT_THAT(alerts[5], HasProperties({{"VariableNames", nullptr}}));
    EXPECT_THAT(host.read(kProcessorLog), ContainsRegex(R"("event":"4".*osStatus.*"event":"1")"));

    // The heartbeat and the test setting send at each run. The start, boot, shutdown and POST
    // alerts do not come back, nor does the 101 of an interval file that has not changed.
    EXPECT_EQ(eventsOf(work()), (Events{100, 101}));
    broker().unsubscribe();
    // With no subscriber, neither another run nor the unloading may add to the log, so its text is
    // compared before and after both.
    const auto told = host.read(kProcessorLog);
    work();
    broker().shutdown();
    EXPECT_EQ(host.read(kProcessorLog), told);
}

TEST_F(ServerAlerts, ATestAlertAndItsTrap) {
    host.description["HostName"] = std::string(50, 'h');
    call("SendTestIndication", {"EventID=102"});
    broker().subscribe();
    const auto alerts = work();
    // The first alert is the start event, which has no trap, and the second is the test that was
    // asked for.
    ASSERT_THAT(alerts, SizeIs(2));
    EXPECT_THAT(alerts[0], HasProperties(R"({"TrapID": null, "IndicationOIDs": ["-1", null, null, null]})"_json));
    EXPECT_THAT(alerts[1], HasProperties(R"({
        "AlertingManagedElement": "", "AlertingElementFormat": 2, "SystemCreationClassName": "TVQ_ComputerSystem",
        "EventTime": null, "TrapID": 11003, "zrqHoTrapFlags": 12, "zrqHoGenericData": "QX Test Trap",
        "IndicationOIDs": ["1.3.6.1.4.1.32473.0.11003", "", "", ""]})"_json));
    EXPECT_THAT(alerts[1], HasProperties({{"sysName", std::string(50, 'h')}}));
    // The alert keeps all 50 characters of the host name, while the trap carries the first 47.
    const Json bindings = {
        {{"oid", "1.3.6.1.2.1.1.5"}, {"value", std::string(47, 'h')}},
        {{"oid", "1.3.6.1.4.1.32473.11.2.11.1"}, {"value", 12}},
        {{"oid", "1.3.6.1.4.1.32473.11.2.8.1.0"}, {"value", "QX Test Trap"}},
    };
    EXPECT_THAT(host.takeHardwareEvents(), ElementsAre(Json({{"trap", 11003}, {"bindings", bindings}})));
}

TEST_F(ServerAlerts, EachShutdownCauseHasItsEvent) {
    const struct {
        int cause;
        Events events;
        const char* traps;
    } cases[] = {{1, {1, 200}, "[[6025,8]]"}, {3, {1, 203}, "[]"}, {4, {1, 204}, "[]"}, {7, {1}, "[]"}};
    for (const auto& [cause, events, traps] : cases) {
        server()["ShutdownCause"] = cause;
        EXPECT_EQ(eventsOf(firstRun()), events);
        // dump() writes no spaces, so the expected texts must have none either.
        EXPECT_EQ(takeTraps().dump(), traps);
    }
}

TEST_F(ServerAlerts, PostErrorsPairCodesWithMessages) {
    // There are two codes but one message. Code 7 is paired with "Fan", and code 200 still gets
    // its pair, with an empty string.
    server().update(R"({"PostErrOccurred": true, "PostErrorCodes": [7, 200], "PostErrorMessages": ["Fan"]})"_json);
    const auto alerts = firstRun();
    ASSERT_EQ(eventsOf(alerts), (Events{1, 202}));
    // The variables belong to event 202 alone, so the start event beside it must have none.
    EXPECT_THAT(alerts[0], HasProperties({{"VariableNames", nullptr}}));
    EXPECT_THAT(alerts[1], HasProperties(R"({
        "VariableNames": ["POST Error Code", "POST Error String", "POST Error Code", "POST Error String"],
        "VariableTypes": [3, 1, 3, 1], "VariableValues": ["7", "Fan", "200", ""], "TrapID": 6027,
        "zrqHoGenericData": null})"_json));
}

TEST_F(ServerAlerts, OnlyAMultiBladeSystemAnnouncesItsBootAndOnlyOnceAcrossLoads) {
    // The host is not a blade system yet, so there is neither event 4 nor a marker that could
    // silence the later load.
    EXPECT_EQ(eventsOf(firstRun()), Events{1});
    EXPECT_FALSE(std::filesystem::exists(host.path(kMarker)));

    useBlades();
    host.description["Hypervisor"][1]["LastStartTime"] = "20400301080000.000000+000";  // beyond 32 bits
    const auto alerts = firstRun();
    ASSERT_EQ(eventsOf(alerts), (Events{4, 1}));
    // The boot alert bears the start time from the description, and the start alert has no time.
    EXPECT_EQ(column(alerts, "EventTime"), R"(["20400301080000.000000+000", null])"_json);
    // The last line is the announced start time, and no newline follows it.
    EXPECT_EQ(host.read(kMarker),
              "OS boot completed Indication is sent.\n"
              " This file is used for sending boot up indication. Do not delete this file manually. \n"
              "20400301080000.000000+000");
    EXPECT_EQ(eventsOf(firstRun()), Events{1});
}

TEST_F(ServerAlerts, AMarkerThatCannotBeWrittenIsOnlyLogged) {
    LogCapture log;
    useBlades();
    // The failure is told at info level, so the log would not show it at a stricter setting. This
    // comes after useBlades(), which would overwrite it.
    host.description["Settings"]["LogLevel"] = "info";
    // Without its directory the marker cannot be created. remove() takes away an empty directory
    // only, so nothing may have been written there before.
    std::filesystem::remove(host.path(kMarker).parent_path());
    EXPECT_EQ(eventsOf(firstRun()), (Events{4, 1}));
    EXPECT_THAT(log.take(), Contains("[info] TVQBaseServer: Error opening File /opt/tvq/os-start-up.txt"));
    // The missing marker does not make the same load announce the boot a second time.
    EXPECT_THAT(work(), IsEmpty());
}

TEST_F(ServerAlerts, AMarkerIsNeverWrittenThroughALink) {
    LogCapture log;
    useBlades();
    host.description["Settings"]["LogLevel"] = "info";
    std::filesystem::create_directories(host.path(kMarker).parent_path());
    // A plain open that creates files would follow this link and make its target. The check for
    // "/elsewhere" below shows that this did not happen.
    std::filesystem::create_symlink(host.path("/elsewhere"), host.path(kMarker));  // to nothing yet
    EXPECT_EQ(eventsOf(firstRun()), (Events{4, 1}));
    EXPECT_THAT(log.take(), Contains("[info] TVQBaseServer: Error opening File /opt/tvq/os-start-up.txt"));
    EXPECT_FALSE(std::filesystem::exists(host.path("/elsewhere")));
}

// Whoever created the marker, as another process that loaded at the same time, has announced the boot.
TEST_F(ServerAlerts, AMarkerThatIsThereAlreadyStaysAsItIs) {
    useBlades();
    host.write(kMarker, "kept\n");
    EXPECT_EQ(eventsOf(firstRun()), Events{1});
    EXPECT_EQ(host.read(kMarker), "kept\n");
}

// What lies at the hardware logs' directory, beside a management processor's log that another user put there.

constexpr const char* kLogDirectory = "/var/log/tvq";

void logDirectoryAnyoneMayWrite(const HostRoot& root) {
    // 0777 gives both the group and others the right to write. The two modes further down give it
    // to one of them at a time, so each bit is tested by itself.
    std::filesystem::permissions(root.path(kLogDirectory), std::filesystem::perms(0777));
    // Giving a file to another user takes root, so the cases that use chown() are marked
    // onlyAsRoot.
    ASSERT_EQ(chown((root.path(kLogDirectory) / "management-processor.jsonl").c_str(), 65534, 65534), 0);
}

void logDirectoryOthersMayWrite(const HostRoot& root) {
    std::filesystem::permissions(root.path(kLogDirectory), std::filesystem::perms(0757));
}

void logDirectoryItsGroupMayWrite(const HostRoot& root) {
    std::filesystem::permissions(root.path(kLogDirectory), std::filesystem::perms(0775));
}

void logDirectoryOfAnotherUser(const HostRoot& root) {
    ASSERT_EQ(chown(root.path(kLogDirectory).c_str(), 65534, 65534), 0);
}

void linkInPlaceOfTheLogDirectory(const HostRoot& root) {
    std::filesystem::create_directories(root.path("/srv"));
    // The directory moves with the log in it, so the link leads to the same contents and the link
    // itself is all that differs.
    std::filesystem::rename(root.path(kLogDirectory), root.path("/srv/log"));
    std::filesystem::create_directory_symlink(root.path("/srv/log"), root.path(kLogDirectory));
}

TEST_F(ServerAlerts, NoHardwareLogIsWrittenInADirectoryThatAnotherUserMayWriteIn) {
    const struct {
        const char* name;
        void (*plant)(const HostRoot& root);
        // The words that the logged refusal must give as its reason, set between the directory's
        // path and the closing phrase.
        std::string distrust;
        bool onlyAsRoot = false;
    } cases[] = {
        {"a directory that anyone may write, and a log of another user in it", logDirectoryAnyoneMayWrite,
         "may be written by its group or by others", true},
        {"a directory that others may write", logDirectoryOthersMayWrite, "may be written by its group or by others"},
        {"a directory that its group may write", logDirectoryItsGroupMayWrite,
         "may be written by its group or by others"},
        {"a directory of another user", logDirectoryOfAnotherUser,
         concat("is owned by user 65534, not by user ", geteuid(), ", who runs this process"), true},
        {"a link in place of the directory", linkInPlaceOfTheLogDirectory, "is a link"},
    };
    host.description["Settings"]["TestIndicationsEnabled"] = true;  // a trap for the hardware log at each run
    LogCapture log;
    std::vector<std::string> skipped;
    for (const auto& [name, plant, distrust, onlyAsRoot] : cases) {
        if (onlyAsRoot && geteuid() != 0) {
            skipped.emplace_back(name);
            continue;
        }
        SCOPED_TRACE(name);
        restart();  // the unload alert of the last case goes where that case planted
        log.take();
        // Removing a tree deletes a link in it but not what the link points to, so the directory
        // moved to /srv/log needs its own removal.
        std::filesystem::remove_all(host.path("/var/log"));
        std::filesystem::remove_all(host.path("/srv/log"));
        host.write(kProcessorLog, "{\"forged\":1}\n");
        plant(host);
        // The alerts are still delivered, so a refused directory costs the log and nothing else.
        EXPECT_EQ(eventsOf(firstRun()), (Events{1, 101}));
        EXPECT_EQ(eventsOf(work()), Events{101});
        // The log that was there must be neither added to nor replaced.
        EXPECT_EQ(host.read(kProcessorLog), "{\"forged\":1}\n");
        EXPECT_FALSE(std::filesystem::exists(host.path(kLogDirectory) / "hardware.jsonl"));
        // The list is exact: two runs with a trap each give one refusal, so it is not repeated at
        // every write.
        EXPECT_THAT(log.take(),
                    ElementsAre(concat("[error] TVQBaseServer:HardwareLog: ", host.path(kLogDirectory).string(),
                                       ": this directory ", distrust, ", so no hardware log is written in it"),
                                "[error] TVQBaseServer: failed to set Host Name in MP!"));
    }
    if (!skipped.empty()) {
        // The skip comes after the loop, so the cases that need no root have already run and any
        // failure in them still counts.
        GTEST_SKIP() << "only root can give a directory or a file to another user, so these did not run: "
                     << join(skipped, ", ", [](const std::string& name) { return name; });
    }
}

TEST_F(ServerAlerts, TheUnloadAlertGoesOutOnceAndNotForIdleness) {
    only("TVQ_ComputerSystem");
    broker().subscribe();
    work();
    broker().cleanUpIdle();
    // work() has taken the alerts of the first run, so anything here would come from the idle
    // clean-up. Event 2 must wait for the real shutdown.
    EXPECT_THAT(broker().takeIndications(), IsEmpty());
    broker().shutdown();
    EXPECT_EQ(eventsOf(broker().takeIndications()), Events{2});
}

TEST_F(ServerAlerts, ARefusedTrapAndAFailedDeliveryDoNotStopEachOther) {
    LogCapture log;
    host.description["Settings"]["TestIndicationsEnabled"] = true;
    host.description["Faults"] = {{"sentSnmpTrapPassThrough", "fail"}};
    EXPECT_EQ(eventsOf(firstRun()), (Events{1, 101}));
    // The trap of 101 was refused, yet both alerts above reached the subscriber.
    EXPECT_THAT(takeTraps(), IsEmpty());

    host.description.erase("Faults");
    broker().failDeliveries();
    // Now the other way round: no alert is delivered, but the trap of 101 still goes out.
    EXPECT_THAT(work(), IsEmpty());
    EXPECT_THAT(takeTraps(), SizeIs(1));
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("indication send failure: ")));
    broker().failDeliveries(false);
}

// The alerts that go out once, and a queued test alert, are not lost to a trap that throws, nor held up by it.
TEST_F(ServerAlerts, AThrowingTrapIsARefusedOne) {
    server().update(
        {{"ShutdownCause", 2}, {"PostErrOccurred", true}, {"PostErrorCodes", {9}}, {"PostErrorMessages", {"Memory"}}});
    host.description["Faults"] = {{"sentSnmpTrapPassThrough", "throw"}};
    host.description["Settings"]["LogLevel"] = "info";
    host.write(kInterval, "1\n");
    LogCapture log;
    broker().subscribe();
    EXPECT_EQ(call("SendTestIndication", {"EventID=102"}), 0U);
    EXPECT_EQ(eventsOf(work()), (Events{1, 101, 201, 202, 102}));
    // Four alerts of this run have a trap, namely 101, 201, 202 and 102, and each failure is told
    // once. The start event has none.
    EXPECT_THAT(log.take(), Contains(HasSubstr("Failed sending snmp trap to Vigil ")).Times(4));
    EXPECT_THAT(work(), IsEmpty());

    host.description.erase("Faults");
    // Once the fault is gone, nothing is sent again, neither alerts nor the traps that failed.
    EXPECT_THAT(work(), IsEmpty());
    EXPECT_THAT(takeTraps(), IsEmpty());
    EXPECT_EQ(call("SendTestIndication", {"EventID=103"}), 0U);
    EXPECT_EQ(eventsOf(work()), Events{103});
    EXPECT_EQ(takeTraps(), R"([[11003, 16]])"_json);
}

// A file that is no number of days stops the alerts, as 0 does.
TEST_F(ServerAlerts, EachNewIntervalFileSendsOnceIfItHoldsANumberOfDays) {
    host.description["Settings"]["LogLevel"] = "info";
    LogCapture log;
    firstRun();
    // The second "1" has the same contents as the first but is a new file, so it sends again.
    // Blanks and a newline around the number are allowed.
    for (const char* days : {"1", "1", " 255\n"}) {
        host.write(kInterval, days);
        EXPECT_EQ(eventsOf(work()), Events{101}) << days;
        // A second run over the same file sends nothing.
        EXPECT_THAT(work(), IsEmpty()) << days;
    }
    host.write(kInterval, "0");
    EXPECT_THAT(work(), IsEmpty());
    EXPECT_THAT(intervalLines(log), IsSupersetOf({"getTimeIntervalEV() is SUCCESS, rtn is 0", " _EVval in day is 0"}));
    // The last entry has its stray "x" behind 5000 blanks, so a reader that looked at the
    // beginning alone would take it for 1.
    for (const auto& other : std::vector<std::string>{"", "257", "-1", "1 day", "1" + std::string(5000, ' ') + "x"}) {
        // A valid interval goes first, so the silence after the bad file shows that the file
        // stopped it.
        host.write(kInterval, "1");
        EXPECT_EQ(eventsOf(work()), Events{101}) << other;
        log.take();
        host.write(kInterval, other);
        EXPECT_THAT(work(), IsEmpty()) << other;
        // Such a file is found and then fails with 22, and the interval becomes 0. A file refused
        // for its owner, mode or kind leaves the interval as it was.
        EXPECT_THAT(intervalLines(log), ElementsAre("File /tmp/TVQ.EVConf is found",
                                                    "getTimeIntervalEV() failed, rtn is 22", " _EVval in day is 0"))
            << other;
    }
}

// What lies at the interval file's path.

void intervalOfItsOwn(const HostRoot& root) {
    // The acceptable file. The next three functions start from it and change one thing, so that
    // one thing must be the reason for the refusal.
    root.write(kInterval, "1\n");
}

void intervalItsGroupMayWrite(const HostRoot& root) {
    intervalOfItsOwn(root);
    std::filesystem::permissions(root.path(kInterval), std::filesystem::perms(0664));
}

void intervalOthersMayWrite(const HostRoot& root) {
    intervalOfItsOwn(root);
    std::filesystem::permissions(root.path(kInterval), std::filesystem::perms(0646));
}

void intervalOfAnotherUser(const HostRoot& root) {
    intervalOfItsOwn(root);
    ASSERT_EQ(chown(root.path(kInterval).c_str(), 65534, 65534), 0);
}

void linkToAFileOnlyItsUserMayRead(const HostRoot& root) {
    // The target holds a valid interval, so following the link would go unnoticed but for the
    // warning that the test expects.
    root.write("/secret", "1\n");
    std::filesystem::permissions(root.path("/secret"), std::filesystem::perms(0600));
    std::filesystem::create_symlink(root.path("/secret"), root.path(kInterval));
}

void fifoInPlaceOfTheInterval(const HostRoot& root) {
    // A plain open of a FIFO for reading waits until someone opens it for writing, which would
    // hold the provider up.
    ASSERT_EQ(mkfifo(root.path(kInterval).c_str(), 0600), 0);
}

// A socket cannot even be opened.
void socketInPlaceOfTheInterval(const HostRoot& root) {
    const auto path = root.path(kInterval).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison is strict because the path needs a terminating zero, which the zeroed address
    // supplies after the copied characters.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // bind() creates the file at the path, and closing the descriptor does not remove it, so the
    // socket is still there when the provider looks.
    ASSERT_EQ(bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

// Without TVQ_ROOT the file lies in /tmp, where anyone may put something: what another user may have put there or
// written counts as no file, so that nobody can change or stop the interval that the provider's user set. It is told
// once for each version, and never by what it holds or names.
TEST_F(ServerAlerts, ARefusedIntervalFileCountsAsNoneAndIsToldOnceForEachVersion) {
    const struct {
        const char* name;
        void (*plant)(const HostRoot& root);
        const char* refusal;
        bool onlyAsRoot = false;
    } cases[] = {
        {"a link to a file that only its user may read", linkToAFileOnlyItsUserMayRead,
         "a link, which is not followed"},
        {"a FIFO", fifoInPlaceOfTheInterval, "not a regular file"},
        {"a socket", socketInPlaceOfTheInterval, "not a regular file"},
        {"a file that its group may write", intervalItsGroupMayWrite, "may be written by its group or by others"},
        {"a file that others may write", intervalOthersMayWrite, "may be written by its group or by others"},
        {"a file of another user", intervalOfAnotherUser, "owned by user 65534, not by user 0, who runs this process",
         true},
    };
    host.description["Settings"]["LogLevel"] = "info";
    LogCapture log;
    // The file is there before the load, so the constructor takes the interval and the first run
    // already sends 101.
    intervalOfItsOwn(host);
    EXPECT_EQ(eventsOf(firstRun()), (Events{1, 101}));
    EXPECT_THAT(intervalLines(log),
                IsSupersetOf({"TVQBaseServerProvider Constructor: getTimeIntervalEV() is SUCCESS, rtn is 0",
                              " TVQBaseServerProvider Constructor: _EVval in day is 1"}));
    std::vector<std::string> skipped;
    for (const auto& [name, plant, refusal, onlyAsRoot] : cases) {
        if (onlyAsRoot && geteuid() != 0) {
            skipped.emplace_back(name);
            continue;
        }
        SCOPED_TRACE(name);
        const auto warning = concat("[warn] TVQBaseServer:TVQEVFilters: ", host.path(kInterval).string(), ": ", refusal,
                                    ", so the interval last taken stays");
        intervalOfItsOwn(host);
        EXPECT_EQ(eventsOf(work()), Events{101});
        // Taking the file away does not end the interval: the run before and the run after both
        // tell 1 day.
        std::filesystem::remove(host.path(kInterval));
        EXPECT_THAT(work(), IsEmpty());
        EXPECT_THAT(intervalLines(log), Contains(" _EVval in day is 1").Times(2));
        for (const char* version : {"first", "second"}) {
            SCOPED_TRACE(version);
            // A link, a FIFO or a socket cannot be made where something already lies, so the path
            // is cleared before each planting.
            std::filesystem::remove(host.path(kInterval));
            plant(host);
            EXPECT_THAT(work(), IsEmpty());
            EXPECT_THAT(work(), IsEmpty());
            // Two runs over one version give one warning but tell the interval twice, still 1. The
            // second version brings the warning again.
            EXPECT_THAT(intervalLines(log), ElementsAre(warning, " _EVval in day is 1", " _EVval in day is 1"));
        }
        // A load that finds it has no interval, and tells it once.
        EXPECT_EQ(eventsOf(firstRun()), Events{1});
        EXPECT_THAT(intervalLines(log),
                    ElementsAre(warning, "TVQBaseServerProvider Constructor:getTimeIntervalEV() failed, rtn is 2",
                                " TVQBaseServerProvider Constructor: _EVval in day is 0", " _EVval in day is 0"));
        // The next case begins by writing an ordinary file here, and a FIFO or link left behind
        // would get in the way.
        std::filesystem::remove(host.path(kInterval));
    }
    if (!skipped.empty()) {
        GTEST_SKIP() << "only root can give a file to another user, so these did not run: "
                     << join(skipped, ", ", [](const std::string& name) { return name; });
    }
}

TEST_F(ServerAlerts, AFifoInPlaceOfTheIntervalFileHoldsNothingUp) {
    // Nothing has been written to the interval's directory in this test, and mkfifo() does not
    // create missing parents.
    std::filesystem::create_directories(host.path(kInterval).parent_path());
    ASSERT_EQ(mkfifo(host.path(kInterval).c_str(), 0600), 0);
    // The load and the first run both happen inside the call. The start event shows that the
    // provider got past the FIFO, and the missing 101 that it took no interval from it.
    runWithoutWaitingOn(host.path(kInterval), [&] { EXPECT_EQ(eventsOf(firstRun()), Events{1}); });
}

}  // namespace
}  // namespace TVQ::Testing
