/*
 * Stores CIM names and compares them without regard to case. `equalNames` and `compareNames` both
 * fold letters through `toLower`, so equality and order agree, which the sorting of keys in
 * `CmpiObjectPath::canonical` builds on.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <string>
#include <string_view>

namespace CmpiCpp {

// Folds A to Z only, whatever the locale; the bytes of other characters stay as they are.
constexpr char toLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

constexpr bool equalNames(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char a, char b) { return toLower(a) == toLower(b); });
}

// The order is weak because `Name` and `NAME` are equivalent yet not the same text.
constexpr std::weak_ordering compareNames(std::string_view left, std::string_view right) {
    return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(),
                                                  [](char a, char b) { return toLower(a) <=> toLower(b); });
}

/// The name of a class, property, role, method or namespace. It keeps its case, and comparing ignores it.
class CmpiName {
public:
    CmpiName() = default;
    CmpiName(const char* text) : _text(text != nullptr ? text : "") {}
    CmpiName(std::string text) : _text(std::move(text)) {}

    const std::string& str() const { return _text; }
    const char* c_str() const { return _text.c_str(); }
    bool empty() const { return _text.empty(); }

    // `other` must not be null, unlike the pointer given to the constructor.
    bool operator==(const char* other) const { return equalNames(_text, other); }
    bool operator==(const CmpiName& other) const { return equalNames(_text, other._text); }
    std::weak_ordering operator<=>(const CmpiName& other) const { return compareNames(_text, other._text); }

private:
    std::string _text;
};

}  // namespace CmpiCpp
