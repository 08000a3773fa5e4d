/*
 * Describes a drive as a replaceable part, with a host-wide key in its Tag and its details read
 * from the drive's current data.
 */
#include "providers/velora/physical/TVQ_VXDiskPhysicalPackage.h"

#include "providers/common/Properties.h"

namespace TVQ {

CmpiObjectPath TVQ_VXDiskPhysicalPackage::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Tag", concat(kClassName, '-', key().hostWide())}});
}

CmpiInstance TVQ_VXDiskPhysicalPackage::getInstance() const {
    const auto& disk = findDisk();
    auto instance = instanceWithKeys();
    // An empty serial number, manufacturer or model goes through unlessEmpty, while part number
    // and version carry the fixed placeholder.
    instance.addProperty("SerialNumber", unlessEmpty(disk.getSerialNumber()));
    addTexts(instance, {"ElementName", "Name"}, locationText(disk));
    instance.addProperty("Manufacturer", unlessEmpty(disk.getManufacturer()));
    instance.addProperty("Model", unlessEmpty(disk.getModel()));
    instance.addProperty("HotSwappable", disk.getIsHotSwappable());
    // Follows from the same flag as HotSwappable, so the two cannot disagree: true gives
    // WhenOnOrOff, false gives WhenOff.
    instance.addProperty("RemovalConditions",
                         disk.getIsHotSwappable() ? RemovalConditions::WhenOnOrOff : RemovalConditions::WhenOff);
    addTexts(instance, {"PartNumber", "Version"}, kNotAvailable);
    instance.addProperty("Description", "Velora Disk Drive Physical Package");
    return instance;
}

}  // namespace TVQ
