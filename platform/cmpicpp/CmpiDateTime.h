#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace CmpiCpp {

/// A point in time, counted from 1970 in UTC, or an interval.
struct CmpiDateTime {
    std::uint64_t microseconds = 0;
    bool interval = false;

    std::time_t getTimeT() const;

    /// "yyyymmddhhmmss.mmmmmm+000", or "ddddddddhhmmss.mmmmmm:000" for an interval.
    std::string str() const;

    bool operator==(const CmpiDateTime&) const = default;
};

/// `seconds` is brought into what a datetime can hold: 1970 to 9999.
CmpiDateTime makeCmpiDateTime(std::time_t seconds, bool interval = false);

/// Nothing when the text is no CIM datetime, or one before 1970.
std::optional<CmpiDateTime> makeCmpiDateTime(std::string_view text);

CmpiDateTime makeCurrentDateTime();

}  // namespace CmpiCpp
