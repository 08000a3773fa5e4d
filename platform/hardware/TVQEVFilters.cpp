#include "platform/hardware/TVQEVFilters.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <mutex>
#include <utility>

#include "platform/hardware/HostDescription.h"
#include "platform/util/Text.h"

namespace TVQ::TVQEVFilters {
namespace {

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
    // Anyone can put anything in /tmp: wait for no FIFO, and read no more than a number needs.
    const int file = open(hostPath(kConfigurationFile).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return errno;
    }
    struct stat status {};
    char text[256];
    const auto length = fstat(file, &status) == 0 && S_ISREG(status.st_mode) ? read(file, text, sizeof text) : -1;
    ::close(file);
    if (length < 0 || length == sizeof text) {
        return EINVAL;
    }
    return parseDays({text, static_cast<std::size_t>(length)}, days);
}

}  // namespace TVQ::TVQEVFilters
