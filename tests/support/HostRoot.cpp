/*
 * Gives a test a temporary directory as its root, which `TVQ_ROOT` names while the `HostRoot`
 * lives. The constructor saves the description there; a test that changes it later must call
 * `save` again. Reads and writes map fixed absolute paths into that directory, and the destructor
 * restores the variable and removes the tree.
 */
#include "tests/support/HostRoot.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/util/Text.h"

namespace TVQ::Testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRootVariable = "TVQ_ROOT";

fs::path makeTemporaryDirectory() {
    auto name = (fs::temp_directory_path() / "tvq-host-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    return name;
}

}  // namespace

Json exampleHost(std::string_view name) {
    const auto path = concat(TVQ_EXAMPLES, '/', name, ".json");
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return Json::parse(file);
}

// Empty text gives no values, but a blank or half-written line makes the parser throw.
std::vector<Json> parseJsonLines(const std::string& text) {
    std::vector<Json> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        values.push_back(Json::parse(line));
    }
    return values;
}

HostRoot::HostRoot(Json initial) : description(std::move(initial)), _directory(makeTemporaryDirectory()) {
    if (const char* former = std::getenv(kRootVariable)) {
        _formerRoot = former;
    }
    setenv(kRootVariable, _directory.c_str(), 1);
    save();
}

// Roots that overlap must end in reverse order, as each restores the value it found.
HostRoot::~HostRoot() {
    if (_formerRoot) {
        setenv(kRootVariable, _formerRoot->c_str(), 1);
    } else {
        unsetenv(kRootVariable);
    }
    std::error_code ignored;
    fs::remove_all(_directory, ignored);
}

void HostRoot::save() const {
    write(kDescriptionFile, description.dump());
}

// Joining an absolute path would replace `_directory`, hence the relative part.
fs::path HostRoot::path(const fs::path& fixedPath) const {
    return _directory / fixedPath.relative_path();
}

// The rename swaps in the complete file, so a process reading meanwhile finds the old content or
// the new, never a part.
void HostRoot::write(const fs::path& fixedPath, std::string_view content) const {
    const auto target = path(fixedPath);
    const auto draft = target.string() + ".new";
    fs::create_directories(target.parent_path());
    if (!(std::ofstream(draft, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("cannot write " + draft);
    }
    fs::rename(draft, target);
}

// A file that doesn't exist reads as empty.
std::string HostRoot::read(const fs::path& fixedPath) const {
    std::ostringstream content;
    content << std::ifstream(path(fixedPath), std::ios::binary).rdbuf();
    return content.str();
}

// Returns only what was appended since the last call; the log must not shrink, or `substr` throws.
std::vector<Json> HostRoot::takeHardwareEvents() {
    const auto fresh = read("/var/log/tvq/hardware.jsonl").substr(_eventBytesTaken);
    _eventBytesTaken += fresh.size();
    return parseJsonLines(fresh);
}

}  // namespace TVQ::Testing
