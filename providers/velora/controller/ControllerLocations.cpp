/*
 * Describes where a controller sits, once for its array system and once for its array controller.
 * Both classes read the location from the current snapshot, share the same `Name` key and split
 * the location into steps, a list of texts with a parallel list of kinds. They differ in the
 * position key and in what they split: the location record for the first, its text for the second.
 */
#include "providers/velora/controller/ControllerLocations.h"

#include "platform/hardware/TVQPhysloc.h"
#include "providers/common/Properties.h"
#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

using CmpiCpp::makeCmpiArray;

// What `ElementLocationTagDesc` says of the tag.
constexpr std::uint16_t kNullLocationTag = 3;
constexpr std::uint16_t kHardwareLocationTag = 23;

void addNameAndTag(CmpiInstance& instance, const std::string& name, const physloc_t& location, std::uint16_t tagKind) {
    addTexts(instance, {"Caption", "Description", "ElementName"}, name);
    instance.addProperty("ElementLocationTag", TVQPhysloc::physlocToHWLocation(location));
    instance.addProperty("ElementLocationTagDesc", tagKind);
}

bool isPciSlot(const physloc_t& location) {
    return location.type() == physloc_t::Type::PciSlot;
}

}  // namespace

CmpiObjectPath TVQ_VXArraySystemLocation::getPath() const {
    const auto location = physlocOf(snapshot());
    // In a PCI slot the position is the slot number, elsewhere the controller number: slot 3 gives
    // "3", and controller 0 outside a slot gives "0".
    return makePath({
        {"Name", getControllerLocationID(snapshot(), getControllerIndex())},
        {"PhysicalPosition", isPciSlot(location) ? concat(location.slot()) : concat(getControllerIndex())},
    });
}

CmpiInstance TVQ_VXArraySystemLocation::getInstance() const {
    const auto location = physlocOf(snapshot());
    auto instance = instanceWithKeys();
    addNameAndTag(instance, getControllerElementNamePrefix(snapshot()), location,
                  isPhyslocNull(location) ? kNullLocationTag : kHardwareLocationTag);

    auto steps = TVQPhysloc::createLocationInfoVectors(location);
    if (!steps) {
        fail("lengths do not match for indexed arrays locationInfo and LocationInfoDesc.",
             "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.");
    }
    // The first step is always shown as a slot: slot 0 for a controller that sits in none.
    if (!steps->texts.empty()) {
        // The check above guards `front()`, which is undefined on an empty vector. A PCI slot
        // keeps its text, while any other place gets the text "0" in its first step; later steps
        // stay as they are.
        steps->kinds.front() = LocationInfo::kSlotKind;
        if (!isPciSlot(location)) {
            steps->texts.front() = std::string(1, '0');  // not a literal: GCC 12 warns falsely of an overlap
        }
    }
    instance.addProperty("LocationInfoDesc", makeCmpiArray(steps->kinds));
    instance.addProperty("LocationInformation", makeCmpiArray(steps->texts));
    return instance;
}

CmpiObjectPath TVQ_VXArrayControllerLocation::getPath() const {
    const auto& data = snapshot();
    if (!data.getPhysloc()) {
        _logger.info("MRA function call 'getPhysloc' returned as unknown location");
    }
    return makePath({
        {"Name", getControllerLocationID(data, getControllerIndex())},
        {"PhysicalPosition", BMC_physloc_to_str(physlocOf(data))},
    });
}

CmpiInstance TVQ_VXArrayControllerLocation::getInstance() const {
    const auto& data = snapshot();
    const auto location = physlocOf(data);
    // Without a location the name is the fixed text with the hardware location string joined
    // directly to it, no separator between.
    const auto name = data.getPhysloc() ? getControllerElementNamePrefix(data)
                                        : "Velora in Slot Unknown" + TVQPhysloc::physlocToHWLocation(location);
    auto instance = instanceWithKeys();
    addNameAndTag(instance, name, location, kHardwareLocationTag);

    // Splits the same text that `getPath` uses as `PhysicalPosition`; unlike in the array system's
    // location, the first step is not rewritten.
    const auto steps = TVQPhysloc::createLocationInfoVectors(BMC_physloc_to_str(location));
    if (!steps) {
        fail("lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.",
             "lengths do not match for index arrays LocationInfo and LocationInfoDesc.");
    }
    instance.addProperty("LocationInformation", makeCmpiArray(steps->texts));
    instance.addProperty("LocationInfoDesc", makeCmpiArray(steps->kinds));
    return instance;
}

}  // namespace TVQ
