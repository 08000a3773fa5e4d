/*
 * Compares one controller's objects with the lists of what changed, and collects removals and
 * additions in a ModelChanges without altering the collection. An inventory of the present objects
 * goes into an InstanceBuilder, which makes the missing ones and takes note of the changeable
 * associations that still hold. What it leaves unclaimed is stale, and is removed together with
 * the associations that touch a removed element. The steps in plan() depend on their order,
 * because later ones read what earlier ones put into the inventory and into _changes.
 */
#include "providers/velora/core/ControllerUpdate.h"

#include <algorithm>
#include <unordered_set>

#include "platform/util/Table.h"
#include "providers/velora/core/MembershipLog.h"

namespace TVQ {
namespace {

using LogRow = Row<std::string_view, const char*>;

constexpr LogRow kRemovalLines[] = {
    {TVQ_VXDriveCage::kClassName, "found drive cage to remove"},
    {TVQ_VXDriveCageLocation::kClassName, "found drive cage location to remove"},
    {TVQ_VXStorageEnclosure::kClassName, "found enclosure to remove"},
    {TVQ_VXStorageEnclosureLocation::kClassName, "found enclosure location to remove"},
    {TVQ_VXStorageEnclosureProcessor::kClassName, "found enclosure processor to remove"},
    {TVQ_VXEnclosureFirmware::kClassName, "found enclosure processor firmware to remove"},
    {TVQ_VXDiskDrive::kClassName, "found disk to remove"},
    {TVQ_VXDiskDriveFirmware::kClassName, "found disk firmware to remove"},
    {TVQ_VXDiskDriveLocation::kClassName, "found disk location to remove"},
    {TVQ_VXDiskPhysicalPackage::kClassName, "found disk package to remove"},
    {TVQ_VXMediaAccessStatData::kClassName, "found disk statistics to remove"},
    {TVQ_VXTSASPort::kClassName, "found disk TSASPort to remove"},
    {TVQ_VXTSASSCSIProtocolEndpoint::kClassName, "found disk TSASSCSIProtocolEndpoint to remove"},
    {TVQ_VXBeaconDriveCarrierAppFirmware::kClassName, "found BeaconDriveCarrierApp Firmware to remove"},
    {TVQ_VXBeaconDriveCarrierBootldrFirmware::kClassName, "found BeaconDriveCarrierBootldr Firmware to remove"},
    {TVQ_VXStorageExtent::kClassName, "found extent to remove"},
    {TVQ_VXStorageVolume::kClassName, "found volume to remove"},
    {TVQ_VXStorageSetting::kClassName, "found setting to remove"},
    {TVQ_VXStorageRedundancySet::kClassName, "found redundancy set to remove"},
};

// Drive cages and extents have a row in both tables; whether the device is gone decides which one
// is read. A class without a row is handled in the same way but not logged.
constexpr LogRow kKeptLines[] = {
    {TVQ_VXArraySystem::kClassName, "found vxArraySystem"},
    {TVQ_VXISASSCSIProtocolEndpoint::kClassName, "found initiator protocol endpoint"},
    {TVQ_VXPhysicalPackage::kClassName, "found vxPhysicalPackage"},
    {TVQ_VXDriveCage::kClassName, "found current vxDriveCage"},
    {TVQ_VXStorageExtent::kClassName, "found current disk path"},
    {TVQ_VXSCSIProtocolController::kClassName, "found SCSI protocol controller"},
};

bool devicesCameOrWent(const ChangeLists& lists) {
    return !lists.newEnclosures.empty() || !lists.newLogicalDisks.empty() || !lists.newPhysicalDisks.empty() ||
           !lists.removedEnclosures.empty() || !lists.removedLogicalDisks.empty() ||
           !lists.removedPhysicalDisks.empty();
}

/// The paths that have no target port yet. A path that was lost and is back still has its own.
std::vector<const VeloraPhysicalPath*> pathsWithoutPort(const VeloraPhysicalDisk& disk, const DiskPath& objects) {
    // Works on a copy, because an endpoint can answer for one path only. With one endpoint on port
    // A and paths on A, A and B, the first A uses it up, and the second A and B are returned.
    auto unused = objects.targetEndpoints;
    std::vector<const VeloraPhysicalPath*> paths;
    for (const auto& path : disk.getPaths()) {
        const auto endpoint = std::ranges::find(unused, path.getPort(), &TVQ_VXTSASSCSIProtocolEndpoint::getPortName);
        if (endpoint != unused.end()) {
            unused.erase(endpoint);
        } else {
            paths.push_back(&path);
        }
    }
    return paths;
}

// Lost paths keep their endpoints and so their indexes. With 0, 1 and 3 in use the result is 2.
// The search starts at 1, while createDiskInstances numbers from 0.
int lowestFreePathIndex(const DiskPath& objects) {
    int index = 1;
    while (std::ranges::count(objects.targetEndpoints, index, &TVQ_VXTSASSCSIProtocolEndpoint::getPathIndex) > 0) {
        ++index;
    }
    return index;
}

class ControllerUpdate {
public:
    ControllerUpdate(const Logger& logger, const ControllerObjects& owner, const ChangeLists& lists,
                     const CmpiManagedInstanceCollection& collection)
        : _logger(logger),
          _owner(owner),
          _lists(lists),
          _collection(collection),
          _builder(logger, owner, takeInventory(owner, collection)) {}

    // Runs once per object, as it moves _changes out. Devices come before placements, so that new
    // cages and extents can be found, and the association scan comes last, when the claims and
    // removals are complete.
    ModelChanges plan() {
        if (devicesCameOrWent(_lists)) {
            scanElements();
            createNewDevices();
        }
        createNewPaths();
        placeDrives();
        placeMembers();
        scanAssociations();
        _changes.instancesToAdd.append(_builder.takeNewObjects());
        return std::move(_changes);
    }

private:
    void scanElements();
    void createNewDevices();
    void createNewPaths();
    void placeDrives();
    void placeMembers();
    void scanAssociations();

    const Logger& _logger;
    const ControllerObjects& _owner;
    const ChangeLists& _lists;
    const CmpiManagedInstanceCollection& _collection;
    InstanceBuilder _builder;
    ModelChanges _changes;
};

void ControllerUpdate::scanElements() {
    for (const auto& object : _collection) {
        const auto* element = _owner.own(*object);
        if (element == nullptr) {
            continue;
        }
        const bool gone = deviceIsGone(*element);
        if (gone) {
            _changes.instancesToRemove.push_back(element);
        }
        const std::string_view className = element->getClassName();
        if (const auto line = gone ? lookUp(kRemovalLines, className) : lookUp(kKeptLines, className)) {
            _logger.info("%s", *line);
        }
    }
}

// Enclosures come first because a drive looks for its cage, and drives before volumes because a
// volume looks for its members' extents. The new volumes stay in the builder until plan() takes
// them.
void ControllerUpdate::createNewDevices() {
    _logger.info("calling createEnclosure");
    _builder._createAllEnclosureInstances(_lists.newEnclosures);
    _logger.info("return from create enclosures");
    _changes.instancesToAdd.append(_builder.takeNewObjects());

    _logger.info("calling createPhysical");
    _builder._createAllPhysicalDiskInstances(_lists.newPhysicalDisks);
    _logger.info("return from create physical");
    _changes.instancesToAdd.append(_builder.takeNewObjects());

    _logger.info("calling createLogical");
    _builder._createAllLogicalDiskInstances(_lists.newLogicalDisks);
    _logger.info("return from create logical");
}

// The ports of a lost path stay for as long as their drive does.
void ControllerUpdate::createNewPaths() {
    for (std::size_t position = 0; position < _lists.pathChangedPhysicalDisks.size(); ++position) {
        const auto& disk = *_lists.pathChangedPhysicalDisks[position];
        const auto& previous = *findPhysicalDiskInVector(disk.identity, _lists.previous.physicalDisks);
        const auto& objects = _builder.inventory().disks.at(&disk);
        const auto newPaths = pathsWithoutPort(disk, objects);
        _logger.info("previous paths for physical %zu: %zu", position, previous.getPaths().size());
        _logger.info("current paths for physical %zu: %zu", position, disk.getPaths().size());
        _logger.info("new paths for physical %zu: %zu", position, newPaths.size());
        for (const auto* path : newPaths) {
            // createPathInstances adds the new endpoint to the entry that objects refers to, so
            // the next round sees its index as taken: with 0 and 1 in use, two new paths get 2 and
            // 3.
            if (_builder.createPathInstances(disk, *path, lowestFreePathIndex(objects))) {
                _logger.info("found IPE to associate");
            }
            _logger.info("found disk drive to associate");
            _logger.info("found SE to associate");
        }
    }
}

// Goes over old drives too, since a drive can change its configuration or its box. One that is no
// longer a data drive is not placed in the pool, so its old association stays unclaimed and goes.
void ControllerUpdate::placeDrives() {
    for (const auto& disk : _lists.currentPhysicalDisks) {
        _builder.placeInPool(disk);
        _builder.placeInCage(disk);
    }
}

void ControllerUpdate::placeMembers() {
    for (const auto& volume : _lists.currentLogicalDisks) {
        // Read before placeMembers, which may fill it in: below, it must mean the set that was
        // there before that call. A volume created in this run was placed already, so its set is
        // not reported as new here.
        const auto* redundancySet = _builder.inventory().volumes.at(&volume).redundancySet;
        logMembership(_logger, _lists, volume, redundancySet != nullptr);

        const auto change = _builder.placeMembers(volume);
        if (change.newRedundancySet) {
            _logger.info("create new redundancy set ");
        }
        for (int count = 0; count < change.newRedundancySetExtents; ++count) {
            _logger.info("create new redundancy set data storage extent");
        }
        // The volume stays but has no spare left, so the set goes alone. scanAssociations then
        // finds the associations that end at it.
        if (redundancySet != nullptr && !hasSpare(volume.logicalToAllPhysicals(_lists.currentPhysicalDisks))) {
            _changes.instancesToRemove.push_back(redundancySet);
        }
    }
}

// It compares objects, and composes no path.
void ControllerUpdate::scanAssociations() {
    const auto stale = _builder.inventory().placements.unclaimed();
    std::unordered_set<const CmpiManagedInstance*> going(stale.begin(), stale.end());
    going.insert(_changes.instancesToRemove.begin(), _changes.instancesToRemove.end());
    if (going.empty()) {
        return;
    }
    const auto isGoing = [&going](const AssociationEnd& end) { return going.contains(end.object); };
    for (const auto& object : _collection) {
        // Elements have no ends and are skipped, as their removal is already planned. When a drive
        // goes, its association with the array system matches through one end, while a stale
        // placement matches as itself.
        const auto ends = object->getEnds();
        if (!ends.empty() && (going.contains(object.get()) || std::ranges::any_of(ends, isGoing))) {
            _changes.associationsToRemove.push_back(object.get());
        }
    }
}

}  // namespace

ModelChanges planControllerUpdate(const Logger& logger, const ControllerObjects& owner, const ChangeLists& lists,
                                  const CmpiManagedInstanceCollection& collection) {
    // Without a change in the disk vectors no inventory is taken and nothing is planned; the
    // membership is still logged.
    if (lists.diskVectorsChanged) {
        return ControllerUpdate(logger, owner, lists, collection).plan();
    }
    for (const auto& volume : lists.currentLogicalDisks) {
        logMembership(logger, lists, volume, false);
    }
    return {};
}

}  // namespace TVQ
