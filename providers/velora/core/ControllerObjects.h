#pragma once

#include <vector>

#include "providers/velora/controller/Associations.h"
#include "providers/velora/controller/SummaryViews.h"
#include "providers/velora/logical/Associations.h"
#include "providers/velora/physical/Associations.h"
#include "providers/velora/ports/Associations.h"

namespace TVQ {

/// The objects of one controller that later work starts from. The collection owns them; all but the drive views stay
/// from the load to the end.
struct ControllerObjects {
    VeloraController* controller = nullptr;
    TVQ_VXArraySystem* arraySystem = nullptr;
    TVQ_VXArrayController* arrayController = nullptr;
    const TVQ_VXPhysicalPackage* physicalPackage = nullptr;
    const TVQ_VXPortController* portController = nullptr;
    const TVQ_VXSCSIProtocolController* protocolController = nullptr;
    const TVQ_VXStoragePool* pool = nullptr;
    std::vector<const TVQ_VXISASSCSIProtocolEndpoint*> initiatorEndpoints;
    const QXLN_VXController* controllerView = nullptr;
    std::vector<const CmpiManagedInstance*> driveViews;  // of its logical and physical drives

    /// `object` if it is an element of this controller, else null. Two controllers usually share port names, box
    /// numbers and bays, so nothing is ever matched without this.
    const ControllerElement* own(const CmpiManagedInstance& object) const {
        const auto* element = object.getEnds().empty() ? dynamic_cast<const ControllerElement*>(&object) : nullptr;
        return element != nullptr && &element->getController() == controller ? element : nullptr;
    }
};

struct StorageModel {
    std::vector<ControllerObjects> controllers;
    TVQ_VXStorageSpecificCollection* storageCollection = nullptr;  // null on a host without controllers
};

}  // namespace TVQ
