#include "platform/hardware/HostDescription.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/util/File.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

using Clock = std::chrono::system_clock;

// Far more than the largest host's description takes.
constexpr std::size_t kMostBytes = 64 << 20;

/// The object manager waits for the providers, so neither a FIFO nor a device at the path, nor a link to one, may stop
/// them; a link to a file is followed, as a description may be kept elsewhere.
std::string readFile(const std::string& path) {
    auto file = readSmallFile(AT_FDCWD, path, kMostBytes, LinkAtName::Followed);
    if (!file.read()) {
        throw DescriptionError(concat(path, ": ", file.problem()));
    }
    return std::move(file.text);
}

/// What tells one version of a file from the next without reading it.
struct FileStamp {
    std::string path;
    bool missing = false;
    ino_t inode = 0;
    off_t size = 0;
    std::chrono::nanoseconds changed{};

    static FileStamp of(std::string path) {
        struct stat status {};
        const bool missing = stat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
        const auto changed =
            std::chrono::seconds(status.st_ctim.tv_sec) + std::chrono::nanoseconds(status.st_ctim.tv_nsec);
        return {std::move(path), missing, status.st_ino, status.st_size, changed};
    }

    /// File times are coarse: until a tick has passed, another write could leave the stamp as it is.
    bool settled() const {
        using namespace std::chrono_literals;
        const bool wholeSeconds = changed % 1s == 0s;
        return std::chrono::abs(Clock::now().time_since_epoch() - changed) > (wholeSeconds ? 2000ms : 25ms);
    }

    bool operator==(const FileStamp&) const = default;
};

class DescriptionFile {
public:
    std::shared_ptr<const HostDescription> current() {
        const std::lock_guard lock(_mutex);
        if (auto stamp = FileStamp::of(hostDescriptionPath()); stamp != _settledStamp) {
            const bool settled = stamp.settled();
            const bool read = follow(stamp);
            _settledStamp = settled && read ? std::optional(std::move(stamp)) : std::nullopt;
        }
        return _description;
    }

private:
    /// False when the file could not be read, which may pass without the file changing.
    bool follow(const FileStamp& stamp) {
        if (stamp.missing) {
            _text.reset();
            _description = std::make_shared<const HostDescription>();
            report(stamp.path + ": no such file, so this host has no hardware");
            return true;
        }
        bool read = false;
        try {
            auto text = readFile(stamp.path);
            read = true;
            if (text != _text) {
                _text.reset();
                _description = std::make_shared<const HostDescription>(parseHostDescription(text, stamp.path));
                _text = std::move(text);
                Logger::setLevel(_description->settings.logLevel);
            }
            _reported.clear();
        } catch (const DescriptionError& error) {
            report(error.what());
        }
        return read;
    }

    void report(const std::string& error) {
        if (std::exchange(_reported, error) != error) {
            Logger::ofLibrary("HostDescription").error("%s", error.c_str());
        }
    }

    std::mutex _mutex;
    std::optional<FileStamp> _settledStamp;
    std::optional<std::string> _text;  // that of `_description`
    std::string _reported;
    std::shared_ptr<const HostDescription> _description = std::make_shared<const HostDescription>();
};

// A plain pointer: a thread-local object with a destructor would keep the library from being unloaded. It lies in the
// static reserve that the loader keeps for libraries opened later, since a provider library is opened and closed as
// often as the object manager likes, and the dynamic block a closed library leaves behind crashes the leak checker.
[[gnu::tls_model("initial-exec")]] thread_local const std::shared_ptr<const HostDescription>* hostOfThisMoment =
    nullptr;

}  // namespace

std::string hostPath(std::string_view path) {
    const char* root = std::getenv("TVQ_ROOT");
    return std::string(root != nullptr ? root : "").append(path);
}

std::string hostDescriptionPath() {
    return hostPath("/etc/cim/host.json");
}

HostDescription readHostDescription(const std::string& path) {
    return parseHostDescription(readFile(path), path);
}

std::shared_ptr<const HostDescription> currentHost() {
    static DescriptionFile file;
    return hostOfThisMoment != nullptr ? *hostOfThisMoment : file.current();
}

HardwareMoment::HardwareMoment() : _host(currentHost()), _outer(std::exchange(hostOfThisMoment, &_host)) {}

HardwareMoment::~HardwareMoment() {
    hostOfThisMoment = _outer;
}

}  // namespace TVQ
