#pragma once

#include "platform/framework/CmpiManagedInstanceCollection.h"
#include "providers/velora/core/ControllerObjects.h"

namespace TVQ {

/// Accepts every controller's present state as its first snapshot, and fills the collection with the model of it.
StorageModel _cmpiManagedInstanceFactory(const Logger& logger, InternalVeloraControllerMRA& controllers,
                                         CmpiManagedInstanceCollection& collection);

}  // namespace TVQ
