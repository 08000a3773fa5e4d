#pragma once

#include "platform/hardware/VeloraController.h"
#include "providers/common/CimObject.h"

namespace TVQ {

/// The lines with which an element begins to work out its status anew.
void logStatusPass(const Logger& logger, bool indicationsEnabled);

/// An element that belongs to one controller. What it shows is read, at each request, from that controller's last
/// accepted snapshot; so its keys follow the snapshot too.
class ControllerElement : public CimObject {
public:
    int getControllerIndex() const { return _controller.getNumber(); }
    VeloraController& getController() const { return _controller; }

protected:
    ControllerElement(const Logger& logger, const char* className, VeloraController& controller,
                      const char* nameSpace = kProviderNamespace)
        : CimObject(logger, className, nameSpace), _controller(controller) {}

    const VeloraControllerData& snapshot() const { return _controller.getLastVXData(); }

    /// The controller's unique name.
    std::string systemName() const;

    /// The class name, "-" and the controller number.
    std::string numberedClassName() const { return concat(getClassName(), '-', getControllerIndex()); }

    /// The controller's serial number, even an empty one; `numberedClassName` when it cannot be read.
    std::string serialNumberKey() const;

    /// The path of a port, endpoint or port controller of the controller's array system; `keyName` is its fourth key.
    CmpiObjectPath makeSystemScopedPath(const char* keyName, const std::string& key) const;

private:
    VeloraController& _controller;
};

/// An element that stands for one enclosure, physical drive or logical drive, or for a side of one. It lives for as
/// long as the controller has a record of the same identity.
template <class Record>
class DeviceElement : public ControllerElement {
public:
    const std::string& getIdentity() const { return _identity; }

protected:
    DeviceElement(const Logger& logger, const char* className, VeloraController& controller, const Record& record)
        : ControllerElement(logger, className, controller), _identity(record.identity) {}

private:
    std::string _identity;
};

}  // namespace TVQ
