/*
 * Publishes the bay of a drive as a location, keyed by the drive's serial number where it has one.
 */
#include "providers/velora/physical/TVQ_VXDiskDriveLocation.h"

#include "providers/common/Properties.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kBayTag = 20;

}  // namespace

CmpiObjectPath TVQ_VXDiskDriveLocation::getPath() const {
    // A key made from the serial number stays the same when the drive moves to another bay.
    // Without a serial number the key is controller, box and bay, and so changes with the
    // position.
    return makePath({
        {"Name", kClassName},
        {"PhysicalPosition", key().hasSerialNumber() ? key().serial() : key().controllerBoxAndBay()},
    });
}

CmpiInstance TVQ_VXDiskDriveLocation::getInstance() const {
    const auto& disk = findDisk();
    auto instance = instanceWithKeys();
    addTexts(instance, {"Caption", "Description", "ElementName"},
             concat(snapshot().getModel().value_or("UNKNOWN"), " Physical Drive - ", locationText(disk)));
    instance.addProperty("ElementLocationTag", concat(disk.getBay()));
    instance.addProperty("ElementLocationTagDesc", kBayTag);
    return instance;
}

}  // namespace TVQ
