#pragma once

#include <optional>

namespace TVQ {

/// A getter of a device record, declared as a member: callers call it (`disk.getBay()`), tables name it
/// (`&VeloraPhysicalDisk::getBay`), and the host description's reader fills it. Unfilled it gives 0, false or empty.
template <class T>
struct Getter {
    T value{};

    const T& operator()() const { return value; }
    bool operator==(const Getter&) const = default;
};

/// A getter that can fail, as an unfilled one does.
template <class T>
using FallibleGetter = Getter<std::optional<T>>;

}  // namespace TVQ
