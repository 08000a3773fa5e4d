#include "platform/logger/Logger.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

std::atomic<Logger::Level> threshold{Logger::Level::Warn};
std::atomic<const char*> libraryName{nullptr};

bool enabled(Logger::Level level) noexcept {
    return level >= threshold.load(std::memory_order_relaxed);
}

struct LevelText {
    const char* name;
    char journalPriority;  // as syslog numbers them
};

constexpr LevelText textOf(Logger::Level level) noexcept {
    switch (level) {
        case Logger::Level::Info:
            return {"info", '6'};
        case Logger::Level::Warn:
            return {"warn", '4'};
        case Logger::Level::Error:
            break;
    }
    return {"error", '3'};
}

/// The journal names the stream it reads in JOURNAL_STREAM, as "device:inode". Asked at each line, since standard error
/// may be pointed elsewhere at any time.
bool standardErrorIsTheJournal() noexcept {
    const char* stream = std::getenv("JOURNAL_STREAM");
    struct stat status {};
    if (stream == nullptr || fstat(STDERR_FILENO, &status) != 0) {
        return false;
    }
    const char* end = stream + std::strlen(stream);
    unsigned long long device = 0;
    unsigned long long inode = 0;
    const auto [afterDevice, deviceError] = std::from_chars(stream, end, device);
    if (deviceError != std::errc() || afterDevice == end || *afterDevice != ':') {
        return false;
    }
    const auto [afterInode, inodeError] = std::from_chars(afterDevice + 1, end, inode);
    return inodeError == std::errc() && afterInode == end && device == status.st_dev && inode == status.st_ino;
}

/// "2026-12-30T07:07:21.673Z ", or "<3>" for the journal.
struct LinePrefix {
    char text[32] = {};

    explicit LinePrefix(char journalPriority) noexcept {
        if (standardErrorIsTheJournal()) {
            std::snprintf(text, sizeof text, "<%c>", journalPriority);
            return;
        }
        timespec now{};
        std::tm utc{};
        clock_gettime(CLOCK_REALTIME, &now);
        gmtime_r(&now.tv_sec, &utc);
        const auto length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
        std::snprintf(text + length, sizeof text - length, ".%03ldZ ", now.tv_nsec / 1'000'000);
    }
};

[[gnu::format(printf, 3, 0)]] void writeLine(Logger::Level level, const std::string& source, const char* format,
                                             va_list arguments) noexcept {
    char* text = nullptr;
    int length = vasprintf(&text, format, arguments);
    if (length < 0) {
        return;
    }
    if (length > 0 && text[length - 1] == '\n') {
        --length;
    }
    const auto levelText = textOf(level);
    // One call, so that the lines of two threads do not mix.
    std::fprintf(stderr, "%s[%ld] [%s] %s: %.*s\n", LinePrefix(levelText.journalPriority).text,
                 static_cast<long>(getpid()), levelText.name, source.c_str(), length, text);
    std::free(text);
}

}  // namespace

Logger::Logger(const Logger& parent, std::string_view name) {
    _source.reserve(parent._source.size() + 1 + name.size());
    appendLogSource(parent._source);
    appendLogSource(":");
    appendLogSource(name);
}

Logger Logger::ofLibrary(std::string_view name) {
    if (const char* library = libraryName.load(std::memory_order_relaxed)) {
        return {Logger(library), name};
    }
    return Logger(std::string(name));
}

void Logger::nameLibrary(const char* name) noexcept {
    libraryName.store(name, std::memory_order_relaxed);
}

void Logger::info(const char* format, ...) const noexcept {
    if (enabled(Level::Info)) {
        va_list arguments;
        va_start(arguments, format);
        writeLine(Level::Info, _source, format, arguments);
        va_end(arguments);
    }
}

void Logger::warn(const char* format, ...) const noexcept {
    if (enabled(Level::Warn)) {
        va_list arguments;
        va_start(arguments, format);
        writeLine(Level::Warn, _source, format, arguments);
        va_end(arguments);
    }
}

void Logger::error(const char* format, ...) const noexcept {
    va_list arguments;
    va_start(arguments, format);
    writeLine(Level::Error, _source, format, arguments);
    va_end(arguments);
}

void Logger::setLevel(Level level) noexcept {
    threshold.store(level, std::memory_order_relaxed);
}

bool Logger::infoEnabled() noexcept {
    return enabled(Level::Info);
}
