#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TVQ::Testing {

using Json = nlohmann::json;

/// The host description examples/`name`.json.
Json exampleHost(std::string_view name = "host");

/// One value a line.
std::vector<Json> parseJsonLines(const std::string& text);

/// A temporary directory that TVQ_ROOT names for as long as this lives.
class HostRoot {
public:
    /// Saves the description.
    explicit HostRoot(Json initial = exampleHost());
    HostRoot(const HostRoot&) = delete;
    HostRoot& operator=(const HostRoot&) = delete;
    ~HostRoot();

    /// Edit it, then `save`.
    Json description;

    /// Replaces the description's file in one step, which is the hardware changing.
    void save() const;

    const std::filesystem::path& directory() const { return _directory; }
    /// Where a fixed path such as "/opt/tvq/niclist.txt" lies under this root.
    std::filesystem::path path(const std::filesystem::path& fixedPath) const;
    /// Replaces a file in one step, making its directories.
    void write(const std::filesystem::path& fixedPath, std::string_view content) const;
    /// Empty when there is no such file.
    std::string read(const std::filesystem::path& fixedPath) const;

    /// What was sent to the hardware since the last take: traps and identify requests.
    std::vector<Json> takeHardwareEvents();

    static constexpr const char* kDescriptionFile = "/etc/cim/host.json";

private:
    std::filesystem::path _directory;
    std::optional<std::string> _formerRoot;
    std::size_t _eventBytesTaken = 0;
};

}  // namespace TVQ::Testing
