#include "platform/framework/PostedStatus.h"

#include <dirent.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/framework/IndicationRecord.h"
#include "platform/hardware/HostDescription.h"
#include "platform/util/File.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

constexpr const char* kSuffix = "-status.json";
constexpr std::size_t kMostBytes = 4096;  // a file takes some 100 bytes for each class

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
        const std::string_view name = entry->d_name;
        if (name.ends_with(kSuffix)) {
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
    PostedStatuses statuses;

    /// Nothing for a text that is not such a file.
    static std::optional<Posted> parse(const std::string& text) {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        try {
            const auto& process = json.at("process");
            return Posted{json.at("boot").get<std::string>(),
                          {process.at("pid").get<pid_t>(), process.at("started").get<std::uint64_t>()},
                          json.at("statuses").get<PostedStatuses>()};
        } catch (const nlohmann::json::exception&) {  // a discarded value throws too
            return std::nullopt;
        }
    }

    bool ofARunningProcess(const std::optional<std::string>& thisBoot) const {
        return boot == thisBoot && ProcessStart::of(writer.pid) == writer;
    }
};

}  // namespace

StatusFile::StatusFile(Logger logger) : _logger(std::move(logger)), _directory(hostPath(kNoteDirectory)) {
    if (const auto name = libraryName(); !name.empty()) {
        _name = concat(name, kSuffix);
    }
}

StatusFile::~StatusFile() {
    try {
        removeOwn();
    } catch (const std::exception& error) {
        _logger.error("%s/%s: %s", _directory.c_str(), _name.c_str(), error.what());
    }
}

void StatusFile::removeOwn() const {
    const auto directory = _posted.empty() ? OwnDirectory{} : OwnDirectory::open(_directory);
    if (!directory.descriptor) {
        return;
    }
    // Only while the file is still this process's: another, such as a broker beside the object manager, may have
    // written it since.
    const auto file = readSmallFile(directory.descriptor.get(), _name, kMostBytes, LinkAtName::Refused);
    const auto posted = Posted::parse(file.text);  // an unread file has no text
    if (posted && posted->writer == ProcessStart::of(getpid())) {
        unlinkat(directory.descriptor.get(), _name.c_str(), 0);
    }
}

void StatusFile::post(const std::string& className, std::uint16_t status) {
    if (_name.empty()) {
        return;
    }
    _posted[className] = status;
    const auto failed = [&](const std::string& problem) {
        report(concat("could not post the status of ", className, ": ", _directory, '/', _name, ": ", problem));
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
    const auto text =
        nlohmann::json{
            {"boot", *boot}, {"process", {{"pid", self->pid}, {"started", self->started}}}, {"statuses", _posted}}
            .dump() +
        '\n';
    const auto draft = concat(_name, '.', getpid(), ".new");
    const int error = replaceFileAt(directory.descriptor.get(), _name, draft, text, [&] {
        _logger.warn("%s/%s: in the way of the status, so it is removed", _directory.c_str(), draft.c_str());
    });
    if (error != 0) {
        return failed(messageOf(error));
    }
    _reported.clear();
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
    PostedStatuses statuses;
    const auto directory = OwnDirectory::open(_directory);
    if (const auto problem = problemOf(directory, "this directory "); !problem.empty()) {
        problems.insert(concat(_directory, ": ", problem, ", so no status posted in it is shown"));
    }
    const auto boot = thisBoot();
    for (const auto& name : statusFilesIn(directory)) {
        const auto file = readSmallFile(directory.descriptor.get(), name, kMostBytes, LinkAtName::Refused);
        if (const auto posted = Posted::parse(file.text)) {  // an unread file has no text
            if (posted->ofARunningProcess(boot)) {
                statuses.insert(posted->statuses.begin(), posted->statuses.end());
            }
        } else {
            problems.insert(concat(_directory, '/', name, ": ", file.read() ? "no posted statuses" : file.problem(),
                                   ", so its statuses are not shown"));
        }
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
