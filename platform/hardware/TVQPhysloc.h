#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hardware/Physloc.h"

namespace TVQ {

/// The steps that lead to a device, and the kind of each, as two parallel lists.
struct LocationInfo {
    static constexpr std::uint16_t kSlotKind = 3;

    std::vector<std::string> texts;
    std::vector<std::uint16_t> kinds;
};

/// The physical-location service.
class TVQPhysloc {
public:
    /// Calls nest: the service is open until each `init` has had its `close`.
    static void init();
    static void close();

    /// Keeps the service open for as long as it lives.
    class Session {
    public:
        Session() { init(); }
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session() { close(); }
    };

    /// Whether the platform is of the multi-blade family.
    static bool isStormwing();

    /// `BMC_physloc_NULL` when the place of that PCI function is not known.
    static physloc_t getPhyslocFromPCITuple(const pcidev_t& address);

    /// A readable text, such as "Slot 3".
    static std::string physlocToHWLocation(const physloc_t& location);

    /// `prefix`, ":" and a text that differs for every `index`, even when two devices report one location.
    static std::string physlocToUniqueID(const std::string& prefix, const physloc_t& location, int index);

    // Nothing when the lists cannot be made, as while the service is closed.
    static std::optional<LocationInfo> createLocationInfoVectors(const physloc_t& location);
    /// `locationText` is what `BMC_physloc_to_str` gives.
    static std::optional<LocationInfo> createLocationInfoVectors(const std::string& locationText);
};

}  // namespace TVQ
