#pragma once

#include "providers/velora/logical/ArrayElement.h"

namespace TVQ {

/// The redundancy that a controller's data drives allow: of an array's pool or, with an empty array ID, of the
/// primordial pool.
class TVQ_VXStorageCapabilities final : public ArrayElement {
public:
    static constexpr const char* kClassName = "TVQ_VXStorageCapabilities";

    TVQ_VXStorageCapabilities(const Logger& logger, VeloraController& controller, std::string arrayID)
        : ArrayElement(logger, kClassName, controller, std::move(arrayID)) {}

    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
