#pragma once

#include <cstdint>

#include "platform/util/Text.h"

namespace TVQ {

/// Whether an enclosure is inside the server. The numbers are those of its `Location` property.
enum class Attachment : std::uint16_t { Unknown = 0, Internal = 1, External = 2 };

/// Tells it by the letters of the port names in `text`, as in "1I" and "2E".
constexpr Attachment attachmentOf(std::string_view text) {
    if (contains(text, "I")) {
        return Attachment::Internal;
    }
    return contains(text, "E") || contains(text, "X") ? Attachment::External : Attachment::Unknown;
}

}  // namespace TVQ
