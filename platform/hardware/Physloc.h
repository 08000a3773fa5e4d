#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Where a device sits in the server.
struct physloc_t {
    enum class Type : std::uint8_t { External = 0, PciSlot = 5, Embedded = 8 };

    std::array<std::uint8_t, 8> bytes{};

    Type type() const { return static_cast<Type>(bytes[0] & 0x0fU); }
    unsigned slot() const { return bytes[2]; }

    bool operator==(const physloc_t&) const = default;
};

/// No location at all.
inline constexpr physloc_t BMC_physloc_NULL{};

/// The eight bytes in hexadecimal, joined by "-": 23 characters.
std::string BMC_physloc_to_str(const physloc_t& location);

struct pcidev_t {
    int segment;
    int bus;
    int device;
    int function;

    bool operator==(const pcidev_t&) const = default;
};

inline constexpr int kPCIFunctionsPerDevice = 8;
