#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// An element that stands for one logical drive, or for a side of one.
class VolumeElement : public DeviceElement<VeloraLogicalDisk> {
public:
    const std::string& getSerialNumber() const { return _serialNumber; }

protected:
    VolumeElement(const Logger& logger, const char* className, VeloraController& controller,
                  const VeloraLogicalDisk& volume)
        : DeviceElement(logger, className, controller, volume), _serialNumber(volume.getSerialNumber()) {}

    /// The logical drive in the snapshot; null when it has gone.
    const VeloraLogicalDisk* findRecord() const;

    /// The same for a request that fails without it.
    const VeloraLogicalDisk& record() const;

    /// A path whose `InstanceID` is the class name, "-" and the serial number.
    CmpiObjectPath makeSerialNumberPath() const;

private:
    std::string _serialNumber;
};

}  // namespace TVQ
