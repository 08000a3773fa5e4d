#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

#include "platform/logger/Logger.h"

namespace TVQ {

/// Knows when the alert that recurs every so many days is due.
class IntervalAlert {
public:
    explicit IntervalAlert(const Logger& logger) : _logger(logger) {}

    /// Starts afresh, so that the next check sends at once. 0 switches the alert off.
    void setDays(std::uint8_t days);

    /// Calls `send` when the interval has passed, or when the clock was set back to before the last alert.
    void sendIfDue(std::time_t now, const std::function<void()>& send);

private:
    const Logger& _logger;
    std::uint8_t _EVval = 0;
    std::optional<std::time_t> _evLastSentTime;
};

}  // namespace TVQ
