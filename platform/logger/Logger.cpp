#include "platform/logger/Logger.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<Logger::Level> threshold{Logger::Level::Warn};

bool enabled(Logger::Level level) noexcept {
    return level >= threshold.load(std::memory_order_relaxed);
}

[[gnu::format(printf, 3, 0)]] void writeLine(const char* level, const std::string& source, const char* format,
                                             va_list arguments) noexcept {
    char* text = nullptr;
    int length = vasprintf(&text, format, arguments);
    if (length < 0) {
        return;
    }
    if (length > 0 && text[length - 1] == '\n') {
        --length;
    }
    // One call, so that the lines of two threads do not mix.
    std::fprintf(stderr, "[%s] %s: %.*s\n", level, source.c_str(), length, text);
    std::free(text);
}

}  // namespace

Logger::Logger(const Logger& parent, std::string_view name) {
    _source.reserve(parent._source.size() + 1 + name.size());
    appendLogSource(parent._source);
    appendLogSource(":");
    appendLogSource(name);
}

void Logger::info(const char* format, ...) const noexcept {
    if (enabled(Level::Info)) {
        va_list arguments;
        va_start(arguments, format);
        writeLine("info", _source, format, arguments);
        va_end(arguments);
    }
}

void Logger::warn(const char* format, ...) const noexcept {
    if (enabled(Level::Warn)) {
        va_list arguments;
        va_start(arguments, format);
        writeLine("warn", _source, format, arguments);
        va_end(arguments);
    }
}

void Logger::error(const char* format, ...) const noexcept {
    va_list arguments;
    va_start(arguments, format);
    writeLine("error", _source, format, arguments);
    va_end(arguments);
}

void Logger::setLevel(Level level) noexcept {
    threshold.store(level, std::memory_order_relaxed);
}

bool Logger::infoEnabled() noexcept {
    return enabled(Level::Info);
}
