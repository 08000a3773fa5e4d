#include "platform/framework/IndicationRecord.h"

#include <dlfcn.h>
#include <fcntl.h>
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

constexpr const char* kDirectory = "/var/run/tvq";
constexpr const char* kSuffix = "-indications.json";
constexpr int kStartField = 22;  // of /proc/PID/stat, counted from 1
constexpr int kStateField = 3;   // the first after the command's name

std::string messageOf(int error) {
    return std::generic_category().message(error);
}

/// The name of the library that holds this code, without "lib" and ".so": its location, as the registration gives it.
/// Each provider library has its own copy of this code, and so its own file.
std::string libraryName() {
    static const char kHere = 0;
    Dl_info library{};
    if (dladdr(&kHere, &library) == 0 || library.dli_fname == nullptr) {
        return {};
    }
    const auto name = std::filesystem::path(library.dli_fname).stem().string();
    return name.starts_with("lib") ? name.substr(3) : name;
}

/// What the file holds.
struct Note {
    std::string boot;
    ProcessStart process;
    ProcessStart parent;
    pid_t group = 0;

    /// This process's, or nothing when /proc does not tell it.
    static std::optional<Note> ofThisProcess() {
        std::string boot;
        const auto process = ProcessStart::of(getpid());
        const auto parent = ProcessStart::of(getppid());
        if (readWholeFile("/proc/sys/kernel/random/boot_id", boot) != 0 || !process || !parent) {
            return std::nullopt;
        }
        return Note{std::string(trim(boot)), *process, *parent, getpgrp()};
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
    std::optional<Note> note;  // only with `self`
    std::optional<Note> self;
    std::string error;  // when the file cannot be read, or holds no note

    /// Whether the note is of another process, since the boot, that still runs.
    bool heldByAnother() const {
        return note && note->boot == self->boot && note->process != self->process &&
               ProcessStart::of(note->process.pid) == note->process;
    }
};

Reading readNote(const std::string& path) {
    std::string text;
    const int error = path.empty() ? ENOENT : readWholeFile(path, text);
    if (error == ENOENT || error == ENOTDIR) {
        return {};
    }
    if (error != 0) {
        return {{}, {}, concat(path, ": ", messageOf(error))};
    }
    auto noted = Note::parse(text);
    auto self = Note::ofThisProcess();
    if (!noted || !self) {
        return {{}, {}, concat(path, noted ? ": /proc does not tell this process" : ": not a record of indications")};
    }
    return {std::move(noted), std::move(self), {}};
}

}  // namespace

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

IndicationRecord::IndicationRecord(Logger logger) : _logger(std::move(logger)) {
    if (const auto name = libraryName(); !name.empty()) {
        _path = concat(hostPath(kDirectory), '/', name, kSuffix);
    }
}

std::optional<pid_t> IndicationRecord::takeOver() {
    const auto found = readNote(_path);
    if (!found.error.empty()) {
        report(found.error + ", so indications are off until they are switched on");
    }
    // A process of its own group, as an agent that its object manager starts in a session of its own, or a command
    // that a shell starts as a job, has another group than the one before it: it takes over nothing.
    if (!found.note || found.note->boot != found.self->boot || found.note->parent != found.self->parent ||
        found.note->group != found.self->group || found.note->process == found.self->process || found.heldByAnother()) {
        return std::nullopt;
    }
    _kept = write();
    return found.note->process.pid;
}

void IndicationRecord::keep() {
    if (_kept || _path.empty()) {
        return;
    }
    if (const auto found = readNote(_path); found.heldByAnother()) {
        _logger.info("%s: kept by process %d, which runs beside this one", _path.c_str(), found.note->process.pid);
        return;
    }
    _kept = write();
}

void IndicationRecord::remove() {
    _kept = false;
    if (_path.empty() || readNote(_path).heldByAnother()) {
        return;
    }
    // A file that was not there says nothing of a failure to write it: that stays reported.
    if (unlink(_path.c_str()) == 0) {
        _reported.clear();
    } else if (errno != ENOENT && errno != ENOTDIR) {
        report(concat(_path, ": ", messageOf(errno),
                      ", so if this process dies, the one loaded in its place may switch indications on"));
    }
}

/// In one step, so that a process that dies meanwhile leaves the old note or the new one.
bool IndicationRecord::write() {
    const auto failed = [this](const std::string& error) {
        report(
            concat(_path, ": ", error, ", so if this process dies, the one loaded in its place has indications off"));
        return false;
    };
    const auto self = Note::ofThisProcess();
    if (!self) {
        return failed("/proc does not tell this process");
    }
    std::error_code directoryError;
    std::filesystem::create_directories(hostPath(kDirectory), directoryError);
    if (directoryError) {
        return failed(directoryError.message());
    }
    const auto draft = concat(_path, '.', self->process.pid, ".new");
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        return failed(messageOf(errno));
    }
    const auto text = self->text();
    const auto wrote = ::write(file, text.data(), text.size());
    int error = wrote == static_cast<ssize_t>(text.size()) ? 0 : wrote < 0 ? errno : EIO;
    if (close(file) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(draft.c_str(), _path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(draft.c_str());
        return failed(messageOf(error));
    }
    _reported.clear();
    return true;
}

void IndicationRecord::report(const std::string& error) {
    if (std::exchange(_reported, error) != error) {
        _logger.error("%s", error.c_str());
    }
}

}  // namespace TVQ
