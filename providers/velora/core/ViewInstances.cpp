/*
 * Builds the view objects of a controller and later swaps those of its drives. The first build
 * notes the controller view and the drive views in the owner; an update asks that controller view
 * whether a rescan is due, and uses the noted drive views to find what to delete. The controller,
 * firmware and battery views are left as they are.
 */
#include "providers/velora/core/ViewInstances.h"

#include "providers/velora/core/ControllerFactory.h"

namespace TVQ {
namespace {

std::vector<const CmpiManagedInstance*> createDriveViews(ControllerFactory& factory, VeloraController& controller) {
    std::vector<const CmpiManagedInstance*> views;
    for (std::size_t position = 0; position < controller.getLastLogicalDisks().size(); ++position) {
        views.push_back(&factory.element<QXLN_VXStorageVolume>(position));
    }
    const auto diskCount = controller.getAllPhysicalDisks().size();
    for (std::size_t position = 0; position < diskCount; ++position) {
        views.push_back(&factory.element<QXLN_VXStorageExtent>(position));
    }
    return views;
}

}  // namespace

ManagedInstances _createViewClassInstances(const Logger& logger, ControllerObjects& owner) {
    logger.info("_createViewClassInstances");
    ControllerFactory factory(logger, *owner.controller);
    owner.controllerView = &factory.element<QXLN_VXController>();
    factory.element<QXLN_VXControllerFirmware>();
    if (owner.controller->getVXData()->getCacheHasBattery() == CacheHasBattery::Yes) {
        factory.element<QXLN_VXBattery>();
    }
    owner.driveViews = createDriveViews(factory, *owner.controller);
    // The owner holds plain pointers to these objects, so they must live for as long as it refers
    // to them.
    return factory.takeNewObjects();
}

void _updateViewClassInstances(const Logger& logger, StorageModel& model, CmpiManagedInstanceCollection& collection) {
    logger.info("::_updateViewClassInstances");
    for (auto& owner : model.controllers) {
        const auto count = owner.controllerView->needsRescan();
        if (!count) {
            continue;
        }
        ControllerFactory factory(logger, *owner.controller);
        // The new views are complete before the exchange, so if making one throws, driveViews
        // still names the old ones, which are still in the collection.
        for (const auto* old : std::exchange(owner.driveViews, createDriveViews(factory, *owner.controller))) {
            collection.deleteInstance(*old);
        }
        collection.createInstances(factory.takeNewObjects());
        collection.cleanup();
        // Stores the count read before the rebuild, so a change counted in the meantime is not
        // taken as consumed.
        owner.controller->setConsumedPossibleSignificantDiskVectorChangeCount(*count);
    }
}

}  // namespace TVQ
