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

/// A directory, open where it can be trusted: owned by the user that runs this process, and written by nobody else, so
/// that no other user can have put a file or a link in it, nor can while this process works in it.
struct OwnDirectory {
    FileDescriptor descriptor;
    int error = 0;         // of opening it
    std::string distrust;  // why it cannot be trusted: then nothing in it is read or written

    /// Refuses a link at its own name only: those above it may be links, as /var/run is on most hosts.
    static OwnDirectory open(const std::string& path) {
        FileDescriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!directory) {
            const int error = errno;
            const bool link = lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
            return {{}, error, link ? "is a link" : ""};
        }
        if (fstat(directory.get(), &status) != 0) {
            return {{}, errno, {}};
        }
        if (status.st_uid != geteuid()) {
            return {{},
                    0,
                    concat("is owned by user ", status.st_uid, ", not by user ", geteuid(), ", who runs this process")};
        }
        if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            return {{}, 0, "may be written by its group or by others"};
        }
        return {std::move(directory), 0, {}};
    }
};

/// Writes `text` to the file `name` in `directory` in one step, so that a process that dies meanwhile leaves the old
/// file or the new one: to the draft `draft` first, which is never a file that was there nor one that a link names,
/// then renamed. What is in the way of the draft, as the draft of a dead process that had the same pid, or a link that
/// another user planted, is removed, itself and not what it names, and told to `removedInTheWay`. Gives the errno of a
/// failure, or 0.
template <class Told>
int replaceFileAt(int directory, const std::string& name, const std::string& draft, const std::string& text,
                  Told removedInTheWay) {
    const auto create = [&] {
        return FileDescriptor(
            openat(directory, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    };
    auto file = create();
    if (!file && errno == EEXIST && unlinkat(directory, draft.c_str(), 0) == 0) {
        removedInTheWay();
        file = create();
    }
    if (!file) {
        return errno;
    }
    const auto wrote = ::write(file.get(), text.data(), text.size());
    int error = wrote == static_cast<ssize_t>(text.size()) ? 0 : wrote < 0 ? errno : EIO;
    if (const int closing = file.close(); error == 0) {
        error = closing;
    }
    if (error == 0 && renameat(directory, draft.c_str(), directory, name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlinkat(directory, draft.c_str(), 0);
    }
    return error;
}

/// Whether `readSmallFile` follows a link at the name that it is given. Links among the directories above it are
/// always followed.
enum class LinkAtName { Refused, Followed };

/// What `readSmallFile` found.
struct SmallFile {
    enum class Outcome {
        Read,        // all of it is in `text`
        Unopened,    // open(2) failed with `error`
        Link,        // at the name, where a link is refused
        NotRegular,  // a FIFO, a device, a directory: not read
        TooLarge,    // of more bytes than `most`
        Unread,      // fstat(2) or read(2) failed with `error`
    };

    Outcome outcome = Outcome::Unopened;
    std::string text;
    int error = 0;
    /// Of what was opened: for all but `Unopened` and `Link`.
    struct stat status {};
    std::size_t most = 0;

    bool read() const { return outcome == Outcome::Read; }

    /// In words, why it was not read.
    std::string problem() const {
        switch (outcome) {
            case Outcome::Read:
                return {};
            case Outcome::Link:
                return "a link, which is not followed";
            case Outcome::NotRegular:
                return "not a regular file";
            case Outcome::TooLarge:
                return concat("larger than ", most, " bytes");
            case Outcome::Unopened:
            case Outcome::Unread:
                break;
        }
        return std::generic_category().message(error);
    }
};

/// Reads a file at a name where anyone may have put something else: whatever lies there, it waits for nothing (a FIFO,
/// a device), takes no terminal and reads no more than `most` bytes. `name` is relative to the directory `directory`,
/// or to the working directory for AT_FDCWD.
inline SmallFile readSmallFile(int directory, const std::string& name, std::size_t most, LinkAtName link) {
    using enum SmallFile::Outcome;
    SmallFile file{Unopened, {}, 0, {}, most};
    const auto failed = [&file](SmallFile::Outcome outcome, int error = 0) {
        file.outcome = outcome;
        file.error = error;
        file.text.clear();
        return std::move(file);
    };
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (link == LinkAtName::Refused ? O_NOFOLLOW : 0);
    const FileDescriptor opened(openat(directory, name.c_str(), flags));
    if (!opened) {
        return link == LinkAtName::Refused && errno == ELOOP ? failed(Link) : failed(Unopened, errno);
    }
    if (fstat(opened.get(), &file.status) != 0) {
        return failed(Unread, errno);
    }
    if (!S_ISREG(file.status.st_mode)) {
        return failed(NotRegular);
    }
    // The size tells most files that are too large without reading them; one byte beyond the bound tells the rest,
    // which grew meanwhile.
    const auto size = static_cast<std::size_t>(std::max<off_t>(file.status.st_size, 0));
    if (size > most) {
        return failed(TooLarge);
    }
    file.text.reserve(size + 1);
    char block[8192];
    while (file.text.size() <= most) {
        const auto got = read(opened.get(), block, std::min(sizeof block, most + 1 - file.text.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return failed(Unread, errno);
        }
        if (got == 0) {
            break;
        }
        file.text.append(block, static_cast<std::size_t>(got));
    }
    if (file.text.size() > most) {
        return failed(TooLarge);
    }
    file.outcome = Read;
    return file;
}

}  // namespace TVQ
