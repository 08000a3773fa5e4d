/*
 * Builds the whole model once, at start. For each controller a ControllerLoader accepts the first
 * reading, creates the fixed objects such as the array system, the ports and the pools, and then
 * has an InstanceBuilder add enclosures, drives and volumes; the view objects come last. Pointers
 * to the fixed objects are gathered in _objects, where later steps and the builder find them, so
 * the order in load() matters. The objects go into the collection batch by batch. One storage
 * collection, shared by the controllers, is added at the end.
 */
#include "providers/velora/core/InitialGraph.h"

#include "providers/velora/core/InstanceBuilder.h"
#include "providers/velora/core/ViewInstances.h"
#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

/// Every controller has one storage pool, of this array.
constexpr const char* kArrayID = "1";

// The pointers lead into the list, and InstanceBuilder uses them as keys, so the list must stay in
// place as long as they are in use.
template <class Record>
std::vector<const Record*> allOf(const RecordList<Record>& list) {
    std::vector<const Record*> records;
    records.reserve(list.size());
    for (const auto& record : list) {
        records.push_back(&record);
    }
    return records;
}

/// Builds the model of one controller.
class ControllerLoader : ControllerFactory {
public:
    // Keeps a reference to the path, so the caller's computerSystem must outlive the loader.
    ControllerLoader(const Logger& logger, VeloraController& controller, const CmpiObjectPath& computerSystem)
        : ControllerFactory(logger, controller), _computerSystem(computerSystem) {
        _objects.controller = &controller;
    }

    // The snapshot comes first because the PCI path and the port names are read from it.
    // createArraySystem must run before the methods that dereference its results, and the protocol
    // controller, the pool and the initiator endpoints must exist before volumes and drives are
    // linked to them. The returned copy stays usable, as its pointers lead to objects the
    // collection owns.
    ControllerObjects load(CmpiManagedInstanceCollection& collection) {
        acceptFirstSnapshot();
        createArraySystem();
        createArrayController();
        createLicenses();
        createHostPort();
        createPools();
        createInitiatorPorts();
        collection.createInstances(takeNewObjects());
        createDeviceInstances(collection);
        collection.createInstances(_createViewClassInstances(_logger, _objects));
        return _objects;
    }

private:
    void acceptFirstSnapshot();
    void createArraySystem();
    void createArrayController();
    void createLicenses();
    void createHostPort();
    void createPools();
    void createInitiatorPorts();
    void createDeviceInstances(CmpiManagedInstanceCollection& collection);

    const CmpiObjectPath& _computerSystem;
    ControllerObjects _objects;
};

void ControllerLoader::acceptFirstSnapshot() {
    _controller.setLastDiskVectors(_controller.readDiskVectors());
    _controller.setLastVXData(_controller.readVXData());

    // Binds by position, so the names must follow the order of the members of the reading. The log
    // lines below say "previous" but show the reading just accepted.
    const auto& [enclosures, disks, volumes] = _controller.getLastDiskVectors().reading;
    _logger.info("all logicals right after getFirst: %zu", volumes.size());
    _logger.info("all physicals right after getFirst: %zu", disks.size());
    for (std::size_t position = 0; position < disks.size(); ++position) {
        _logger.info("previous paths for physical right after getFirst %zu: %zu", position,
                     disks[position].getPaths().size());
    }
    for (std::size_t position = 0; position < volumes.size(); ++position) {
        _logger.info("previous physicals for logical right after getFirst %zu: 0",
                     position);  // there is no earlier reading
    }
    for (std::size_t position = 0; position < enclosures.size(); ++position) {
        _logger.info("previous paths for enclosure right after getFirst %zu: %zu", position,
                     enclosures[position].getPaths().size());
    }
}

// The host and the PCI device are not created here and appear as paths alone. The order of the
// arguments belongs to the association: the driver is the second argument of one and the first of
// the next.
void ControllerLoader::createArraySystem() {
    auto& system = element<TVQ_VXArraySystem>();
    associate<TVQ_VXComputerSystemArraySystem>(_computerSystem, system);

    const auto& driver = element<TVQ_VXSoftwareIdentityDriver>();
    associate<TVQ_VXInstalledSoftwareIdentityDriver>(system, driver);
    associate<TVQ_VXElementSoftwareIdentityDriver>(driver, system);

    const auto& package = element<TVQ_VXPhysicalPackage>();
    associate<TVQ_VXPhysicalPackageArraySystem>(package, system);

    const auto& firmware = element<TVQ_VXFirmware>();
    associate<TVQ_VXFirmwareArraySystem>(firmware, system);
    associate<TVQ_VXArraySystemFirmware>(system, firmware);

    const auto& portController = element<TVQ_VXPortController>();
    associate<TVQ_VXPortControllerPCIDevice>(makePCIDevicePath(_controller.getLastVXData()), portController);
    associate<TVQ_VXArraySystemPortController>(system, portController);
    associate<TVQ_VXPhysicalPackagePortController>(package, portController);
    associate<TVQ_VXComputerSystemPortController>(_computerSystem, portController);

    associate<TVQ_VXProductPhysicalPackage>(element<TVQ_VXProduct>(), package);
    associate<TVQ_VXPhysicalPackageArraySystemLocation>(package, element<TVQ_VXArraySystemLocation>());

    // Later methods dereference these without a test, so they must be set before createArraySystem
    // returns.
    _objects.arraySystem = &system;
    _objects.physicalPackage = &package;
    _objects.portController = &portController;
}

void ControllerLoader::createArrayController() {
    _objects.arrayController = &element<TVQ_VXArrayController>();
    associate<TVQ_VXArraySystemArrayController>(*_objects.arraySystem, *_objects.arrayController);

    const auto& package = element<TVQ_VXArrayControllerPhysicalPackage>();
    associate<TVQ_VXArrayControllerPhysicalPackageArrayController>(package, *_objects.arrayController);
    associate<TVQ_VXPhysicalPackageArrayControllerPhysicalPackage>(*_objects.physicalPackage, package);
    associate<TVQ_VXArrayControllerPhysicalPackageArrayControllerLocation>(package,
                                                                           element<TVQ_VXArrayControllerLocation>());
}

void ControllerLoader::createLicenses() {
    const auto records = _controller.getAllLicenseKey();
    _logger.info("internalVXControllerNumber = %d", _controller.getNumber());
    if (!records.empty()) {
        _logger.info("vxLicensekey size = %zu", records.size());
    }
    // Counts supported licences alone: of three records with the second unsupported, the first and
    // the third become 1 and 2. The element takes its own copy of the record.
    int ordinal = 0;
    for (const auto& record : records) {
        if (record.IsLicenseSupport()) {
            associate<TVQ_VXArrayControllerLicense>(element<TVQ_VXLicense>(++ordinal, record),
                                                    *_objects.arrayController);
        } else {
            _logger.info("license not supported");
        }
    }
}

void ControllerLoader::createHostPort() {
    const auto& system = *_objects.arraySystem;
    const auto& port = element<TVQ_VXDAPort>();
    associate<TVQ_VXArraySystemDAPort>(system, port);

    const auto& endpoint = element<TVQ_VXSCSIProtocolEndpoint>();
    associate<TVQ_VXArraySystemSCSIProtocolEndpoint>(system, endpoint);
    associate<TVQ_VXDAPortSCSIProtocolEndpoint>(port, endpoint);

    // Kept because createVolumeInstances links each volume to it.
    _objects.protocolController = &element<TVQ_VXSCSIProtocolController>();
    associate<TVQ_VXArraySystemSCSIProtocolController>(system, *_objects.protocolController);
    associate<TVQ_VXSCSIProtocolEndpointSCSIProtocolController>(endpoint, *_objects.protocolController);
}

void ControllerLoader::createPools() {
    const auto& primordial = element<TVQ_VXPrimordialPool>();
    associate<TVQ_VXPrimordialPoolStorageCapabilities>(primordial, element<TVQ_VXStorageCapabilities>(""));
    associate<TVQ_VXArraySystemPrimordialPool>(*_objects.arraySystem, primordial);

    // The data extents and the volumes are later put into this pool, not into the primordial one
    // above it.
    _objects.pool = &element<TVQ_VXStoragePool>(kArrayID);
    associate<TVQ_VXStoragePoolStorageCapabilities>(*_objects.pool, element<TVQ_VXStorageCapabilities>(kArrayID));
    associate<TVQ_VXArraySystemStoragePool>(*_objects.arraySystem, *_objects.pool);
    associate<TVQ_VXPrimordialPoolStoragePool>(primordial, *_objects.pool);
}

void ControllerLoader::createInitiatorPorts() {
    // No port list counts as an empty one: no initiator endpoints are made, and
    // createPathInstances then finds no initiator for a path. value_or returns a vector of its
    // own, which lives as long as the loop.
    for (const auto& name : _controller.getLastVXData().getVXPorts().value_or(std::vector<std::string>())) {
        const auto& port = element<TVQ_VXISASPort>(name);
        associate<TVQ_VXArraySystemISASPort>(*_objects.arraySystem, port);

        const auto& endpoint = element<TVQ_VXISASSCSIProtocolEndpoint>(name);
        _objects.initiatorEndpoints.push_back(&endpoint);
        associate<TVQ_VXArraySystemISASSCSIProtocolEndpoint>(*_objects.arraySystem, endpoint);
        associate<TVQ_VXISASPortISASSCSIProtocolEndpoint>(port, endpoint);
        associate<TVQ_VXPortControllerISASPort>(*_objects.portController, port);
    }
}

void ControllerLoader::createDeviceInstances(CmpiManagedInstanceCollection& collection) {
    // Starts with an empty inventory, so there are no earlier placements to claim. The builder
    // reads the owner's pool, package and endpoints, which is why _objects must be filled by now.
    InstanceBuilder builder(_logger, _objects, {});
    const auto logSize = [&] { _logger.info("managedInstances size %zu:", builder.newObjectCount()); };
    const auto logDiskPathSizes = [&] {
        _logger.info("spare disk path size: %zu", builder.diskPathCount(DiskConfiguration::Spare));
        _logger.info("non spare disk path size: %zu", builder.diskPathCount(DiskConfiguration::Data));
    };
    // takeNewObjects empties the builder, so the second size logged is 0. The inventory keeps its
    // pointers, so that the next kind of device can link to what has just been registered.
    const auto registerNewObjects = [&] {
        logSize();
        collection.createInstances(builder.takeNewObjects());
        logSize();
    };

    logSize();
    _logger.info("before _createAllEnclosureInstances");
    builder._createAllEnclosureInstances(allOf(_controller.getLastAllEnclosures()));
    registerNewObjects();

    _logger.info("before _createAllPhysicalDiskInstances");
    logDiskPathSizes();
    builder._createAllPhysicalDiskInstances(allOf(_controller.getLastAllPhysicalDisks()));
    _logger.info("after _createAllPhysicalDiskInstances");
    logDiskPathSizes();
    registerNewObjects();

    _logger.info("before _createAllLogicalDiskInstances");
    logDiskPathSizes();
    builder._createAllLogicalDiskInstances(allOf(_controller.getLastLogicalDisks()));
    _logger.info("after _createAllLogicalDiskInstances");
    logSize();
    logDiskPathSizes();
    // Needs the whole list of volumes in the inventory, since a cache and its cached volume can
    // come in either order.
    builder.createCacheVolumePairs();
    collection.createInstances(builder.takeNewObjects());
}

}  // namespace

StorageModel _cmpiManagedInstanceFactory(const Logger& logger, InternalVeloraControllerMRA& controllers,
                                         CmpiManagedInstanceCollection& collection) {
    logger.info("_cmpiManagedInstanceFactory");
    const auto computerSystem = TVQUtil::getComputerSystemPath();
    StorageModel model;
    for (auto* controller = controllers.getFirstData(); controller != nullptr;
         controller = controllers.getNextData(controller)) {
        model.controllers.push_back(ControllerLoader(logger, *controller, computerSystem).load(collection));
    }
    // Leaves storageCollection null and adds nothing to the collection.
    if (model.controllers.empty()) {
        logger.error("failed to _internalVXControllerMRA::getFirstData()");
        return model;
    }

    ManagedInstances objects;
    // The pointer is taken before the batch is moved, and lives on in the model. Two controllers
    // give four objects here: the collection, its link to the host and two links to array systems.
    model.storageCollection = &objects.create<TVQ_VXStorageSpecificCollection>(logger);
    objects.create<TVQ_VXStorageGroupHostedCollection>(logger, computerSystem, *model.storageCollection);
    for (const auto& controller : model.controllers) {
        objects.create<TVQ_VXStorageSpecificCollectionArraySystem>(logger, *model.storageCollection,
                                                                   *controller.arraySystem);
    }
    collection.createInstances(std::move(objects));
    // Comes after the last batch, so that everything created above is in the collection by then.
    collection.updateIndex();
    return model;
}

}  // namespace TVQ
