#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// The controller board, as the package of the array system.
class TVQ_VXPhysicalPackage final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXPhysicalPackage";

    TVQ_VXPhysicalPackage(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The same board, as the package of the array controller.
class TVQ_VXArrayControllerPhysicalPackage final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXArrayControllerPhysicalPackage";

    TVQ_VXArrayControllerPhysicalPackage(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The controller as a product. The firmware version is a key, so an update changes the path.
class TVQ_VXProduct final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXProduct";

    TVQ_VXProduct(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
