#pragma once

#include <cstdlib>
#include <memory>

namespace TVQ {

struct Free {
    void operator()(void* memory) const { std::free(memory); }
};

template <class Record>
using Allocation = std::unique_ptr<Record, Free>;

/// Zeroed memory for a driver to fill, in a size that the driver chose; null when there is not that much.
template <class Record>
Allocation<Record> allocate(std::size_t bytes) {
    return Allocation<Record>(static_cast<Record*>(std::calloc(1, bytes)));
}

}  // namespace TVQ
