#include "platform/hardware/TVQEVFilters.h"

#include <fcntl.h>
#include <sys/stat.h>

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

/// File times are coarse, so what the file says is part of its version.
struct Version {
    ino_t inode = 0;
    std::time_t seconds = 0;
    long nanoseconds = 0;
    int error = 0;
    std::uint8_t days = 0;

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

}  // namespace

int init() {
    return currentHost()->faults.fails("TVQEVFilters::init") ? EIO : 0;
}

void close() {
    const std::lock_guard lock(seenMutex);
    seen.reset();
}

bool takeNewVersion() {
    const std::lock_guard lock(seenMutex);
    struct stat status {};
    if (stat(hostPath(kConfigurationFile).c_str(), &status) != 0) {
        seen.reset();
        return false;
    }
    Version version{status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    version.error = getTimeIntervalEV(version.days);
    return std::exchange(seen, version) != version;
}

int getTimeIntervalEV(std::uint8_t& days) {
    // Anyone can put anything in /tmp: wait for no FIFO, and read no more than a number needs. A link is followed, as
    // it always was: whoever could plant one could as well write the file.
    const auto file = readSmallFile(AT_FDCWD, hostPath(kConfigurationFile), kMostBytes, LinkAtName::Followed);
    if (!file.read()) {
        return file.outcome == SmallFile::Outcome::Unopened ? file.error : EINVAL;
    }
    return parseDays(file.text, days);
}

}  // namespace TVQ::TVQEVFilters
