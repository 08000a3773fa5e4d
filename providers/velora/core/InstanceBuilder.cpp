/*
 * Turns the records of enclosures, drives and volumes into elements and associations, for the
 * first load and for later updates alike. The inventory remembers drives and volumes by the
 * address of their record, and cages by box number, so that a later step can link to them:
 * enclosures are created before drives, and drives before volumes. Relations fixed at creation go
 * through associate; those that can change with a later reading go through place, which is called
 * again for devices that already exist. Callers collect the finished objects with takeNewObjects.
 */
#include "providers/velora/core/InstanceBuilder.h"

#include <algorithm>

namespace TVQ {
namespace {

bool isData(const VeloraPhysicalDisk* disk) {
    return disk->getConfiguration() == DiskConfiguration::Data;
}

bool isSpare(const VeloraPhysicalDisk* disk) {
    return disk->getConfiguration() == DiskConfiguration::Spare;
}

}  // namespace

// False for an empty list, so a volume without members needs no redundancy set.
bool hasSpare(const std::vector<const VeloraPhysicalDisk*>& members) {
    return std::ranges::any_of(members, isSpare);
}

// Counts drives, not paths: a drive with two paths counts once.
std::size_t InstanceBuilder::diskPathCount(DiskConfiguration configuration) const {
    const auto matches = [configuration](const auto& entry) {
        return entry.first->getConfiguration() == configuration;
    };
    return static_cast<std::size_t>(std::ranges::count_if(_inventory.disks, matches));
}

void InstanceBuilder::_createAllEnclosureInstances(const std::vector<const VeloraEnclosure*>& enclosures) {
    _logger.info("_createAllEnclosureInstances");
    for (const auto* enclosure : enclosures) {
        createEnclosureInstances(*enclosure);
    }
    _logger.info("driveCagePaths size %zu:", _inventory.driveCagePaths.size());
}

void InstanceBuilder::createEnclosureInstances(const VeloraEnclosure& record) {
    const auto& enclosure = element<TVQ_VXStorageEnclosure>(record);
    associate<TVQ_VXPhysicalPackageStorageEnclosure>(*_owner.physicalPackage, enclosure);
    associate<TVQ_VXStorageEnclosureEnclosureLocation>(enclosure, element<TVQ_VXStorageEnclosureLocation>(record));

    const auto& processor = element<TVQ_VXStorageEnclosureProcessor>(record);
    associate<TVQ_VXStorageEnclosureStorageEnclosureProcessor>(enclosure, processor);
    associate<TVQ_VXArraySystemStorageEnclosureProcessor>(*_owner.arraySystem, processor);
    if (!record.getFWVersion().empty()) {
        associate<TVQ_VXStorageEnclosureProcessorEnclosureFirmware>(processor,
                                                                    element<TVQ_VXEnclosureFirmware>(record));
    }

    const auto& cage = element<TVQ_VXDriveCage>(record);
    // placeInCage finds the cage by this number; without the entry the drives of this box would
    // get no cage.
    _inventory.driveCagePaths.emplace(cage.getEnclosureBoxNumber(), &cage);
    associate<TVQ_VXDriveCageDriveCageLocation>(cage, element<TVQ_VXDriveCageLocation>(record));
    associate<TVQ_VXStorageEnclosureDriveCage>(enclosure, cage);
}

void InstanceBuilder::_createAllPhysicalDiskInstances(const std::vector<const VeloraPhysicalDisk*>& disks) {
    const auto logDiskPathSizes = [this] {
        _logger.info("non spare disk path size %zu:", diskPathCount(DiskConfiguration::Data));
        _logger.info("spare disk path size %zu:", diskPathCount(DiskConfiguration::Spare));
    };
    _logger.info("_createAllPhysicalDiskInstances");
    _logger.info("managedInstances size %zu:", newObjectCount());
    logDiskPathSizes();
    for (const auto* disk : disks) {
        createDiskInstances(*disk);
    }
    _logger.info("exiting _createAllPhysicalDiskInstances");
    logDiskPathSizes();
}

// Fills the inventory entry in the order its users need: createPathInstances dereferences the
// drive and the extent, placeInPool takes the extent, and placeInCage dereferences the package.
// The entry itself must exist before the paths, since createPathInstances looks it up with at(),
// which throws when the key is missing.
void InstanceBuilder::createDiskInstances(const VeloraPhysicalDisk& disk) {
    auto& entry = _inventory.disks[&disk];
    entry.drive = &element<TVQ_VXDiskDrive>(disk);
    associate<TVQ_VXArraySystemDiskDrive>(*_owner.arraySystem, *entry.drive);
    entry.extent = &element<TVQ_VXStorageExtent>(disk);
    associate<TVQ_VXArraySystemStorageExtent>(*_owner.arraySystem, *entry.extent);
    associate<TVQ_VXDiskDriveStorageExtent>(*entry.drive, *entry.extent);

    // Two paths get the indexes 0 and 1. Paths that turn up in a later update are numbered by
    // lowestFreePathIndex.
    int pathIndex = 0;
    for (const auto& path : disk.getPaths()) {
        createPathInstances(disk, path, pathIndex++);
    }
    placeInPool(disk);
    if (disk.hasSerialNumber()) {
        createDiskFirmwareInstances(disk, *entry.drive);
    }

    entry.package = &element<TVQ_VXDiskPhysicalPackage>(disk);
    placeInCage(disk);
    associate<TVQ_VXDiskPhysicalPackageDiskDrive>(*entry.package, *entry.drive);
    associate<TVQ_VXDiskPhysicalPackageDiskDriveLocation>(*entry.package, element<TVQ_VXDiskDriveLocation>(disk));
    if (disk.hasMNPData()) {
        associate<TVQ_VXDiskDriveMediaAccessStatData>(*entry.drive, element<TVQ_VXMediaAccessStatData>(disk));
    }
}

// Adds the port and endpoint of one path to a drive that is already in the inventory. The result
// tells whether an initiator on the same port was found; without one the target still exists, but
// no logical unit path leads to it.
bool InstanceBuilder::createPathInstances(const VeloraPhysicalDisk& disk, const VeloraPhysicalPath& path,
                                          int pathIndex) {
    auto& entry = _inventory.disks.at(&disk);
    const auto& port = element<TVQ_VXTSASPort>(disk, path, pathIndex);
    associate<TVQ_VXArraySystemTSASPort>(*_owner.arraySystem, port);
    const auto& target = element<TVQ_VXTSASSCSIProtocolEndpoint>(disk, path, pathIndex);
    // Keeps the index and the port name known, so that an update neither reuses the one nor
    // creates a second endpoint for the other.
    entry.targetEndpoints.push_back(&target);
    associate<TVQ_VXArraySystemTSASSCSIProtocolEndpoint>(*_owner.arraySystem, target);
    associate<TVQ_VXTSASPortTSASSCSIProtocolEndpoint>(port, target);
    associate<TVQ_VXDiskDriveTSASSCSIProtocolEndpoint>(*entry.drive, target);

    bool initiatorFound = false;
    for (const auto* initiator : _owner.initiatorEndpoints) {
        if (initiator->getPortName() == target.getPortName()) {
            associate<TVQ_VXSCSIInitiatorTargetLogicalUnitPath>(*initiator, target, *entry.extent);
            initiatorFound = true;
        }
    }
    return initiatorFound;
}

void InstanceBuilder::createDiskFirmwareInstances(const VeloraPhysicalDisk& disk, const TVQ_VXDiskDrive& drive) {
    associate<TVQ_VXDiskDriveDiskDriveFirmware>(drive, element<TVQ_VXDiskDriveFirmware>(disk));
    // Carrier firmware is modelled only for an authenticated carrier. Both kinds are linked to the
    // drive and to the array system.
    if (disk.getBeaconCarrierAuthStatus() != CarrierAuthStatus::Authenticated) {
        return;
    }
    const auto& application = element<TVQ_VXBeaconDriveCarrierAppFirmware>(disk);
    associate<TVQ_VXBeaconDrvCarrierAppElementFirmwareIdentity>(drive, application);
    associate<TVQ_VXBeaconDrvCarrierAppInstalledFirmwareIdentity>(*_owner.arraySystem, application);
    const auto& bootLoader = element<TVQ_VXBeaconDriveCarrierBootldrFirmware>(disk);
    associate<TVQ_VXBeaconDrvCarrierBootldrElementFirmwareIdentity>(drive, bootLoader);
    associate<TVQ_VXBeaconDrvCarrierBootldrInstalledFirmwareIdentity>(*_owner.arraySystem, bootLoader);
}

// Does nothing for other drives, so when a data drive turns into a spare, its earlier place in the
// pool is not claimed again.
void InstanceBuilder::placeInPool(const VeloraPhysicalDisk& disk) {
    if (isData(&disk)) {
        place<TVQ_VXStoragePoolStorageExtent>(*_owner.pool, extentOf(disk));
    }
}

void InstanceBuilder::placeInCage(const VeloraPhysicalDisk& disk) {
    // A drive whose box has no cage is left without one. Updates call this again for the current
    // drives, so the link can be made once the enclosure appears.
    if (const auto cage = _inventory.driveCagePaths.find(disk.getEnclosureBoxNumber());
        cage != _inventory.driveCagePaths.end()) {
        place<TVQ_VXDriveCageDiskPhysicalPackage>(*cage->second, *_inventory.disks.at(&disk).package);
    }
}

void InstanceBuilder::_createAllLogicalDiskInstances(const std::vector<const VeloraLogicalDisk*>& volumes) {
    _logger.info("_createAllLogicalDiskInstances");
    logLogicalBuilderSizes();
    for (std::size_t position = 0; position < volumes.size(); ++position) {
        // logMembers works out the members and counts through the drives, which is wasted when the
        // lines are not written.
        if (Logger::infoEnabled()) {
            logMembers(*volumes[position], position);
        }
        createVolumeInstances(*volumes[position]);
        placeMembers(*volumes[position]);
    }
    logLogicalBuilderSizes();
    _logger.info("return _createAllLogicalDiskInstances");
}

void InstanceBuilder::createVolumeInstances(const VeloraLogicalDisk& record) {
    const auto& volume = element<TVQ_VXStorageVolume>(record);
    _inventory.volumes[&record].volume = &volume;
    associate<TVQ_VXArraySystemStorageVolume>(*_owner.arraySystem, volume);
    associate<TVQ_VXSCSIProtocolControllerStorageVolume>(*_owner.protocolController, volume,
                                                         record.getLogicalVolumeNumber());
    associate<TVQ_VXStorageVolumeStorageSetting>(volume, element<TVQ_VXStorageSetting>(record));
    associate<TVQ_VXStoragePoolStorageVolume>(*_owner.pool, volume);
}

// Links the data members to the volume, and with at least one spare also keeps a redundancy set.
// With data drives A and B and spare S, a new volume gets two extent links and a set, and the
// change reports a new set with 2 extents. Without a spare it reports an empty change, though
// extents may have been linked.
InstanceBuilder::MembershipChange InstanceBuilder::placeMembers(const VeloraLogicalDisk& volume) {
    auto& entry = _inventory.volumes.at(&volume);
    const auto members = volume.logicalToAllPhysicals(_controller.getLastAllPhysicalDisks());
    for (const auto* member : members) {
        if (isData(member)) {
            place<TVQ_VXStorageExtentStorageVolume>(extentOf(*member), *entry.volume);
        }
    }
    if (!hasSpare(members)) {
        return {};
    }

    MembershipChange change{.newRedundancySet = entry.redundancySet == nullptr};
    if (change.newRedundancySet) {
        entry.redundancySet = &element<TVQ_VXStorageRedundancySet>(volume);
    }
    for (const auto* member : members) {
        if (isSpare(member)) {
            placeSpare(volume, *member, members);
        }
    }
    for (const auto* member : members) {
        if (isData(member) && place<TVQ_VXStorageRedundancySetStorageExtent>(*entry.redundancySet, extentOf(*member))) {
            ++change.newRedundancySetExtents;
        }
    }
    return change;
}

// Needs the redundancy set in the inventory entry, which placeMembers ensures. If spare 7 stands
// in for drive 3, its extent is also linked to that of member 3, provided that member is a data
// drive. kNoDisk is ruled out first, so that it cannot be taken for an id.
void InstanceBuilder::placeSpare(const VeloraLogicalDisk& volume, const VeloraPhysicalDisk& spare,
                                 const Members& members) {
    place<TVQ_VXSpareExtentStorageRedundancySet>(extentOf(spare), *_inventory.volumes.at(&volume).redundancySet);
    const int replacedId = volume.getReplacedDiskID(spare.getId());
    for (const auto* member : members) {
        if (replacedId != VeloraLogicalDisk::kNoDisk && member->getId() == replacedId && isData(member)) {
            place<TVQ_VXSpareExtentStorageExtent>(extentOf(spare), extentOf(*member));
        }
    }
}

// Collects the cached volumes first, so the order of the list does not matter. A cache with
// related LUN 2 is paired with each cached volume numbered 2; the multimap allows more than one,
// and with no match the range is empty and no pair is made.
void InstanceBuilder::createCacheVolumePairs() {
    const auto& volumes = _controller.getLastLogicalDisks();
    std::multimap<int, const VeloraLogicalDisk*> cachedByNumber;
    for (const auto& volume : volumes) {
        if (volume.getLogicalVolumeType() == VolumeType::Cached) {
            cachedByNumber.emplace(volume.getLogicalVolumeNumber(), &volume);
        }
    }
    for (const auto& cache : volumes) {
        if (cache.getLogicalVolumeType() != VolumeType::Cache) {
            continue;
        }
        for (auto [cached, end] = cachedByNumber.equal_range(cache.getRelatedLUN()); cached != end; ++cached) {
            associate<TVQ_VXCacheVolumeStorageVolume>(*_inventory.volumes.at(cached->second).volume,
                                                      *_inventory.volumes.at(&cache).volume);
        }
    }
}

void InstanceBuilder::logMembers(const VeloraLogicalDisk& volume, std::size_t position) const {
    const auto& disks = _controller.getLastAllPhysicalDisks();
    const auto members = volume.logicalToAllPhysicals(disks);
    _logger.info("previous physical disks for logical in create %zu size %zu:", position, members.size());
    _logger.info("num physical disks %zu for logical %zu:", members.size(), position);
    for (std::size_t memberPosition = 0; memberPosition < members.size(); ++memberPosition) {
        const auto& member = *members[memberPosition];
        if (isData(&member)) {
            // Counts the data drives before this one in the whole list, by address: in the order
            // data, spare, data the third drive gets 1. This needs the drives in one contiguous
            // block and member to be one of them, not a copy.
            const auto dataPosition = std::count_if(&disks[0], &member, [](const auto& disk) { return isData(&disk); });
            const auto location = pathsToUserStr(member.getPaths(), member.getBay());
            _logger.info("non spare %td match phys %zu:", dataPosition, memberPosition);
            _logger.info("non spare serial %s, path %s", member.getSerialNumber().c_str(), location.c_str());
            _logger.info("phys serial %s, path %s", member.getSerialNumber().c_str(), location.c_str());
        }
    }
    // The first number logged is the replaced drive and the second the spare; spares that replace
    // nothing are left out.
    for (const auto* member : members) {
        if (const int replacedId = volume.getReplacedDiskID(member->getId());
            isSpare(member) && replacedId != VeloraLogicalDisk::kNoDisk) {
            _logger.info("spared disk id %d for disk %d for logical %zu:", replacedId, member->getId(), position);
        }
    }
}

void InstanceBuilder::logLogicalBuilderSizes() const {
    _logger.info("managedInstances size %zu:", newObjectCount());
    _logger.info("spare disk path size %zu:", diskPathCount(DiskConfiguration::Spare));
    _logger.info("non spare disk path size %zu:", diskPathCount(DiskConfiguration::Data));
}

}  // namespace TVQ
