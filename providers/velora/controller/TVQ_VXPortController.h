#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// The controller as the port controller through which the host reaches its drives.
class TVQ_VXPortController final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXPortController";

    TVQ_VXPortController(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
