#pragma once

#include <string>
#include <string_view>

/// Writes printf-style lines to standard error, each under the logger's source, with the time in UTC and the process:
/// "2026-12-30T07:07:21.673Z [9214] [error] TVQVelora:HostDescription: text". Where standard error is the journal's
/// stream, a line begins with the journal's priority instead of the time, which the journal keeps itself:
/// "<3>[9214] [error] ...". A call below the level formats nothing; ask `infoEnabled` first where even the arguments
/// are costly.
class Logger {
public:
    enum class Level { Info, Warn, Error };

    Logger() = default;
    explicit Logger(std::string source) : _source(std::move(source)) {}

    /// A copy whose source has ":" and `name` appended.
    Logger(const Logger& parent, std::string_view name);

    /// A logger for code that no caller hands a logger, such as the host description's: its source is the name of
    /// the library that this logger is built into, ":" and `name`; just `name` while the library has none.
    static Logger ofLibrary(std::string_view name);

    /// Names the library for `ofLibrary`. The name must last as long as the library.
    static void nameLibrary(const char* name) noexcept;

    void appendLogSource(std::string_view text) { _source += text; }

    [[gnu::format(printf, 2, 3)]] void info(const char* format, ...) const noexcept;
    [[gnu::format(printf, 2, 3)]] void warn(const char* format, ...) const noexcept;
    [[gnu::format(printf, 2, 3)]] void error(const char* format, ...) const noexcept;

    /// The level holds for every logger of the library; it starts as `Warn`.
    static void setLevel(Level level) noexcept;
    static bool infoEnabled() noexcept;

private:
    std::string _source;
};
