// The fixed-size fields of the records that drivers fill.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/util/Text.h"

namespace TVQ {

/// The text in a field: up to its NUL or the end of the field, whichever comes first.
constexpr std::string_view fieldText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

/// Stores as much of `text` as leaves room for a NUL, and zeroes the rest of the field.
constexpr void setFieldText(std::span<char> field, std::string_view text) {
    std::ranges::fill(field, '\0');
    std::ranges::copy(text.substr(0, field.size() - 1), field.begin());
}

/// Each byte as two upper-case hexadecimal digits, with `separator` between them.
inline std::string hexPairs(std::span<const std::uint8_t> bytes, std::string_view separator = {}) {
    return join(bytes, separator, [](unsigned byte) {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        return std::string{kDigits[byte / 16], kDigits[byte % 16]};
    });
}

}  // namespace TVQ
