/*
 * Sorts a controller's existing objects by the device they stand for, so that new objects can be
 * joined to them. takeInventory walks the collection once: elements whose device is still in the
 * accepted snapshot go to addElement, and placements are entered as unclaimed. Claims made later
 * set entries to null, and unclaimed() then returns what is left. The maps are keyed by the
 * address of a snapshot record, so a lookup needs the snapshot's own record, not an equal copy.
 */
#include "providers/velora/core/Inventory.h"

#include <algorithm>

namespace TVQ {
namespace {

// A placement class that is missing here would not be entered as existing, so a claim for it would
// come out as new and a second association would be made.
constexpr std::string_view kPlacementClasses[] = {
    TVQ_VXDriveCageDiskPhysicalPackage::kClassName,    TVQ_VXStoragePoolStorageExtent::kClassName,
    TVQ_VXStorageExtentStorageVolume::kClassName,      TVQ_VXStorageRedundancySetStorageExtent::kClassName,
    TVQ_VXSpareExtentStorageRedundancySet::kClassName, TVQ_VXSpareExtentStorageExtent::kClassName,
};

// An element's device in the accepted snapshot; null when it is gone.

const VeloraEnclosure* deviceOf(const DeviceElement<VeloraEnclosure>& element) {
    return findEnclosureInVector(element.getIdentity(), element.getController().getLastAllEnclosures());
}

const VeloraPhysicalDisk* deviceOf(const DeviceElement<VeloraPhysicalDisk>& element) {
    return findPhysicalDiskInVector(element.getIdentity(), element.getController().getLastAllPhysicalDisks());
}

const VeloraLogicalDisk* deviceOf(const DeviceElement<VeloraLogicalDisk>& element) {
    return findLogicalDiskInVector(element.getIdentity(), element.getController().getLastLogicalDisks());
}

template <class Record>
bool isOfGoneDevice(const ControllerElement& element) {
    // The cast gives null for an element of another kind of device, or of none, and such an
    // element does not count as gone.
    const auto* ofDevice = dynamic_cast<const DeviceElement<Record>*>(&element);
    return ofDevice != nullptr && deviceOf(*ofDevice) == nullptr;
}

/// Comparing the name first spares nearly every object a search of its bases.
template <class Element>
const Element* exactly(const ControllerElement& element) {
    const bool named = std::string_view(element.getClassName()) == Element::kClassName;
    return named ? dynamic_cast<const Element*>(&element) : nullptr;
}

// The device must still be in the snapshot, or objects would gather under a null key. The first
// object of a drive makes its entry and the others fill it in, so their order in the collection
// does not matter.
void addElement(Inventory& inventory, const ControllerElement& element) {
    if (const auto* cage = exactly<TVQ_VXDriveCage>(element)) {
        inventory.driveCagePaths.emplace(cage->getEnclosureBoxNumber(), cage);
    } else if (const auto* drive = exactly<TVQ_VXDiskDrive>(element)) {
        inventory.disks[deviceOf(*drive)].drive = drive;
    } else if (const auto* extent = exactly<TVQ_VXStorageExtent>(element)) {
        inventory.disks[deviceOf(*extent)].extent = extent;
    } else if (const auto* package = exactly<TVQ_VXDiskPhysicalPackage>(element)) {
        inventory.disks[deviceOf(*package)].package = package;
    } else if (const auto* endpoint = exactly<TVQ_VXTSASSCSIProtocolEndpoint>(element)) {
        inventory.disks[deviceOf(*endpoint)].targetEndpoints.push_back(endpoint);
    } else if (const auto* volume = exactly<TVQ_VXStorageVolume>(element)) {
        inventory.volumes[deviceOf(*volume)].volume = volume;
    } else if (const auto* set = exactly<TVQ_VXStorageRedundancySet>(element)) {
        inventory.volumes[deviceOf(*set)].redundancySet = set;
    }
}

bool isPlacement(const CmpiManagedInstance& object) {
    return std::ranges::find(kPlacementClasses, object.getClassName()) != std::end(kPlacementClasses);
}

}  // namespace

void Placements::addExisting(const CmpiManagedInstance& placement) {
    const auto ends = placement.getEnds();
    // The ends must be in the same order that claim() derives from kKeyOrder, or the same
    // placement would get two keys. The stored address marks the entry as unclaimed.
    _entries.try_emplace({ends[0].object, ends[1].object, placement.getClassName()}, &placement);
}

// Meaningful only after all claims are made. With three existing placements, two of them claimed,
// and one new claim, there are four entries, three of them null, and one is returned.
std::vector<const CmpiManagedInstance*> Placements::unclaimed() const {
    std::vector<const CmpiManagedInstance*> stale;
    for (const auto& [key, placement] : _entries) {
        if (placement != nullptr) {
            stale.push_back(placement);
        }
    }
    return stale;
}

bool deviceIsGone(const ControllerElement& element) {
    return isOfGoneDevice<VeloraPhysicalDisk>(element) || isOfGoneDevice<VeloraLogicalDisk>(element) ||
           isOfGoneDevice<VeloraEnclosure>(element);
}

Inventory takeInventory(const ControllerObjects& owner, const CmpiManagedInstanceCollection& collection) {
    Inventory inventory;
    for (const auto& object : collection) {
        if (const auto* element = owner.own(*object); element != nullptr && !deviceIsGone(*element)) {
            addElement(inventory, *element);
        } else if (isPlacement(*object) && owner.own(*object->getEnds().front().object) != nullptr) {
            // A placement is entered even when the device at one of its ends is gone. Nothing can
            // claim it then, as that end is not in the inventory, so it turns up as stale.
            inventory.placements.addExisting(*object);
        }
    }
    return inventory;
}

}  // namespace TVQ
