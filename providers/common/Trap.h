#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/hardware/MPMRASMIF.h"

namespace TVQ {

using Oid = std::vector<std::uint32_t>;

/// 1.3.6.1.4.1, the enterprise number of the settings, and then `components`.
Oid enterpriseOid(std::initializer_list<int> components);

/// One value of a trap. The alert repeats it in a property: a text as a string, a number of either width as a sint32.
struct Binding {
    const char* property;
    Oid oid;
    std::variant<std::int32_t, std::uint16_t, std::string> value;

    /// A text is cut to the 47 bytes that fit.
    varbind toVarbind() const;
};

/// The condition that a trap reports.
enum class TrapFlags : std::int32_t { Ok = 8, Degraded = 12, Failed = 16 };

// The two bindings that every trap has.
Binding trapFlagsBinding(TrapFlags flags);
Binding sysNameBinding();

struct Trap {
    int number;
    std::vector<Binding> bindings;
};

}  // namespace TVQ
