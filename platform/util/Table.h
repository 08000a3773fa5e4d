#pragma once

#include <cstddef>
#include <optional>

namespace TVQ {

/// One row of a constant mapping.
template <class Key, class Value>
struct Row {
    Key key;
    Value value;
};

/// The value of the first row whose key equals `key`. An empty `std::optional` equals no key.
template <class Key, class Value, std::size_t Size, class Sought>
constexpr std::optional<Value> lookUp(const Row<Key, Value> (&rows)[Size], const Sought& key) {
    for (const auto& row : rows) {
        if (row.key == key) {
            return row.value;
        }
    }
    return std::nullopt;
}

}  // namespace TVQ
