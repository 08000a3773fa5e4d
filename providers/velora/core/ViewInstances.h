// Keeps the summary views in "root/cimv2".
#pragma once

#include "platform/framework/CmpiManagedInstanceCollection.h"
#include "providers/velora/core/ControllerObjects.h"

namespace TVQ {

/// Makes the views of one controller and notes them in `owner`.
ManagedInstances _createViewClassInstances(const Logger& logger, ControllerObjects& owner);

/// Replaces the volume and extent views, which know their drive by its position, of every controller whose drives
/// changed. A rescan that fails changes nothing and is tried again.
void _updateViewClassInstances(const Logger& logger, StorageModel& model, CmpiManagedInstanceCollection& collection);

}  // namespace TVQ
