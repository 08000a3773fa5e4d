/*
 * Provides a hash map whose keys are names compared without regard to case. NameHash and NameEqual
 * must fold case alike, or equal names would land in different buckets. Both are transparent, so a
 * lookup by string_view makes no temporary string.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/cmpicpp/CmpiName.h"

namespace TVQ {

struct NameHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view name) const {
        std::size_t hash = 0;
        for (const char letter : name) {
            // "ab" and "AB" both give 97 * 131 + 98 = 12805.
            hash = hash * 131 + static_cast<unsigned char>(CmpiCpp::toLower(letter));
        }
        return hash;
    }
};

struct NameEqual {
    using is_transparent = void;

    bool operator()(std::string_view left, std::string_view right) const { return CmpiCpp::equalNames(left, right); }
};

/// Keyed by a CIM name, in any case.
template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, NameEqual>;

/// Null when there is no such name.
template <class Value>
const Value* findName(const NameMap<Value>& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace TVQ
