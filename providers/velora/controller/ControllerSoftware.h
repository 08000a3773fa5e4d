#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// The firmware that runs on the controller.
class TVQ_VXFirmware final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXFirmware";

    TVQ_VXFirmware(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The host's driver for the controller, as it was when the provider started.
class TVQ_VXSoftwareIdentityDriver final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXSoftwareIdentityDriver";

    TVQ_VXSoftwareIdentityDriver(const Logger& logger, VeloraController& controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string _driverName;
    std::string _driverVersion;
    std::string _manufacturerAndModel;
};

}  // namespace TVQ
