#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// One SNMP variable binding, laid out as the management processor takes it. Whatever is unused is zero.
struct varbind {
    enum class Type : std::uint32_t { Integer = 2, OctetString = 4 };  // the ASN.1 tags

    Type type{};
    std::uint32_t oidLength = 0;
    std::uint32_t valueLength = 0;  // without a text's terminator
    std::array<std::uint32_t, 24> oid{};
    std::array<char, 48> value{};  // an integer in host byte order, or a text and its terminator
};
static_assert(sizeof(varbind) == 156);

namespace TVQ {

/// The components in decimal, joined by dots.
std::string oidToStr(std::span<const std::uint32_t> oid);

/// The management processor's gateway to SNMP.
class MPMRASMIF {
public:
    /// False when the management processor did not take the trap.
    [[nodiscard]] static bool sentSnmpTrapPassThrough(unsigned trapId, const std::vector<varbind>& bindings);
};

}  // namespace TVQ
