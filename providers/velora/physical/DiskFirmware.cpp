#include "providers/velora/physical/DiskFirmware.h"

#include <algorithm>

#include "providers/common/Health.h"
#include "providers/common/Properties.h"

namespace TVQ {
namespace {

void addCarrierRevision(CmpiInstance& instance, int revision) {
    instance.addProperty("MajorVersion", static_cast<std::uint16_t>(revision));
    instance.addProperty("VersionString", concat(std::max(revision, 0)));
}

}  // namespace

CmpiObjectPath DiskFirmware::getPath() const {
    return makePath({{"InstanceID", concat("QXR:", getClassName(), '-', key().serial())}});
}

CmpiInstance DiskFirmware::getInstance() const {
    const auto& disk = findDisk("getInstance, findPhysicalDiskInVector could not find drive based on serial #");
    auto instance = instanceWithKeys();
    addTexts(instance, {"Caption", "ElementName", "Name", "Description"}, title());
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", unlessEmpty(disk.getManufacturer()));
    addFirmwareClassification(instance, title());
    addHealthStateLast(instance, Health::ok(concat(title(), " Status: OK")));
    addVersion(instance, disk);
    instance.addProperty("TargetTypes", stringArray({disk.getModel()}));
    if (!disk.getModel().empty()) {
        addIdentityInfo(instance, disk.getModel(), kStorageDeviceCategory);
    }
    return instance;
}

void TVQ_VXDiskDriveFirmware::addVersion(CmpiInstance& instance, const VeloraPhysicalDisk& disk) const {
    instance.addProperty("VersionString", unlessEmpty(disk.getFirmWareRevision()));
    addMajorAndMinorVersion(instance, disk.getFirmWareRevision());
}

void TVQ_VXBeaconDriveCarrierAppFirmware::addVersion(CmpiInstance& instance, const VeloraPhysicalDisk& disk) const {
    addCarrierRevision(instance, disk.getBeaconCarrierAppFWRev());
}

void TVQ_VXBeaconDriveCarrierBootldrFirmware::addVersion(CmpiInstance& instance, const VeloraPhysicalDisk& disk) const {
    addCarrierRevision(instance, disk.getBeaconCarrierBootLoaderFWRev());
}

}  // namespace TVQ
