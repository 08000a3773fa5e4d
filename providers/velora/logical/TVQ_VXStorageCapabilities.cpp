/*
 * Works out the best redundancy that the controller's data drives could give and publishes it as
 * default and bounds. The figures depend on the controller alone; the array ID affects only the
 * names, so the capabilities of both pools agree.
 */
#include "providers/velora/logical/TVQ_VXStorageCapabilities.h"

#include <algorithm>

#include "providers/velora/logical/Redundancy.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kStoragePoolElementType = 5;

// With controller number 2, slot 3 gives "in Slot 3", slot 0 "Embedded 2", a negative slot
// "External 2" and a missing one "UNKNOWN-2". Only a real slot identifies the controller without
// its number.
std::string slotName(std::optional<int> slot, int controllerNumber) {
    if (!slot) {
        return concat("UNKNOWN-", controllerNumber);
    }
    if (*slot > 0) {
        return concat("in Slot ", *slot);
    }
    return concat(*slot == 0 ? "Embedded " : "External ", controllerNumber);
}

/// Mirroring takes an even number of drives; surviving one failure takes two, and surviving two takes four.
Redundancy bestRedundancyOf(const VeloraPhysicalDisks& disks) {
    // Spares and unassigned drives do not count, so adding a spare leaves the result as it is.
    const auto dataDrives = std::ranges::count_if(
        disks, [](const VeloraPhysicalDisk& disk) { return disk.getConfiguration() == DiskConfiguration::Data; });
    // Three drives give one copy and 3 / 2 = 1 failure; six give two copies and 3 failures, cut to
    // 2.
    return {
        .data = static_cast<std::uint16_t>(dataDrives % 2 == 0 ? 2 : 1),
        .package = static_cast<std::uint16_t>(std::min<std::ptrdiff_t>(dataDrives / 2, 2)),
    };
}

/// The default is the most there can be.
void addDefaultAndBounds(CmpiInstance& instance, std::string_view name, std::uint16_t most, std::uint16_t least) {
    instance.addProperty(concat(name, "Default"), most);
    instance.addProperty(concat(name, "Max"), most);
    instance.addProperty(concat(name, "Min"), least);
}

}  // namespace

CmpiInstance TVQ_VXStorageCapabilities::getInstance() const {
    const auto slot = slotName(snapshot().getPCISlotNumber(), getControllerIndex());
    const auto best = bestRedundancyOf(getController().getLastAllPhysicalDisks());
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", concat("Velora ", slot, arrayNameSuffix()));
    instance.addProperty("ElementType", kStoragePoolElementType);
    addDefaultAndBounds(instance, "DeltaReservation", 0, 0);
    addDefaultAndBounds(instance, "DataRedundancy", best.data, 1);
    // Derived from the package redundancy, so the flag and the figures below cannot contradict
    // each other.
    instance.addProperty("NoSinglePointOfFailure", best.package > 0);
    instance.addProperty("NoSinglePointOfFailureDefault", best.package > 0);
    addDefaultAndBounds(instance, "PackageRedundancy", best.package, 0);
    return instance;
}

}  // namespace TVQ
