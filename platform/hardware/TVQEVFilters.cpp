#include "platform/hardware/TVQEVFilters.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <mutex>
#include <string>
#include <utility>

#include "platform/hardware/HostDescription.h"
#include "platform/logger/Logger.h"
#include "platform/util/File.h"
#include "platform/util/Text.h"

namespace TVQ::TVQEVFilters {
namespace {

constexpr std::size_t kMostBytes = 255;  // a number of days with blanks around it

/// One reading of the file: what it holds, and what tells that version of it from the next. File times are coarse, so
/// what the file holds is part of its version.
struct Version {
    bool found = false;  // something at the path, if only a link
    ino_t inode = 0;
    std::time_t seconds = 0;
    long nanoseconds = 0;
    Interval interval;
    std::string refusal;  // why what lies there is not taken: then it counts as no file

    bool taken() const { return found && refusal.empty(); }
    bool operator==(const Version&) const = default;
};

std::mutex seenMutex;  // for both
std::optional<Version> seen;
std::optional<Version> told;  // the refused version last logged

int parseDays(std::string_view text, std::uint8_t& days) {
    text = trim(text);
    std::uint8_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) {
        return EINVAL;
    }
    days = number;
    return 0;
}

/// Without TVQ_ROOT the file lies in /tmp, where any user can put anything: what no other user can have put there or
/// written is taken, and the rest counts as no file, so that nobody else can change or stop the interval that was
/// taken. A link is refused whatever it names, so that nothing tells of a file that whoever planted it may not read.
std::string refusalOf(const SmallFile& file, const struct stat& status) {
    if (file.outcome == SmallFile::Outcome::Link || S_ISLNK(status.st_mode)) {
        return "a link, which is not followed";
    }
    if (!S_ISREG(status.st_mode)) {
        return "not a regular file";
    }
    if (status.st_uid != geteuid()) {
        return concat("owned by user ", status.st_uid, ", not by user ", geteuid(), ", who runs this process");
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return "may be written by its group or by others";
    }
    return {};
}

/// It waits for no FIFO and reads no more than a number needs. What could not be opened, such as a socket or a file
/// that this user may not read, is judged by what its name tells.
Version readVersion(const std::string& path) {
    using enum SmallFile::Outcome;
    const auto file = readSmallFile(AT_FDCWD, path, kMostBytes, LinkAtName::Refused);
    const auto gone = [](int error) { return error == ENOENT || error == ENOTDIR; };
    if (file.outcome == Unopened && gone(file.error)) {
        return {};
    }
    auto status = file.status;
    if ((file.outcome == Unopened || file.outcome == Link) && lstat(path.c_str(), &status) != 0) {
        if (gone(errno)) {
            return {};
        }
        if (file.outcome == Unopened) {
            return {true, 0, 0, 0, {file.error}, {}};
        }
        status = {};  // a link still, known by its name alone
    }
    Version version{true, status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, {EINVAL}, {}};
    version.refusal = refusalOf(file, status);
    if (!version.refusal.empty()) {
        version.interval.result = ENOENT;  // as where there is no file
    } else if (file.outcome == Unopened) {
        version.interval.result = file.error;
    } else if (file.read()) {
        version.interval.result = parseDays(file.text, version.interval.days);
    }
    return version;
}

/// Reads the file, and tells a refused one once, until another version lies there.
Version readAndTell() {
    const auto path = hostPath(kConfigurationFile);
    auto version = readVersion(path);
    if (version.refusal.empty()) {
        told.reset();
    } else if (told != version) {
        told = version;
        Logger::ofLibrary("TVQEVFilters")
            .warn("%s: %s, so the interval last taken stays", path.c_str(), version.refusal.c_str());
    }
    return version;
}

}  // namespace

int init() {
    return currentHost()->faults.fails("TVQEVFilters::init") ? EIO : 0;
}

void close() {
    const std::lock_guard lock(seenMutex);
    seen.reset();
    told.reset();
}

std::optional<Interval> takeNewVersion() {
    const std::lock_guard lock(seenMutex);
    const auto version = readAndTell();
    if (!version.taken()) {
        seen.reset();
        return std::nullopt;
    }
    if (std::exchange(seen, version) == version) {
        return std::nullopt;
    }
    return version.interval;
}

int getTimeIntervalEV(std::uint8_t& days) {
    const std::lock_guard lock(seenMutex);
    const auto interval = readAndTell().interval;
    if (interval.result == 0) {
        days = interval.days;
    }
    return interval.result;
}

}  // namespace TVQ::TVQEVFilters
