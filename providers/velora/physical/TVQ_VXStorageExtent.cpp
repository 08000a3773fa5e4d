/*
 * Publishes a drive as a range of blocks, with health judged by the extent's own rule instead of
 * the drive's.
 */
#include "providers/velora/physical/TVQ_VXStorageExtent.h"

#include "providers/common/Properties.h"
#include "providers/velora/identity/ElementPaths.h"
#include "providers/velora/physical/DiskHealth.h"

namespace TVQ {

CmpiObjectPath TVQ_VXStorageExtent::getPath() const {
    // The class name is passed in because the helper is not tied to one class. Model and serial
    // number identify the drive where it has a serial number, otherwise box and bay do.
    return makeStorageDevicePath(kClassName, snapshot(), getControllerIndex(),
                                 key().hasSerialNumber() ? key().modelAndSerial() : key().boxAndBay());
}

CmpiInstance TVQ_VXStorageExtent::getInstance() const {
    const auto& disk = findDisk();
    auto instance = instanceWithKeys();
    instance.addProperty("Name", disk.getSerialNumber());
    instance.addProperty("ElementName", locationText(disk));
    addHealth(instance, extentHealthOf(disk.getStatus()));
    addExtentStatus(instance, disk.getStatus() == DiskStatus::Rebuilding);
    addEnabledStates(instance);
    // The value passes through 32 unsigned bits before it is widened, so a negative int would not
    // be sign-extended: -1 would become 4294967295.
    instance.addProperty("BlockSize", std::uint64_t{static_cast<std::uint32_t>(disk.getBlockSize())});
    instance.addProperty("ConsumableBlocks", disk.getTotalBlocks());
    instance.addProperty("NumberOfBlocks", disk.getTotalBlocks());
    instance.addProperty("Primordial", true);
    // Zero hours are left out, not published as a reading.
    if (disk.getTotalPowerOnHours() != 0) {
        instance.addProperty("TotalPowerOnHours", disk.getTotalPowerOnHours());
    }
    return instance;
}

}  // namespace TVQ
