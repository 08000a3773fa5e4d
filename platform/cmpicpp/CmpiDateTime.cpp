/*
 * Converts between CIM's datetime text, seconds and a count of microseconds. Parsing first proves
 * the shape of the text, so that the fixed offsets and `std::stoi` after it meet only digits, and
 * then looks at the ranges. A point in time is brought to UTC on the way in, and `str` writes it
 * with the offset +000.
 */
#include "platform/cmpicpp/CmpiDateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace CmpiCpp {
namespace {

namespace chrono = std::chrono;

constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::time_t kLastSecondOfYear9999 = 253'402'300'799;

bool hasDateTimeShape(std::string_view text) {
    constexpr std::string_view kShape = "00000000000000.000000+000";
    // Unequal lengths fail too, so an accepted text has exactly 25 characters and its sign at
    // position 21.
    return std::ranges::equal(text, kShape, [](char found, char shape) {
        if (shape == '0') {
            return found >= '0' && found <= '9';
        }
        return found == shape || (shape == '+' && (found == '-' || found == ':'));
    });
}

}  // namespace

std::time_t CmpiDateTime::getTimeT() const {
    return static_cast<std::time_t>(microseconds / kMicrosecondsPerSecond);
}

std::string CmpiDateTime::str() const {
    const chrono::seconds seconds(getTimeT());
    const auto days = chrono::floor<chrono::days>(seconds);
    const chrono::hh_mm_ss time(seconds - days);
    const chrono::year_month_day date{chrono::sys_days(days)};
    // 2024-03-01 becomes 2024 * 10000 + 3 * 100 + 1 = 20240301; an interval of 90061 seconds gives
    // 1 day and the time 01:01:01.
    const long dayDigits = interval
                               ? days.count()
                               : static_cast<int>(date.year()) * 10000L + static_cast<unsigned>(date.month()) * 100L +
                                     static_cast<unsigned>(date.day());
    char text[128];
    std::snprintf(text, sizeof text, "%08ld%02ld%02ld%02ld.%06lu%c000", dayDigits, time.hours().count(),
                  time.minutes().count(), time.seconds().count(), microseconds % kMicrosecondsPerSecond,
                  interval ? ':' : '+');
    return text;
}

CmpiDateTime makeCmpiDateTime(std::time_t seconds, bool interval) {
    // The upper bound keeps the year at four digits, which the fixed width of `str` relies on.
    const auto clamped = std::clamp<std::time_t>(seconds, 0, kLastSecondOfYear9999);
    return {static_cast<std::uint64_t>(clamped) * kMicrosecondsPerSecond, interval};
}

std::optional<CmpiDateTime> makeCmpiDateTime(std::string_view text) {
    if (!hasDateTimeShape(text)) {
        return std::nullopt;
    }
    const auto field = [text](std::size_t start, std::size_t length) {
        return std::stoi(std::string(text.substr(start, length)));
    };
    // Second 60, a leap second, passes and counts as the first of the next minute.
    if (field(8, 2) > 23 || field(10, 2) > 59 || field(12, 2) > 60) {
        return std::nullopt;
    }
    auto time = chrono::hours(field(8, 2)) + chrono::minutes(field(10, 2)) + chrono::seconds(field(12, 2)) +
                chrono::microseconds(field(15, 6));
    const char sign = text[21];
    if (sign == ':') {
        time += chrono::days(field(0, 8));
    } else {
        const auto date = chrono::year(field(0, 4)) / field(4, 2) / field(6, 2);
        if (!date.ok()) {
            return std::nullopt;
        }
        // Noon at +060 is 11:00 in UTC, so the offset is subtracted.
        const chrono::minutes aheadOfUtc(sign == '+' ? field(22, 3) : -field(22, 3));
        time += chrono::sys_days(date).time_since_epoch() - aheadOfUtc;
    }
    // Midnight of 1970-01-01 at +060 comes out at minus one hour, which the unsigned field could
    // not hold.
    if (time.count() < 0) {
        return std::nullopt;
    }
    return CmpiDateTime{static_cast<std::uint64_t>(time.count()), sign == ':'};
}

CmpiDateTime makeCurrentDateTime() {
    const auto now = chrono::floor<chrono::microseconds>(chrono::system_clock::now().time_since_epoch());
    return {static_cast<std::uint64_t>(now.count()), false};
}

}  // namespace CmpiCpp
