/*
 * Assembles texts by appending to one local string, and searches or trims them as views without
 * copying.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace TVQ {

/// The texts, and the integers in decimal, run together.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        // `char` is an integral type as well; without the exclusion, concat(':') would give "58"
        // and not ":".
        if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

/// The text of each item, with `separator` between them.
template <class Items, class TextOf>
std::string join(const Items& items, std::string_view separator, TextOf textOf) {
    std::string text;
    std::string_view gap;
    for (const auto& item : items) {
        // `gap` is still empty at the first item, so the separator never leads the text.
        text.append(gap).append(textOf(item));
        gap = separator;
    }
    return text;
}

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// The result points into `text` and must not outlive it.
constexpr std::string_view trim(std::string_view text, std::string_view blanks = kWhiteSpace) {
    const auto first = text.find_first_not_of(blanks);
    // A text of blanks alone has no first position, and `substr` would throw for it.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace TVQ
