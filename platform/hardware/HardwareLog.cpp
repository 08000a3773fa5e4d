#include "platform/hardware/HardwareLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/hardware/HostDescription.h"
#include "platform/util/File.h"

namespace TVQ {

bool appendToHardwareLog(const nlohmann::ordered_json& entry, const char* fileName) {
    // A text that was cut to fit a trap may end in half a character.
    const auto line = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    const std::filesystem::path directory = hostPath("/var/log/tvq");
    // Whatever the umask: where others could write in a directory of the log, they could put a link in its place.
    makeDirectories(directory);  // the open reports a failure

    // Appended to only where it is a file: a FIFO or a device there, or a link, must not stop the provider, nor take
    // what it writes.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor file(open((directory / fileName).c_str(), kFlags, 0644));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    // One write, so that the lines of two providers do not mix.
    const bool written = write(file.get(), line.data(), line.size()) == static_cast<ssize_t>(line.size());
    return file.close() == 0 && written;
}

}  // namespace TVQ
