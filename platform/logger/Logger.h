#pragma once

#include <string>
#include <string_view>

/// Writes printf-style lines to standard error, each under the logger's source. A call below the level formats
/// nothing; ask `infoEnabled` first where even the arguments are costly.
class Logger {
public:
    enum class Level { Info, Warn, Error };

    Logger() = default;
    explicit Logger(std::string source) : _source(std::move(source)) {}

    /// A copy whose source has ":" and `name` appended.
    Logger(const Logger& parent, std::string_view name);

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
