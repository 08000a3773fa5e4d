/*
 * Publishes a physical drive with its health, wear and erase abilities, and lets a client identify
 * it. getInstance finds the drive in the controller's data, then fills the instance through small
 * helpers that add some properties only when the hardware supports them. invokeMethod looks the
 * drive up separately, so it does not depend on an earlier getInstance call.
 */
#include "providers/velora/physical/TVQ_VXDiskDrive.h"

#include "providers/common/Properties.h"
#include "providers/velora/physical/DiskHealth.h"

namespace TVQ {
namespace {

// The three erase kinds are published only for a drive that supports sanitize at all. Without that
// support a client sees a single false and no further properties, rather than four false values.
void addEraseAbilities(CmpiInstance& instance, const VeloraPhysicalDisk& disk) {
    instance.addProperty("IsSanitizeEraseSupported", disk.checkSanitizeEraseSupported());
    if (disk.checkSanitizeEraseSupported()) {
        instance.addProperty("IsCryptoScrambleEraseSupported", disk.checkCryptoScrambleEraseSupported());
        instance.addProperty("IsBlockEraseSupported", disk.checkBlockEraseSupported());
        instance.addProperty("IsOverWriteEraseSupported", disk.checkOverWriteEraseSupported());
    }
}

// The gas gauge decides the property names as well as their number. A drive with one reports its
// hours as SSDTotalPowerOnHours, any other as TotalPowerOnHours, and never both. Unlike
// TVQ_VXStorageExtent, this also publishes zero hours.
void addWear(CmpiInstance& instance, const VeloraPhysicalDisk& disk) {
    if (disk.getSupportsGasGauge()) {
        instance.addProperty("SSDTotalPowerOnHours", disk.getTotalPowerOnHours());
        instance.addProperty("SSDPercentageEnduranceUsed", static_cast<std::uint64_t>(disk.getPercentEnduranceUsed()));
        instance.addProperty("SSDLifeRemaining", static_cast<std::uint64_t>(disk.getLifeRemaining()));
        instance.addProperty("SSDWearStatus", disk.getSSDWearStatus());
    } else {
        instance.addProperty("TotalPowerOnHours", disk.getTotalPowerOnHours());
    }
}

// The free-form status accompanies the value Other alone; with any other status the property is
// absent.
void addCarrierAuthentication(CmpiInstance& instance, const VeloraPhysicalDisk& disk) {
    instance.addProperty("BeaconDriveCarrierAuthStatus", disk.getBeaconCarrierAuthStatus());
    if (disk.getBeaconCarrierAuthStatus() == CarrierAuthStatus::Other) {
        instance.addProperty("OtherBeaconDriveCarrierAuthStatus", disk.getBeaconCarrierOtherAuthStatus());
    }
}

}  // namespace

CmpiObjectPath TVQ_VXDiskDrive::getPath() const {
    return makeDiskDrivePath(snapshot(), getControllerIndex(), key());
}

CmpiInstance TVQ_VXDiskDrive::getInstance() const {
    const auto& disk = findDisk(kDriveGone);
    // Read once for two uses: it tells driveHealthOf whether authentication can count towards
    // health, and below it decides whether the carrier properties appear.
    const bool authenticatesCarriers = getController().getSupportsBeaconCarrierAuthentication();
    auto instance = instanceWithKeys();
    instance.addProperty("Name", disk.getSerialNumber());
    instance.addProperty("ElementName", locationText(disk));
    instance.addProperty("EncryptionStatus", disk.getEncryptionStatus());
    addEraseAbilities(instance, disk);
    addHealth(instance, driveHealthOf(disk, authenticatesCarriers));
    addEnabledStates(instance);
    addWear(instance, disk);
    instance.addProperty("DriveConfiguration", disk.getConfiguration());
    instance.addProperty("DriveHasMNPData", disk.hasMNPData());
    instance.addProperty("DriveInterface", disk.getInterface());
    instance.addProperty("DrivePlacement", disk.getPlacement());
    instance.addProperty("DriveRotationalSpeed", disk.getDriveRotationalSpeed());
    instance.addProperty("NegotiatedDataWidth", disk.getNegotiatedWidth());
    instance.addProperty("NegotiatedSpeed", disk.getNegotiatedSpeed());
    if (authenticatesCarriers) {
        addCarrierAuthentication(instance, disk);
    }
    return instance;
}

MethodResult TVQ_VXDiskDrive::invokeMethod(const CmpiName& method, const CmpiArgs& in) const {
    // The drive is looked up inside the callback, so a call that never reaches the callback does
    // not fail over a missing drive. The list holds a pointer to this one drive, which points into
    // the controller's data and is used at once, not kept.
    return handleIdentify(_logger, method, in, [this](std::uint32_t duration) {
        const auto& disk =
            findDisk("invokeMethod,findPhysicalDiskInVector could not find drive based on serial # or location");
        return getController().identifyPhysicalDisks({&disk}, duration);
    });
}

}  // namespace TVQ
