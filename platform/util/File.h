#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/util/Text.h"

namespace TVQ {

/// Appends the whole file to `text`: 0, or the errno of the failure. Only for a file that nobody else can have put in
/// place, such as those of /proc; else `readSmallFile`.
inline int readWholeFile(const std::string& path, std::string& text) {
    const auto close = [](std::FILE* opened) { std::fclose(opened); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "re"), close);
    if (!file) {
        return errno;
    }
    char block[8192];
    while (std::feof(file.get()) == 0 && std::ferror(file.get()) == 0) {
        text.append(block, std::fread(block, 1, sizeof block, file.get()));
    }
    if (std::ferror(file.get()) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

/// A file descriptor, closed at the end.
class FileDescriptor {
public:
    FileDescriptor() noexcept = default;
    explicit FileDescriptor(int descriptor) noexcept : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    /// Closes it now: 0, or the errno of the failure.
    int close() noexcept {
        const int closing = std::exchange(_descriptor, -1);
        return closing < 0 || ::close(closing) == 0 ? 0 : errno;
    }

    int get() const noexcept { return _descriptor; }
    /// Hands it over, to be closed by its new owner.
    int release() noexcept { return std::exchange(_descriptor, -1); }
    explicit operator bool() const noexcept { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

/// Makes the directory and those above it that are missing, each rwxr-xr-x whatever the umask, which in a provider is
/// the object manager's: 0, or the errno of the failure.
inline int makeDirectories(const std::filesystem::path& directory) {
    constexpr mode_t mode = 0755;
    std::filesystem::path made;
    for (const auto& part : directory) {
        made /= part;
        if (mkdir(made.c_str(), mode) != 0) {
            if (errno != EEXIST) {
                return errno;
            }
            continue;
        }
        const FileDescriptor opened(open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!opened || fchmod(opened.get(), mode) != 0) {
            return errno;
        }
    }
    return 0;
}

/// Whether `readSmallFile` follows a link at the name that it is given. Links among the directories above it are
/// always followed.
enum class LinkAtName { Refused, Followed };

/// What `readSmallFile` found: the text, or an errno value. Where `opened` is false, that is the error of open(2),
/// ELOOP for a refused link; else it is EINVAL for what is no regular file, EFBIG for a file of more bytes than asked
/// for, or the error of fstat(2) or read(2).
struct SmallFile {
    std::string text;
    int error = 0;
    bool opened = false;
};

/// Reads a file at a name where anyone may have put something else: whatever lies there, it waits for nothing (a FIFO,
/// a device), takes no terminal and reads no more than `most` bytes. `name` is relative to the directory `directory`,
/// or to the working directory for AT_FDCWD.
inline SmallFile readSmallFile(int directory, const std::string& name, std::size_t most, LinkAtName link) {
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (link == LinkAtName::Refused ? O_NOFOLLOW : 0);
    const FileDescriptor file(openat(directory, name.c_str(), flags));
    if (!file) {
        return {{}, errno, false};
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        return {{}, errno, true};
    }
    if (!S_ISREG(status.st_mode)) {
        return {{}, EINVAL, true};
    }
    // One byte beyond the bound tells a file that holds more.
    std::string text;
    text.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), most) + 1);
    char block[8192];
    while (text.size() <= most) {
        const auto got = read(file.get(), block, std::min(sizeof block, most + 1 - text.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {{}, errno, true};
        }
        if (got == 0) {
            break;
        }
        text.append(block, static_cast<std::size_t>(got));
    }
    if (text.size() > most) {
        return {{}, EFBIG, true};
    }
    return {std::move(text), 0, true};
}

/// In words, what kept `readSmallFile` from reading a file of at most `most` bytes.
inline std::string problemOf(const SmallFile& file, std::size_t most) {
    if (file.opened && file.error == EINVAL) {
        return "not a regular file";
    }
    if (file.opened && file.error == EFBIG) {
        return concat("larger than ", most, " bytes");
    }
    return std::generic_category().message(file.error);
}

}  // namespace TVQ
