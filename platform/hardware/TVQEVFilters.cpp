#include "platform/hardware/TVQEVFilters.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <mutex>
#include <utility>

#include "platform/hardware/HostDescription.h"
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

    bool operator==(const Version&) const = default;
};

std::mutex seenMutex;
std::optional<Version> seen;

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

/// Without TVQ_ROOT the file lies in /tmp, where any user can put anything: it waits for no FIFO, reads no more than a
/// number needs, and takes only what no other user can have put there or written. A link is a bad file whatever it
/// names, so that the result tells nothing of a file that whoever planted the link may not read.
Version readVersion() {
    using enum SmallFile::Outcome;
    const auto file = readSmallFile(AT_FDCWD, hostPath(kConfigurationFile), kMostBytes, LinkAtName::Refused);
    if (file.outcome == Unopened) {
        return {file.error != ENOENT && file.error != ENOTDIR, 0, 0, 0, {file.error}};
    }
    const auto& status = file.status;
    Version version{true, status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, {EINVAL}};
    if (file.read() && status.st_uid == geteuid() && (status.st_mode & S_IWOTH) == 0) {
        version.interval.result = parseDays(file.text, version.interval.days);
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
}

std::optional<Interval> takeNewVersion() {
    const std::lock_guard lock(seenMutex);
    const auto version = readVersion();
    if (!version.found) {
        seen.reset();
        return std::nullopt;
    }
    if (std::exchange(seen, version) == version) {
        return std::nullopt;
    }
    return version.interval;
}

int getTimeIntervalEV(std::uint8_t& days) {
    const auto interval = readVersion().interval;
    if (interval.result == 0) {
        days = interval.days;
    }
    return interval.result;
}

}  // namespace TVQ::TVQEVFilters
