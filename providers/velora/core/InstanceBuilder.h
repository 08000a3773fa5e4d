#pragma once

#include "providers/velora/core/ControllerFactory.h"
#include "providers/velora/core/Inventory.h"

namespace TVQ {

/// Makes the objects of one controller's enclosures, physical drives and logical drives, as its accepted snapshot has
/// them. The load and the worker both build with it, which is why a model that followed the hardware equals a fresh
/// one. It registers nothing. Every record given to it must be one of that snapshot's.
class InstanceBuilder : public ControllerFactory {
public:
    /// What `placeMembers` had to add.
    struct MembershipChange {
        bool newRedundancySet = false;
        int newRedundancySetExtents = 0;
    };

    InstanceBuilder(const Logger& logger, const ControllerObjects& owner, Inventory inventory)
        : ControllerFactory(logger, *owner.controller), _owner(owner), _inventory(std::move(inventory)) {}

    // In this order: drives are joined to cages, and volumes to the extents of drives.
    void _createAllEnclosureInstances(const std::vector<const VeloraEnclosure*>& enclosures);
    void _createAllPhysicalDiskInstances(const std::vector<const VeloraPhysicalDisk*>& disks);
    void _createAllLogicalDiskInstances(const std::vector<const VeloraLogicalDisk*>& volumes);

    void createCacheVolumePairs();

    /// The target port of one path and all that goes with it. False when no initiator has the path's port.
    bool createPathInstances(const VeloraPhysicalDisk& disk, const VeloraPhysicalPath& path, int pathIndex);

    // These claim the placements that a device's record calls for, and make the missing ones.
    void placeInPool(const VeloraPhysicalDisk& disk);
    void placeInCage(const VeloraPhysicalDisk& disk);
    MembershipChange placeMembers(const VeloraLogicalDisk& volume);

    const Inventory& inventory() const { return _inventory; }
    std::size_t diskPathCount(DiskConfiguration configuration) const;

private:
    using Members = std::vector<const VeloraPhysicalDisk*>;

    void createEnclosureInstances(const VeloraEnclosure& record);
    void createDiskInstances(const VeloraPhysicalDisk& disk);
    void createDiskFirmwareInstances(const VeloraPhysicalDisk& disk, const TVQ_VXDiskDrive& drive);
    void createVolumeInstances(const VeloraLogicalDisk& record);
    void placeSpare(const VeloraLogicalDisk& volume, const VeloraPhysicalDisk& spare, const Members& members);
    void logMembers(const VeloraLogicalDisk& volume, std::size_t position) const;
    void logLogicalBuilderSizes() const;

    const TVQ_VXStorageExtent& extentOf(const VeloraPhysicalDisk& disk) const {
        return *_inventory.disks.at(&disk).extent;
    }

    /// True when the placement is new.
    template <class Placement, class First, class Second>
    bool place(const First& first, const Second& second) {
        const bool isNew = _inventory.placements.claim<Placement>(first, second);
        if (isNew) {
            associate<Placement>(first, second);
        }
        return isNew;
    }

    const ControllerObjects& _owner;
    Inventory _inventory;
};

/// Whether any of the members is a spare, which is when a logical drive has a redundancy set.
bool hasSpare(const std::vector<const VeloraPhysicalDisk*>& members);

}  // namespace TVQ
