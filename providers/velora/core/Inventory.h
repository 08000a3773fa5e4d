#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/framework/CmpiManagedInstanceCollection.h"
#include "providers/velora/core/ControllerObjects.h"

namespace TVQ {

/// The objects of one physical drive that others are joined to.
struct DiskPath {
    const TVQ_VXDiskDrive* drive = nullptr;
    const TVQ_VXStorageExtent* extent = nullptr;
    const TVQ_VXDiskPhysicalPackage* package = nullptr;
    std::vector<const TVQ_VXTSASSCSIProtocolEndpoint*> targetEndpoints;  // those of lost paths too
};

/// The objects of one logical drive that others are joined to.
struct VolumeEntry {
    const TVQ_VXStorageVolume* volume = nullptr;
    const TVQ_VXStorageRedundancySet* redundancySet = nullptr;
};

/// A placement is an association that can come and go while both of its ends stay: a drive's place in a cage, a pool,
/// a volume or a redundancy set. Whoever works out the placements that the hardware calls for claims each; what is
/// left unclaimed is stale. So none is made twice, and none outlives its reason, whatever changed at once.
class Placements {
public:
    void addExisting(const CmpiManagedInstance& placement);

    /// True when the placement is yet to be made.
    template <class Placement>
    bool claim(const CmpiManagedInstance& first, const CmpiManagedInstance& second) {
        const bool inOrder = Placement::kKeyOrder == KeyOrder::FirstEndFirst;
        const auto [entry, isNew] =
            _entries.try_emplace({inOrder ? &first : &second, inOrder ? &second : &first, Placement::kClassName});
        entry->second = nullptr;
        return isNew;
    }

    std::vector<const CmpiManagedInstance*> unclaimed() const;

private:
    /// The ends in key order, and the class.
    using Key = std::tuple<const CmpiManagedInstance*, const CmpiManagedInstance*, std::string_view>;

    std::map<Key, const CmpiManagedInstance*> _entries;  // null once claimed
};

/// What one controller's accepted snapshot has in the model: the objects that exist and those being made. Objects
/// whose device is gone are not in it, so nothing can be joined to them.
struct Inventory {
    std::unordered_map<int, const TVQ_VXDriveCage*> driveCagePaths;  // by enclosure box number
    std::unordered_map<const VeloraPhysicalDisk*, DiskPath> disks;
    std::unordered_map<const VeloraLogicalDisk*, VolumeEntry> volumes;
    Placements placements;
};

Inventory takeInventory(const ControllerObjects& owner, const CmpiManagedInstanceCollection& collection);

/// Whether `element` stands for a device that its controller's accepted snapshot no longer has.
bool deviceIsGone(const ControllerElement& element);

}  // namespace TVQ
