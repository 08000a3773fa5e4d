// The side of a controller that faces the host. Each controller has one object of each class.
#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// The port by which the controller is directly attached to the host.
class TVQ_VXDAPort final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXDAPort";

    TVQ_VXDAPort(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The SCSI target that the host reaches through that port.
class TVQ_VXSCSIProtocolEndpoint final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXSCSIProtocolEndpoint";

    TVQ_VXSCSIProtocolEndpoint(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The controller as what presents its logical drives to the host.
class TVQ_VXSCSIProtocolController final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXSCSIProtocolController";

    TVQ_VXSCSIProtocolController(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
