// A provider that its object manager loads again in a new process, after the old process died with indications on,
// switches them on itself, and sends the start report of docs/alerts.md at its first "PerformWork".
//
// The test process plays the object manager's main process, and each tvq-broker that it starts one provider process.
// `--subscribed` plays the subscriptions that such an object manager still holds, and does not tell the new process of.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/util/Text.h"
#include "tests/support/Fifo.h"
#include "tests/support/Program.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Matcher;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

constexpr const char* kNoteDirectory = "/var/run/tvq";
// The note of each provider library, the storage provider's first.
constexpr const char* kNotes[] = {"tvqvelora-indications.json", "tvqbaseserver-indications.json"};
constexpr const char* kAnotherBoot = "00000000-0000-4000-8000-000000000000";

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

std::size_t countOf(const std::vector<Json>& printed, const char* kind) {
    return static_cast<std::size_t>(
        std::ranges::count_if(printed, [kind](const Json& line) { return line.contains(kind); }));
}

std::size_t countOfAlerts(const std::vector<Json>& printed) {
    return countOf(printed, "indication");
}

/// The note that a provider process would keep whose parent is the test's process: of the test's group too, unless
/// another is given.
std::string noteOf(pid_t pid, std::uint64_t started, const std::string& boot = thisBoot(), pid_t group = getpgrp()) {
    const auto process = [](pid_t one, std::uint64_t start) { return Json{{"pid", one}, {"started", start}}; };
    return Json{{"boot", boot},
                {"process", process(pid, started)},
                {"parent", process(getpid(), startOf(getpid()))},
                {"group", group}}
        .dump();
}

/// The same note for each provider.
void writeNotes(const HostRoot& host, const std::string& note) {
    for (const char* name : kNotes) {
        host.write(concat(kNoteDirectory, '/', name), note);
    }
}

// A shell that waits for the program, and so stands between it and the test: another object manager.
const std::vector<std::string> kAnotherParent = {"/bin/sh", "-c", R"("$@"; exit $?)", "sh"};

// Starts the program in a session of its own, with the same parent, as the other object manager starts its agents.
constexpr const char* kSetsid = "/usr/bin/setsid";
// Starts the program in a process group of its own, with the same parent, as a shell starts a job.
const std::vector<std::string> kJob = {"/usr/bin/perl", "-e", "setpgrp; exec @ARGV or die", "--"};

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

/// Its note, which the test writes again, is of another boot, and so of a process that it cannot have been.
void killedInAnotherBoot(const HostRoot& host, BrokerProcess& first) {
    const auto started = startOf(first.pid());
    killed(host, first);
    writeNotes(host, noteOf(first.pid(), started, kAnotherBoot));
}

/// Its note, which the test writes again, is of another process group than the new one's: of a process that led a
/// group of its own, as an agent of the other object manager does.
void killedInAnotherGroup(const HostRoot& host, BrokerProcess& first) {
    const auto started = startOf(first.pid());
    killed(host, first);
    writeNotes(host, noteOf(first.pid(), started, thisBoot(), first.pid()));
}

/// Its note names its pid with another start: that of a process that had the pid before it, and has ended.
void stillRunningWithItsPidUsedAgain(const HostRoot& host, BrokerProcess& first) {
    writeNotes(host, noteOf(first.pid(), startOf(first.pid()) + 1));
}

/// Another process, as a broker beside the object manager on a live root, subscribes and ends in order meanwhile.
void killedAfterAnotherBesideIt(const HostRoot& host, BrokerProcess& first) {
    BrokerProcess beside(host, {}, kAnotherParent);
    beside.run("subscribe");
    beside.run("work");
    beside.finish();
    killed(host, first);
}

// What the second process has before its first command.

/// A note of a dead process that had the pid of the second, which leads its group: its group too is the second's.
void notedWithItsOwnPid(const HostRoot& host, pid_t second) {
    writeNotes(host, noteOf(second, startOf(second) - 1, thisBoot(), second));
}

enum class Outcome {
    LeftAlone,
    TakenOver,
    SwitchedOnAgain,  // by the object manager in the second process, which so says nothing of the first
    Told,             // not taken over, but the second process's first round tells that nothing is raised
};

struct Case {
    const char* name;
    void (*end)(const HostRoot& host, BrokerProcess& first);
    std::vector<std::string> launcher;   // of the second process
    std::vector<std::string> arguments;  // of the second process
    std::vector<std::string> commands;   // of the second process
    Outcome outcome;
    void (*beforeCommands)(const HostRoot& host, pid_t second) = nullptr;
    std::vector<std::string> firstLauncher = {};
};

/// The first process subscribes and works on a healthy host, and ends; then a drive fails, and the second starts.
void check(const Case& each) {
    HostRoot host(exampleHost("storage"));
    auto& drive = host.description["Controllers"][0]["PhysicalDisks"][0];

    BrokerProcess first(host, {}, each.firstLauncher);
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
    if (each.beforeCommands != nullptr) {
        each.beforeCommands(host, second.pid());
    }
    std::vector<Json> printed;
    for (const auto& command : each.commands) {
        for (auto& line : second.run(command)) {
            printed.push_back(std::move(line));
        }
    }
    const auto end = second.finish();
    EXPECT_EQ(end.exitStatus, 0) << end.errors;
    const auto takenOver = linesWith(end.errors, "loaded again");
    if (each.outcome == Outcome::LeftAlone || each.outcome == Outcome::Told) {
        EXPECT_EQ(countOfAlerts(printed) + countOfAlerts(end.json()), 0U);
        if (each.outcome == Outcome::LeftAlone) {
            EXPECT_THAT(takenOver, IsEmpty());
            return;
        }
        // A note that the test wrote names the second's own pid.
        const auto line =
            concat(": loaded again after process ", each.beforeCommands != nullptr ? second.pid() : firstPid,
                   " ended with indications on, and the object manager has not switched them on in this "
                   "process, so no alert is raised until the object manager is started again");
        EXPECT_THAT(takenOver,
                    UnorderedElementsAre(EndsWith("[warn] TVQVelora" + line), EndsWith("[warn] TVQBaseServer" + line)));
        return;
    }
    const auto driveFailed = alertsOf(printed, "TVQ_VeloraDiskDriveIndication", "2");
    ASSERT_THAT(driveFailed, SizeIs(1));
    EXPECT_EQ(driveFailed[0].at("Summary"), "Drive failed");
    EXPECT_EQ(driveFailed[0].at("PerceivedSeverity"), 6);
    EXPECT_EQ(driveFailed[0].at("AlertingManagedElement"), drivePath);
    EXPECT_THAT(alertsOf(printed, "TVQ_BaseServerIndication", "1"), SizeIs(1));
    if (each.outcome == Outcome::SwitchedOnAgain) {
        EXPECT_THAT(takenOver, IsEmpty());
        return;
    }
    const auto line = concat(": loaded again after process ", firstPid,
                             " ended with indications on, so they are on again; an object manager that has not "
                             "activated its subscriptions in this process delivers no alert of it until it is started "
                             "again");
    EXPECT_THAT(takenOver,
                UnorderedElementsAre(EndsWith("[warn] TVQVelora" + line), EndsWith("[warn] TVQBaseServer" + line)));
}

TEST(LoadedAgainTest, TakesOverTheIndicationsOfADeadProcessOfTheSameObjectManager) {
    using enum Outcome;
    const Case cases[] = {
        {"killed", killed, {}, {"--subscribed"}, {"work"}, TakenOver},
        {"killed, not yet reaped", killedNotYetReaped, {}, {"--subscribed"}, {"work"}, TakenOver},
        // The other object manager's way: it switches indications on again itself, and yet the report comes once.
        {"killed, and subscribed again", killed, {}, {}, {"subscribe", "work", "work"}, SwitchedOnAgain},
        {"killed after another beside it", killedAfterAnotherBesideIt, {}, {"--subscribed"}, {"work"}, TakenOver},
        {"still running, with its pid used again",
         stillRunningWithItsPidUsedAgain,
         {},
         {"--subscribed"},
         {"work"},
         TakenOver},
        {"still running", stillRunning, {}, {"--subscribed"}, {"work"}, LeftAlone},
        {"stopped", stopped, {}, {"--subscribed"}, {"work"}, LeftAlone},
        {"unsubscribed, then killed", unsubscribedThenKilled, {}, {"--subscribed"}, {"work"}, LeftAlone},
        {"killed in another boot", killedInAnotherBoot, {}, {"--subscribed"}, {"work"}, LeftAlone},
        {"killed in another process group", killedInAnotherGroup, {}, {"--subscribed"}, {"work"}, LeftAlone},
        {"killed, and the object manager started again", killed, kAnotherParent, {"--subscribed"}, {"work"}, LeftAlone},
        {"killed, and the new one in a session of its own", killed, {kSetsid}, {"--subscribed"}, {"work"}, LeftAlone},
        {"killed, and the new one a job", killed, kJob, {"--subscribed"}, {"work"}, LeftAlone},
        // Two jobs of one shell: each leads a group of its own.
        {"killed as a job, and the new one a job too",
         killed,
         kJob,
         {"--subscribed"},
         {"work"},
         LeftAlone,
         nullptr,
         kJob},
        // The other object manager's way: each agent in a session of its own. It delivers nothing of an agent that
        // has not been switched on by itself, and mostly, but not always, switches a new one on.
        {"killed in a session of its own, and the new one in one of its own",
         killed,
         {kSetsid},
         {"--subscribed"},
         {"work"},
         Told,
         nullptr,
         {kSetsid}},
        {"killed in a session of its own, and the new one in one of its own switched on",
         killed,
         {kSetsid},
         {},
         {"subscribe", "work", "work"},
         SwitchedOnAgain,
         nullptr,
         {kSetsid}},
        {"killed, and the new one leads its session with the pid of a dead one that led its own",
         killed,
         {kSetsid},
         {"--subscribed"},
         {"work"},
         Told,
         notedWithItsOwnPid},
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

// Whatever another user put at the note's path, or at its draft's, the broker serves the model as usual and takes
// nothing over: it follows no link there, waits for no FIFO, reads a few kB at most, and trusts no directory that
// another user may write in.

/// A root whose note directory is as the providers make it, beside a file of the test's that holds a note that the
/// broker would take over, for a link to name.
struct Planted {
    Planted() {
        host.write(kTarget, takenOver);
        std::filesystem::create_directories(directory);
        std::filesystem::permissions(directory, std::filesystem::perms(0755));
    }

    static constexpr const char* kTarget = "/srv/taken-over.json";

    HostRoot host{exampleHost("storage")};
    std::string takenOver = noteOf(endedPid(), 1);
    std::filesystem::path directory = host.path(kNoteDirectory);
    std::filesystem::path note = directory / kNotes[0];
    std::filesystem::path target = host.path(kTarget);
};

void plantFifo(const Planted& root, pid_t /*broker*/) {
    ASSERT_EQ(mkfifo(root.note.c_str(), 0600), 0);
}

void plantLinkToADevice(const Planted& root, pid_t /*broker*/) {
    std::filesystem::create_symlink("/dev/zero", root.note);
}

void plantLinkToAFile(const Planted& root, pid_t /*broker*/) {
    std::filesystem::create_symlink(root.target, root.note);
}

void plantDirectory(const Planted& root, pid_t /*broker*/) {
    std::filesystem::create_directory(root.note);
}

void plantLargeNote(const Planted& root, pid_t /*broker*/) {
    root.host.write(concat(kNoteDirectory, '/', kNotes[0]), root.takenOver + std::string(5000, ' '));
}

void plantNotesInADirectoryOthersWrite(const Planted& root, pid_t /*broker*/) {
    writeNotes(root.host, root.takenOver);
    std::filesystem::permissions(root.directory, std::filesystem::perms(0757));
}

void plantNotesInADirectoryItsGroupWrites(const Planted& root, pid_t /*broker*/) {
    writeNotes(root.host, root.takenOver);
    std::filesystem::permissions(root.directory, std::filesystem::perms(0775));
}

void plantNotesInADirectoryOfAnotherUser(const Planted& root, pid_t /*broker*/) {
    writeNotes(root.host, root.takenOver);
    ASSERT_EQ(chown(root.directory.c_str(), 65534, 65534), 0);
}

void plantLinkInPlaceOfTheDirectory(const Planted& root, pid_t /*broker*/) {
    writeNotes(root.host, root.takenOver);
    const auto elsewhere = root.directory.parent_path() / "elsewhere";
    std::filesystem::rename(root.directory, elsewhere);
    std::filesystem::create_directory_symlink(elsewhere.filename(), root.directory);
}

/// As on most hosts, where /var/run is a link to /run.
void plantLinkAboveTheDirectory(const Planted& root, pid_t /*broker*/) {
    const auto run = root.directory.parent_path();
    std::filesystem::rename(run, root.host.path("/srv/run"));
    std::filesystem::create_directory_symlink("../srv/run", run);
}

void plantNothing(const Planted& root, pid_t /*broker*/) {
    std::filesystem::remove_all(root.host.path("/var"));
}

void plantLinkAtTheDraft(const Planted& root, pid_t broker) {
    std::filesystem::create_symlink(root.target, concat(root.note.string(), '.', broker, ".new"));
}

/// What lies at a path, as far as a write would change it, from lstat: it opens nothing but a regular file.
std::string stateOf(const std::filesystem::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        return "nothing";
    }
    auto state = concat("mode ", status.st_mode, " of user ", status.st_uid, ", written at ", status.st_mtim.tv_sec,
                        '.', status.st_mtim.tv_nsec);
    if (S_ISREG(status.st_mode)) {
        std::ifstream file(path);
        state.append(", holding ").append(std::istreambuf_iterator<char>(file), {});
    }
    return state;
}

/// In octal.
std::string permissionsOf(const std::filesystem::path& path) {
    std::ostringstream octal;
    octal << std::oct << static_cast<unsigned>(std::filesystem::status(path).permissions());
    return octal.str();
}

/// The pid that the note at the path names, where it is a regular file.
Json pidNotedAt(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) {
        return "no file";
    }
    std::ifstream file(path);
    return Json::parse(file, nullptr, false).value("/process/pid"_json_pointer, Json("no note"));
}

struct Planting {
    const char* name;
    void (*plant)(const Planted& root, pid_t broker);
    /// Each, once, ends a line of the log; "{velora}", "{baseserver}" and "{pid}" stand for each provider's note, and
    /// for the broker's pid.
    std::vector<std::string> lines;
    bool keepsNote;      // in the place of what was planted; or else, that is left as it was
    mode_t umask = 022;  // of the broker, which makes the directories that are not there
};

/// Each provider's line, that names its note.
std::vector<std::string> linesOfBoth(const std::string& text) {
    return {"[error] TVQVelora: {velora}" + text, "[error] TVQBaseServer: {baseserver}" + text};
}

Matcher<std::string> endsLogLine(std::string line, const Planted& root, pid_t broker) {
    for (const auto& [token, value] : {std::pair<std::string, std::string>{"{velora}", root.note.string()},
                                       {"{baseserver}", (root.directory / kNotes[1]).string()},
                                       {"{pid}", std::to_string(broker)}}) {
        if (const auto at = line.find(token); at != std::string::npos) {
            line.replace(at, token.size(), value);
        }
    }
    return EndsWith(line);
}

/// The broker serves the model as usual, takes nothing over, and touches nothing but the note.
void check(const Planting& each) {
    const Planted root;
    const auto formerUmask = umask(each.umask);
    BrokerProcess broker(root.host, {"--subscribed"});
    umask(formerUmask);
    each.plant(root, broker.pid());
    const auto planted = stateOf(root.note);
    const auto target = stateOf(root.target);
    const bool madeByTheBroker = !std::filesystem::exists(std::filesystem::symlink_status(root.directory));

    // A broker that waits on a FIFO there fails the case within seconds, naming it.
    ProgramRun end;
    runWithoutWaitingOn(root.note, [&] {
        const auto drives = broker.run("instances TVQ_VXDiskDrive");
        EXPECT_EQ(countOf(drives, "instance"), 12U);
        EXPECT_EQ(drives.back().at("status"), 0);
        const auto firstRound = broker.run("work");
        EXPECT_EQ(firstRound.back().at("status"), 0);
        EXPECT_EQ(countOfAlerts(firstRound), 0U);
        EXPECT_EQ(broker.run("subscribe").back().at("status"), 0);
        EXPECT_EQ(broker.run("work").back().at("status"), 0);
        if (each.keepsNote) {
            EXPECT_EQ(pidNotedAt(root.note), broker.pid());
        }
        if (madeByTheBroker) {
            const auto var = root.host.path("/var");
            EXPECT_EQ(permissionsOf(var), "755");
            for (const auto& made : std::filesystem::recursive_directory_iterator(var)) {
                if (made.is_directory()) {
                    EXPECT_EQ(permissionsOf(made), "755") << made.path();
                }
            }
        }
        end = broker.finish();
    });
    EXPECT_EQ(end.exitStatus, 0) << end.errors;
    EXPECT_THAT(linesWith(end.errors, "loaded again"), IsEmpty());
    std::vector<Matcher<std::string>> lines;
    for (const auto& line : each.lines) {
        lines.push_back(endsLogLine(line, root, broker.pid()));
    }
    EXPECT_THAT(linesWith(end.errors, "-indications.json"), UnorderedElementsAreArray(lines));
    EXPECT_EQ(stateOf(root.target), target);
    if (!each.keepsNote) {
        EXPECT_EQ(stateOf(root.note), planted);
    }
    for (const auto& entry : std::filesystem::directory_iterator(root.directory)) {
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();
    }
}

/// The lines of both providers, that they distrust the note's directory.
std::vector<std::string> distrusted(const std::string& why) {
    return linesOfBoth(": its directory " + why + ", so no note there is taken over or kept");
}

TEST(LoadedAgainTest, WhatOthersPutInThePlaceOfTheNoteIsNeitherFollowedNorWaitedFor) {
    const std::string off = ", so indications are off until they are switched on";
    const Planting plantings[] = {
        {"a FIFO", plantFifo, {"[error] TVQVelora: {velora}: not a regular file" + off}, true},
        {"a link to a device",
         plantLinkToADevice,
         {"[error] TVQVelora: {velora}: a link, which is not followed" + off},
         true},
        {"a link to a file",
         plantLinkToAFile,
         {"[error] TVQVelora: {velora}: a link, which is not followed" + off},
         true},
        {"a directory",
         plantDirectory,
         {"[error] TVQVelora: {velora}: not a regular file" + off,
          "[error] TVQVelora: {velora}: Is a directory, so if this process dies, the one loaded in its place has "
          "indications off"},
         false},
        {"a note too large", plantLargeNote, {"[error] TVQVelora: {velora}: larger than 4096 bytes" + off}, true},
        {"a directory that others may write", plantNotesInADirectoryOthersWrite,
         distrusted("may be written by its group or by others"), false},
        {"a directory that its group may write", plantNotesInADirectoryItsGroupWrites,
         distrusted("may be written by its group or by others"), false},
        {"a link in place of the directory", plantLinkInPlaceOfTheDirectory, distrusted("is a link"), false},
        {"a link above the directory", plantLinkAboveTheDirectory, {}, true},
        {"no directory, under the umask 0", plantNothing, {}, true, 0},
        {"no directory, under the umask 077", plantNothing, {}, true, 077},
        {"a link at the draft's name",
         plantLinkAtTheDraft,
         {"[warn] TVQVelora: {velora}.{pid}.new: in the way of the note, so it is removed"},
         true},
    };
    for (const auto& each : plantings) {
        SCOPED_TRACE(each.name);
        try {
            check(each);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(LoadedAgainTest, NotesInADirectoryOfAnotherUserAreNeitherTakenOverNorKept) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a directory to another user";
    }
    check(Planting{"a directory of another user", plantNotesInADirectoryOfAnotherUser,
                   distrusted(concat("is owned by user 65534, not by user ", geteuid(), ", who runs this process")),
                   false});
}

}  // namespace
}  // namespace TVQ::Testing
