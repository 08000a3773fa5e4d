#include "platform/framework/PostedStatus.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/framework/IndicationRecord.h"
#include "platform/framework/OperationalStatus.h"
#include "platform/hardware/HostDescription.h"
#include "platform/util/File.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

// A status file is named LIBRARY-status.PID.json, after the library and the process that wrote it.
constexpr std::string_view kInfix = "-status.";
constexpr std::string_view kSuffix = ".json";
constexpr std::size_t kMostBytes = 4096;  // a file takes some 100 bytes for each class

std::string nameOf(std::string_view library, pid_t pid) {
    return concat(library, kInfix, pid, kSuffix);
}

/// The library of a status file's name, or nothing for a name of another kind.
std::string_view libraryOf(std::string_view name) {
    if (!name.ends_with(kSuffix)) {
        return {};
    }
    name.remove_suffix(kSuffix.size());
    const auto infix = name.rfind(kInfix);
    if (infix == std::string_view::npos || infix == 0) {
        return {};
    }
    const auto pid = name.substr(infix + kInfix.size());
    return pid.empty() || pid.find_first_not_of("0123456789") != std::string_view::npos ? std::string_view()
                                                                                        : name.substr(0, infix);
}

/// Microseconds after the boot, asleep or not: a time that orders the posts of every process of one boot.
std::uint64_t sinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000;
}

std::string messageOf(int error) {
    return std::generic_category().message(error);
}

/// Why a directory was not opened: empty where it was, or where that is no fault, as no directory at all.
std::string problemOf(const OwnDirectory& directory, std::string_view distrusted) {
    if (directory.descriptor) {
        return {};
    }
    if (!directory.distrust.empty()) {
        return concat(distrusted, directory.distrust);
    }
    return directory.error == ENOENT || directory.error == ENOTDIR ? std::string() : messageOf(directory.error);
}

/// The names of the status files in the directory, which may be closed.
std::vector<std::string> statusFilesIn(const OwnDirectory& directory) {
    std::vector<std::string> names;
    const int listing = directory.descriptor ? dup(directory.descriptor.get()) : -1;
    DIR* const entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (entries == nullptr) {
        if (listing >= 0) {
            close(listing);
        }
        return names;
    }
    while (const auto* entry = readdir(entries)) {
        if (const std::string_view name = entry->d_name; !libraryOf(name).empty()) {
            names.emplace_back(name);
        }
    }
    closedir(entries);
    return names;
}

/// What a status file holds.
struct Posted {
    std::string boot;
    ProcessStart writer;
    std::uint64_t postedAt = 0;  // by `sinceBoot`
    PostedStatuses statuses;

    /// Nothing for a text that is not such a file.
    static std::optional<Posted> parse(const std::string& text) {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        try {
            const auto& process = json.at("process");
            return Posted{json.at("boot").get<std::string>(),
                          {process.at("pid").get<pid_t>(), process.at("started").get<std::uint64_t>()},
                          json.at("posted").get<std::uint64_t>(),
                          json.at("statuses").get<PostedStatuses>()};
        } catch (const nlohmann::json::exception&) {  // a discarded value throws too
            return std::nullopt;
        }
    }

    std::string text() const {
        return nlohmann::json{{"boot", boot},
                              {"process", {{"pid", writer.pid}, {"started", writer.started}}},
                              {"posted", postedAt},
                              {"statuses", statuses}}
                   .dump() +
               '\n';
    }

    bool ofARunningProcess() const { return ProcessStart::of(writer.pid) == writer; }

    /// Whether this process takes the place of the one that wrote `other`, of the same library: `other` is of another
    /// boot, or its process has ended and started before this one, or in the same clock tick, which tells no order.
    bool supersedes(const Posted& other) const {
        return other.boot != boot || (other.writer.started <= writer.started && !other.ofARunningProcess());
    }

    /// Whether `other` was posted later, or at the same time by a process that started later.
    bool postedBefore(const Posted& other) const {
        return std::tie(postedAt, writer.started) < std::tie(other.postedAt, other.writer.started);
    }
};

/// The worse of two statuses, as the group status ranks them; of two that rank alike, the higher number, so that the
/// order in which the files are read does not matter.
std::uint16_t worseOf(std::uint16_t one, std::uint16_t other) {
    const auto rank = opstatusFromUint16(one);
    if (rank == opstatusFromUint16(other)) {
        return std::max(one, other);
    }
    return updateWorst(rank, opstatusFromUint16(other)) == rank ? one : other;
}

/// Adds `more` to `statuses`, keeping the worse of a class in both.
void addWorst(PostedStatuses& statuses, const PostedStatuses& more) {
    for (const auto& [className, status] : more) {
        if (const auto [kept, added] = statuses.try_emplace(className, status); !added) {
            kept->second = worseOf(kept->second, status);
        }
    }
}

/// Removes the files of the library that `self` takes the place of. What is not such a file is left, for the base
/// server to tell of. Only a process of the same pid writes the name of an ended one again, and it gets that pid only
/// once the pids have wrapped round, so what was read is what is removed.
void removeSuperseded(const OwnDirectory& directory, std::string_view library, const std::string& own,
                      const Posted& self) {
    for (const auto& name : statusFilesIn(directory)) {
        if (name == own || libraryOf(name) != library) {
            continue;
        }
        const auto file = readSmallFile(directory.descriptor.get(), name, kMostBytes, LinkAtName::Refused);
        if (const auto other = Posted::parse(file.text); other && self.supersedes(*other)) {
            unlinkat(directory.descriptor.get(), name.c_str(), 0);
        }
    }
}

}  // namespace

StatusFile::StatusFile(Logger logger)
    : _logger(std::move(logger)), _directory(hostPath(kNoteDirectory)), _library(libraryName()) {}

StatusFile::~StatusFile() {
    try {
        removeOwn();
    } catch (const std::exception& error) {
        _logger.error("%s/%s: %s", _directory.c_str(), _written.c_str(), error.what());
    }
}

void StatusFile::removeOwn() const {
    // Only this process writes its name, so what lies there is what it wrote; a process forked from it has a name of
    // its own.
    if (_written.empty() || _written != nameOf(_library, getpid())) {
        return;
    }
    if (const auto directory = OwnDirectory::open(_directory); directory.descriptor) {
        unlinkat(directory.descriptor.get(), _written.c_str(), 0);
    }
}

void StatusFile::post(const std::string& className, std::uint16_t status) {
    if (_library.empty()) {
        return;
    }
    _posted[className] = status;
    const auto name = nameOf(_library, getpid());
    const auto failed = [&](const std::string& problem) {
        report(concat("could not post the status of ", className, ": ", _directory, '/', name, ": ", problem));
    };
    if (const int error = makeDirectories(_directory); error != 0) {
        return failed(messageOf(error));
    }
    const auto directory = OwnDirectory::open(_directory);
    if (!directory.descriptor) {
        return failed(directory.distrust.empty() ? messageOf(directory.error) : problemOf(directory, "its directory "));
    }
    const auto self = ProcessStart::of(getpid());
    const auto boot = thisBoot();
    if (!self || !boot) {
        return failed("/proc does not tell this process");
    }
    const Posted posted{*boot, *self, sinceBoot(), _posted};
    const auto draft = concat(name, ".new");
    const int error = replaceFileAt(directory.descriptor.get(), name, draft, posted.text(), [&] {
        _logger.warn("%s/%s: in the way of the status, so it is removed", _directory.c_str(), draft.c_str());
    });
    if (error != 0) {
        return failed(messageOf(error));
    }
    _written = name;
    _reported.clear();
    removeSuperseded(directory, _library, name, posted);
}

void StatusFile::report(const std::string& error) {
    if (std::exchange(_reported, error) != error) {
        _logger.error("%s", error.c_str());
    }
}

PostedStatusFiles::PostedStatusFiles(Logger logger)
    : _logger(std::move(logger)), _directory(hostPath(kNoteDirectory)) {}

PostedStatuses PostedStatusFiles::read() {
    const std::lock_guard lock(_mutex);
    std::set<std::string> problems;
    const auto directory = OwnDirectory::open(_directory);
    if (const auto problem = problemOf(directory, "this directory "); !problem.empty()) {
        problems.insert(concat(_directory, ": ", problem, ", so no status posted in it is shown"));
    }
    const auto boot = thisBoot();
    PostedStatuses statuses;
    std::map<std::string, Posted, std::less<>> lastEnded;  // of each library
    for (const auto& name : statusFilesIn(directory)) {
        const auto file = readSmallFile(directory.descriptor.get(), name, kMostBytes, LinkAtName::Refused);
        auto posted = Posted::parse(file.text);  // an unread file has no text
        if (!posted) {
            problems.insert(concat(_directory, '/', name, ": ", file.read() ? "no posted statuses" : file.problem(),
                                   ", so its statuses are not shown"));
        } else if (posted->boot != boot) {
            continue;
        } else if (posted->ofARunningProcess()) {
            addWorst(statuses, posted->statuses);
        } else if (const auto [last, first] = lastEnded.try_emplace(std::string(libraryOf(name)), *posted);
                   !first && last->second.postedBefore(*posted)) {
            last->second = std::move(*posted);
        }
    }
    for (const auto& [library, ended] : lastEnded) {
        addWorst(statuses, ended.statuses);
    }
    for (const auto& problem : problems) {
        if (!_reported.contains(problem)) {
            _logger.error("%s", problem.c_str());
        }
    }
    _reported = std::move(problems);
    return statuses;
}

}  // namespace TVQ
