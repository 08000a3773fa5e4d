/*
 * Points descriptor 2 at an in-memory file and hands back what was written there. The constructor
 * keeps a copy of the former descriptor, both takes read on from the shared offset `_taken`, and
 * the destructor puts the copy back. Sanitizer reports go to the copy meanwhile.
 */
#include "tests/support/LogCapture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <system_error>

// Null unless a sanitizer is linked in.
extern "C" [[gnu::weak]] void __sanitizer_set_report_fd(void* descriptor);

namespace TVQ::Testing {
namespace {

/// A report ends the process, so one that was captured would never be seen.
void reportSanitizerFindingsTo(std::intptr_t descriptor) {
    if (__sanitizer_set_report_fd != nullptr) {
        __sanitizer_set_report_fd(reinterpret_cast<void*>(descriptor));
    }
}

/// The length of the "2026-12-30T07:07:21.673Z [9214] " that begins a line, or 0.
std::size_t timeAndProcessLength(std::string_view line) {
    // A `d` stands for a digit, any other character for itself. The form is 26 long, so with
    // process 9214 the digits end at 30 and the result is 32.
    constexpr std::string_view kTimeForm = "dddd-dd-ddTdd:dd:dd.dddZ [";
    if (line.size() < kTimeForm.size()) {
        return 0;
    }
    for (std::size_t position = 0; position < kTimeForm.size(); ++position) {
        const bool digit = std::isdigit(static_cast<unsigned char>(line[position])) != 0;
        if (kTimeForm[position] == 'd' ? !digit : line[position] != kTimeForm[position]) {
            return 0;
        }
    }
    const auto digits = line.find_first_not_of("0123456789", kTimeForm.size());
    // Refuses `[]`, which has no digits, and a line that ends within the number.
    const bool closed =
        digits != kTimeForm.size() && digits != std::string_view::npos && line.substr(digits, 2) == "] ";
    return closed ? digits + 2 : 0;
}

}  // namespace

LogCapture::LogCapture() : _file(memfd_create("log", MFD_CLOEXEC)), _standardError(dup(STDERR_FILENO)) {
    // Appending keeps the lines of two threads from overwriting each other.
    if (_file < 0 || _standardError < 0 || fcntl(_file, F_SETFL, O_APPEND) < 0 || dup2(_file, STDERR_FILENO) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot capture standard error");
    }
    reportSanitizerFindingsTo(_standardError);
}

LogCapture::~LogCapture() {
    // Descriptor 2 goes back before the copy is closed, as dup2 needs the copy open.
    dup2(_standardError, STDERR_FILENO);
    reportSanitizerFindingsTo(STDERR_FILENO);
    close(_standardError);
    close(_file);
}

std::vector<std::string> LogCapture::take() {
    auto lines = takeAsWritten();
    for (auto& line : lines) {
        line.erase(0, timeAndProcessLength(line));
    }
    return lines;
}

std::vector<std::string> LogCapture::takeAsWritten() {
    std::stringstream text;
    std::array<char, 4096> block{};
    // pread leaves the file offset alone, and `_taken` moves on by what was read, so a later take
    // begins where this one stopped.
    for (ssize_t size = 0; (size = pread(_file, block.data(), block.size(), _taken)) > 0; _taken += size) {
        text.write(block.data(), size);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace TVQ::Testing
