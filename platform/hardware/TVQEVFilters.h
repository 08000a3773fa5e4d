// The event-interval configuration: a file that holds a number of days. A result of type int is 0 or an errno value.
#pragma once

#include <cstdint>
#include <optional>

namespace TVQ::TVQEVFilters {

inline constexpr const char* kConfigurationFile = "/tmp/TVQ.EVConf";

/// What one reading of the file gave: the result of `getTimeIntervalEV`, and the days where that is 0.
struct Interval {
    int result = 0;
    std::uint8_t days = 0;

    bool operator==(const Interval&) const = default;
};

int init();
/// Forgets which versions of the file were seen and told.
void close();

// A refused file counts as none, whatever it holds, and is logged once until another version lies there: a link, what
// is not a regular file, a file of another user than this process's, and one that its group or others may write.

/// Once for each new version of the file, whatever it holds: what that version holds, read through the descriptor that
/// told the version.
std::optional<Interval> takeNewVersion();

/// Fails, and leaves `days` alone, unless the file holds one number from 0 to 255, with or without blanks around it:
/// with ENOENT where there is none, else with EINVAL, or the errno of opening it.
int getTimeIntervalEV(std::uint8_t& days);

}  // namespace TVQ::TVQEVFilters
