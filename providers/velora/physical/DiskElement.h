#pragma once

#include "providers/velora/controller/ControllerElement.h"
#include "providers/velora/identity/DeviceKeys.h"

namespace TVQ {

/// An element that stands for a physical drive, or for a side of one.
class DiskElement : public DeviceElement<VeloraPhysicalDisk> {
protected:
    DiskElement(const Logger& logger, const char* className, VeloraController& controller,
                const VeloraPhysicalDisk& disk)
        : DeviceElement(logger, className, controller, disk), _key(controller.getNumber(), disk) {}

    const DiskKey& key() const { return _key; }

    /// The drive in the last accepted snapshot. Fails with `goneText` when it is no longer there.
    const VeloraPhysicalDisk& findDisk(
        const char* goneText =
            "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location") const {
        const auto* disk = findPhysicalDiskInVector(getIdentity(), getController().getLastAllPhysicalDisks());
        if (disk == nullptr) {
            fail(goneText);
        }
        return *disk;
    }

    /// The drive and its statistics say it without the blank.
    static constexpr const char* kDriveGone =
        "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";

    static std::string locationText(const VeloraPhysicalDisk& disk) {
        return pathsToUserStr(disk.getPaths(), disk.getBay());
    }

private:
    DiskKey _key;
};

}  // namespace TVQ
