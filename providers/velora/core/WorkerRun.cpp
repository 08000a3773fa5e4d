/*
 * Carries out one worker run: it gathers the changes of the controllers, applies them to the
 * collection, and then brings statuses, views and the index up to date. handleController only
 * plans, adding to _changes, and applyChanges does the removing and adding for all planned
 * controllers together. The statuses follow, so that they are worked out on the changed model, and
 * the storage collection's instance is read last as the result.
 */
#include "providers/velora/core/WorkerRun.h"

#include "providers/velora/core/ViewInstances.h"

namespace TVQ {

std::optional<CmpiInstance> WorkerRun::run() {
    followControllers();
    updateStatuses();
    _updateViewClassInstances(_logger, _model, _collection);
    _collection.updateIndex();
    return _model.storageCollection != nullptr ? std::optional(_model.storageCollection->getInstance()) : std::nullopt;
}

// If the third of four controllers throws, the plans of the first two are still applied and the
// fourth is not handled. The exception then leaves run(), which skips the statuses, views and
// index.
void WorkerRun::followControllers() {
    try {
        for (const auto& owner : _model.controllers) {
            handleController(owner);
        }
    } catch (...) {
        applyChanges();  // those of the controllers that are done: their snapshots have moved on
        throw;
    }
    applyChanges();
}

void WorkerRun::handleController(const ControllerObjects& owner) {
    _logger.info("handling controller");
    _logger.info("found storage pool");
    auto& controller = *owner.controller;
    if (controller.getControllerDataCount() != controller.getConsumedControllerDataCount()) {
        _collection.keysChanged();  // keys follow the controller data, which the monitor is about to accept
    }

    // Kept so that a failure in manageDynamic or in planning can put it back. The model has not
    // changed by then, and the next run must compare the hardware with what the model still shows.
    const auto modelled = controller.getLastDiskVectors();
    try {
        const auto lists = owner.arrayController->manageDynamic(_indicationsEnabled, _context);
        _logger.info("returned from manage dynamic");
        logChangeCounts(lists);
        // Appended only once the plan is complete, so a controller whose planning throws leaves
        // nothing half done in _changes.
        _changes.append(planControllerUpdate(_logger, owner, lists, _collection));
    } catch (...) {
        controller.setLastDiskVectors(modelled);
        throw;
    }
}

void WorkerRun::logChangeCounts(const ChangeLists& lists) const {
    _logger.info("number of current enclosures %zu:", lists.currentEnclosures.size());
    _logger.info("number of new enclosures %zu:", lists.newEnclosures.size());
    _logger.info("number of removed enclosures %zu:", lists.removedEnclosures.size());
    _logger.info("number of path change enclosures %zu:", lists.pathChangedEnclosures.size());
    _logger.info("number of current logical disks %zu:", lists.currentLogicalDisks.size());
    _logger.info("number of new logical disks %zu:", lists.newLogicalDisks.size());
    _logger.info("number of removed logical disks %zu:", lists.removedLogicalDisks.size());
    _logger.info("number of current physical disks %zu:", lists.currentPhysicalDisks.size());
    _logger.info("number of new physical disks %zu:", lists.newPhysicalDisks.size());
    _logger.info("number of removed physical disks %zu:", lists.removedPhysicalDisks.size());
    _logger.info("number of config changed physical disks %zu:", lists.configChangedPhysicalDisks.size());
    _logger.info("number of spare state change physical disks %zu:", lists.spareChangedPhysicalDisks.size());
    _logger.info("number of path change physical disks %zu:", lists.pathChangedPhysicalDisks.size());
}

// Associations go before the instances they join, so that none is left with a deleted end. This
// also runs while an exception is being handled, and as it is noexcept, an exception escaping from
// here would end the process.
void WorkerRun::applyChanges() noexcept {
    _logger.info("removing association instances %zu:", _changes.associationsToRemove.size());
    remove(_changes.associationsToRemove);
    _logger.info("removing instances %zu:", _changes.instancesToRemove.size());
    remove(_changes.instancesToRemove);
    _logger.info("adding instances %zu:", _changes.instancesToAdd.size());
    _collection.createInstances(std::move(_changes.instancesToAdd));
}

void WorkerRun::remove(const std::list<const CmpiManagedInstance*>& objects) noexcept {
    std::size_t position = 0;
    for (const auto* object : objects) {
        _logger.info("removing instance %zu:", position);
        _collection.deleteInstance(*object);
        // The number goes up only here, so both messages about an object carry the same one,
        // starting at zero.
        _logger.info("removed instance %zu:", position++);
    }
    if (!objects.empty()) {
        // Once per batch, which means that the removed associations are cleaned up before the
        // first instance is deleted.
        _collection.cleanup();
    }
}

void WorkerRun::updateStatuses() {
    _logger.info("starting array system manage dynamic");
    std::vector<TVQ_VXArraySystem*> arraySystems;
    for (const auto& owner : _model.controllers) {
        owner.arraySystem->manageDynamic(_indicationsEnabled);
        arraySystems.push_back(owner.arraySystem);
    }
    // Comes after the loop because it takes the array systems of all controllers, each already
    // updated in this run.
    if (_model.storageCollection != nullptr) {
        _model.storageCollection->manageDynamic(_indicationsEnabled, arraySystems);
    }
    for (auto* set : _collection.instancesOf({kProviderNamespace, TVQ_VXStorageRedundancySet::kClassName})) {
        // A cast to a reference, so an object of another type under this class name would throw
        // std::bad_cast and not be passed over.
        dynamic_cast<TVQ_VXStorageRedundancySet&>(*set).manageDynamic(_indicationsEnabled);
    }
}

}  // namespace TVQ
