#pragma once

#include <list>

#include "providers/velora/core/InstanceBuilder.h"
#include "providers/velora/monitor/ChangeLists.h"

namespace TVQ {

/// What is to be done to the collection. Adding one set of changes to another cannot fail.
struct ModelChanges {
    std::list<const CmpiManagedInstance*> associationsToRemove;
    std::list<const CmpiManagedInstance*> instancesToRemove;
    ManagedInstances instancesToAdd;

    void append(ModelChanges&& more) noexcept {
        associationsToRemove.splice(associationsToRemove.end(), more.associationsToRemove);
        instancesToRemove.splice(instancesToRemove.end(), more.instancesToRemove);
        instancesToAdd.append(std::move(more.instancesToAdd));
    }
};

/// Works out, without touching the collection, what brings one controller's objects in line with the snapshot that
/// the change monitor has just accepted.
ModelChanges planControllerUpdate(const Logger& logger, const ControllerObjects& owner, const ChangeLists& lists,
                                  const CmpiManagedInstanceCollection& collection);

}  // namespace TVQ
