#include "platform/hardware/HardwareLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <utility>

#include "platform/hardware/HostDescription.h"
#include "platform/logger/Logger.h"
#include "platform/util/File.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

/// Logs why the directory is not trusted once, until it is trusted again: nothing for a trusted one.
void reportDistrust(const std::string& directory, const std::string& distrust) {
    static std::mutex mutex;
    static std::string reported;
    const std::lock_guard lock(mutex);
    if (std::exchange(reported, distrust) != distrust && !distrust.empty()) {
        Logger::ofLibrary("HardwareLog")
            .error("%s: this directory %s, so no hardware log is written in it", directory.c_str(), distrust.c_str());
    }
}

}  // namespace

bool appendToHardwareLog(const nlohmann::ordered_json& entry, const char* fileName) {
    // A text that was cut to fit a trap may end in half a character.
    const auto line = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    const auto directoryPath = hostPath("/var/log/tvq");
    // Whatever the umask: where others could write in a directory of the log, they could put a link in its place.
    makeDirectories(directoryPath);  // the open reports a failure
    // Where another user owns the directory or may write in it, the log there may be a file of theirs, put in place at
    // any time, which would take what this process writes.
    const auto directory = OwnDirectory::open(directoryPath);
    reportDistrust(directoryPath, directory.distrust);
    if (!directory.descriptor) {
        return false;
    }

    // Appended to only where it is a file: a FIFO or a device there, or a link, must not stop the provider, nor take
    // what it writes.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor file(openat(directory.descriptor.get(), fileName, kFlags, 0644));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    // One write, so that the lines of two providers do not mix.
    const bool written = write(file.get(), line.data(), line.size()) == static_cast<ssize_t>(line.size());
    return file.close() == 0 && written;
}

}  // namespace TVQ
