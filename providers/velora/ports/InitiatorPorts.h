// The controller's own SAS ports, where the paths to its drives begin.
#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// An element that stands for one named port of a controller.
class InitiatorElement : public ControllerElement {
public:
    const std::string& getPortName() const { return _portName; }

protected:
    InitiatorElement(const Logger& logger, const char* className, VeloraController& controller, std::string portName)
        : ControllerElement(logger, className, controller), _portName(std::move(portName)) {}

    /// The controller's serial number, even an empty one, and the port name.
    std::string portKey() const;

    /// What people call the port, such as "Port:1I".
    std::string portLabel() const { return "Port:" + _portName; }

private:
    std::string _portName;
};

/// One SAS port of a controller.
class TVQ_VXISASPort final : public InitiatorElement {
public:
    static constexpr const char* kClassName = "TVQ_VXISASPort";

    TVQ_VXISASPort(const Logger& logger, VeloraController& controller, std::string portName)
        : InitiatorElement(logger, kClassName, controller, std::move(portName)) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The SCSI initiator on that port.
class TVQ_VXISASSCSIProtocolEndpoint final : public InitiatorElement {
public:
    static constexpr const char* kClassName = "TVQ_VXISASSCSIProtocolEndpoint";

    TVQ_VXISASSCSIProtocolEndpoint(const Logger& logger, VeloraController& controller, std::string portName)
        : InitiatorElement(logger, kClassName, controller, std::move(portName)) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
