#include "platform/framework/IndicationRecord.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/hardware/HostDescription.h"
#include "platform/util/File.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSuffix = "-indications.json";
constexpr std::size_t kMostBytes = 4096;  // a note takes some 150
constexpr int kStartField = 22;           // of /proc/PID/stat, counted from 1
constexpr int kStateField = 3;            // the first after the command's name

// What follows a failure, at the end of its line.
constexpr const char* kOffTillSwitchedOn = ", so indications are off until they are switched on";
constexpr const char* kOffIfLoadedAgain = ", so if this process dies, the one loaded in its place has indications off";
constexpr const char* kOnIfLoadedAgain =
    ", so if this process dies, the one loaded in its place may switch indications on";
constexpr const char* kNeitherTakenNorKept = ", so no note there is taken over or kept";

std::string messageOf(int error) {
    return std::generic_category().message(error);
}

/// What the file holds.
struct Note {
    std::string boot;
    ProcessStart process;
    ProcessStart parent;
    pid_t group = 0;

    /// This process's, or nothing when /proc does not tell it.
    static std::optional<Note> ofThisProcess() {
        const auto boot = thisBoot();
        const auto process = ProcessStart::of(getpid());
        const auto parent = ProcessStart::of(getppid());
        if (!boot || !process || !parent) {
            return std::nullopt;
        }
        return Note{*boot, *process, *parent, getpgrp()};
    }

    static std::optional<Note> parse(const std::string& text) {
        const auto json = Json::parse(text, nullptr, false);
        const auto startOf = [](const Json& one) {
            return ProcessStart{one.at("pid").get<pid_t>(), one.at("started").get<std::uint64_t>()};
        };
        try {
            return Note{json.at("boot").get<std::string>(), startOf(json.at("process")), startOf(json.at("parent")),
                        json.at("group").get<pid_t>()};
        } catch (const Json::exception&) {  // a discarded value throws too
            return std::nullopt;
        }
    }

    std::string text() const {
        const auto jsonOf = [](const ProcessStart& one) { return Json{{"pid", one.pid}, {"started", one.started}}; };
        return Json{{"boot", boot}, {"process", jsonOf(process)}, {"parent", jsonOf(parent)}, {"group", group}}.dump() +
               '\n';
    }
};

/// What the file holds, beside this process's own note.
struct Reading {
    OwnDirectory directory;    // for what is done in it next
    std::optional<Note> note;  // only with `self`
    std::optional<Note> self;
    std::string error;  // the line to log, when the file cannot be read, or holds no note

    /// Whether the note is of another process, since the boot, that still runs.
    bool heldByAnother() const {
        return note && note->boot == self->boot && note->process != self->process &&
               ProcessStart::of(note->process.pid) == note->process;
    }

    /// Whether the note is of the process that this one takes the place of: of the same boot, parent and group, and
    /// neither this process nor running. A process that leads its own group, as each agent that one of the object
    /// managers starts in a session of its own, or a command that a shell starts as a job, takes over nothing: the one
    /// before it led a group of its own too, which is this one's only where the two had the same pid.
    bool ofTheOneBefore() const {
        return ofADeadOneOfTheSameParent() && note->group == self->group && self->group != self->process.pid;
    }

    /// Whether this process leads its own session, and the note is of a dead one that led its own group, of the same
    /// parent and boot: as an object manager starts each provider process in a session of its own.
    bool ofASessionBefore() const {
        return ofADeadOneOfTheSameParent() && getsid(0) == self->process.pid && note->group == note->process.pid;
    }

    bool ofADeadOneOfTheSameParent() const {
        return note && note->boot == self->boot && note->parent == self->parent && note->process != self->process &&
               !heldByAnother();
    }
};

std::string distrusted(const std::string& path, const OwnDirectory& directory) {
    return concat(path, ": its directory ", directory.distrust, kNeitherTakenNorKept);
}

Reading readNote(const std::string& directoryPath, const std::string& name) {
    const auto path = concat(directoryPath, '/', name);
    Reading found{OwnDirectory::open(directoryPath), {}, {}, {}};
    const auto& directory = found.directory;
    if (!directory.distrust.empty()) {
        found.error = distrusted(path, directory);
    } else if (!directory.descriptor) {
        if (directory.error != ENOENT && directory.error != ENOTDIR) {
            found.error = concat(path, ": ", messageOf(directory.error), kOffTillSwitchedOn);
        }
    } else if (const auto file = readSmallFile(directory.descriptor.get(), name, kMostBytes, LinkAtName::Refused);
               !file.read()) {
        if (file.outcome != SmallFile::Outcome::Unopened || file.error != ENOENT) {
            found.error = concat(path, ": ", file.problem(), kOffTillSwitchedOn);
        }
    } else {
        auto noted = Note::parse(file.text);
        auto self = Note::ofThisProcess();
        if (noted && self) {
            found.note = std::move(noted);
            found.self = std::move(self);
        } else {
            found.error = concat(path, noted ? ": /proc does not tell this process" : ": not a record of indications",
                                 kOffTillSwitchedOn);
        }
    }
    return found;
}

}  // namespace

std::optional<std::string> thisBoot() {
    std::string boot;
    if (readWholeFile("/proc/sys/kernel/random/boot_id", boot) != 0) {
        return std::nullopt;
    }
    return std::string(trim(boot));
}

std::string libraryName() {
    static const char kHere = 0;
    Dl_info library{};
    if (dladdr(&kHere, &library) == 0 || library.dli_fname == nullptr) {
        return {};
    }
    const auto name = std::filesystem::path(library.dli_fname).stem().string();
    return name.starts_with("lib") ? name.substr(3) : name;
}

std::optional<ProcessStart> ProcessStart::of(pid_t pid) {
    std::string stat;
    if (pid <= 0 || readWholeFile(concat("/proc/", pid, "/stat"), stat) != 0) {
        return std::nullopt;
    }
    // The command's name, in parentheses, may hold blanks and parentheses itself.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    fields >> state;
    std::string skipped;
    for (int field = kStateField + 1; field < kStartField; ++field) {
        fields >> skipped;
    }
    std::uint64_t started = 0;
    if (!(fields >> started) || state == "Z" || state == "X") {
        return std::nullopt;
    }
    return ProcessStart{pid, started};
}

IndicationRecord::IndicationRecord(Logger logger) : _logger(std::move(logger)), _directory(hostPath(kNoteDirectory)) {
    if (const auto name = libraryName(); !name.empty()) {
        _name = concat(name, kSuffix);
        _path = concat(_directory, '/', _name);
    }
}

std::optional<Predecessor> IndicationRecord::takeOver() {
    if (_path.empty()) {
        return std::nullopt;
    }
    const auto found = readNote(_directory, _name);
    if (!found.error.empty()) {
        report(found.error);
    }
    if (found.ofTheOneBefore()) {
        _kept = write();
        return Predecessor{found.note->process.pid, true};
    }
    if (found.ofASessionBefore()) {
        return Predecessor{found.note->process.pid, false};
    }
    return std::nullopt;
}

void IndicationRecord::keep() {
    if (_kept || _path.empty()) {
        return;
    }
    if (const auto found = readNote(_directory, _name); found.heldByAnother()) {
        _logger.info("%s: kept by process %d, which runs beside this one", _path.c_str(), found.note->process.pid);
        return;
    }
    _kept = write();
}

void IndicationRecord::remove() {
    _kept = false;
    if (_path.empty()) {
        return;
    }
    const auto found = readNote(_directory, _name);
    const auto& directory = found.directory;
    if (!directory.distrust.empty()) {
        report(found.error);
        return;
    }
    if (found.heldByAnother()) {
        return;
    }
    int error = directory.error;
    if (directory.descriptor && unlinkat(directory.descriptor.get(), _name.c_str(), 0) != 0) {
        error = errno;
    }
    // Nothing there, or a directory, is no note, and says nothing of a failure to write one: that stays reported.
    if (error == 0) {
        _reported.clear();
    } else if (error != ENOENT && error != ENOTDIR && error != EISDIR) {
        report(concat(_path, ": ", messageOf(error), kOnIfLoadedAgain));
    }
}

bool IndicationRecord::write() {
    const auto failed = [this](const std::string& error) {
        report(concat(_path, ": ", error, kOffIfLoadedAgain));
        return false;
    };
    const auto self = Note::ofThisProcess();
    if (!self) {
        return failed("/proc does not tell this process");
    }
    if (const int error = makeDirectories(_directory); error != 0) {
        return failed(messageOf(error));
    }
    const auto directory = OwnDirectory::open(_directory);
    if (!directory.distrust.empty()) {
        report(distrusted(_path, directory));
        return false;
    }
    if (!directory.descriptor) {
        return failed(messageOf(directory.error));
    }
    if (const int error = replaceNote(directory.descriptor.get(), self->process.pid, self->text()); error != 0) {
        return failed(messageOf(error));
    }
    _reported.clear();
    return true;
}

int IndicationRecord::replaceNote(int directory, pid_t pid, const std::string& text) {
    const auto draft = concat(_name, '.', pid, ".new");
    return replaceFileAt(directory, _name, draft, text, [&] {
        _logger.warn("%s/%s: in the way of the note, so it is removed", _directory.c_str(), draft.c_str());
    });
}

void IndicationRecord::report(const std::string& error) {
    if (std::exchange(_reported, error) != error) {
        _logger.error("%s", error.c_str());
    }
}

}  // namespace TVQ
