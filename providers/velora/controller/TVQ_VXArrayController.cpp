/*
 * Turns the controller's accepted snapshot into one CIM instance: identity, health, cache, ports,
 * temperatures and encryption. getInstance works on the snapshot, not on live data, so it shows a
 * change once the monitor behind manageDynamic has accepted new data. Optional features decide
 * which properties appear, so a client must be ready for absent ones.
 */
#include "providers/velora/controller/TVQ_VXArrayController.h"

#include <algorithm>

#include "providers/common/Health.h"
#include "providers/common/Properties.h"
#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

// A status that is missing or has no row here gets the text "Array controller Unknown", which
// getInstance passes to healthOf.
constexpr StatusRow<ControllerOperationalStatus> kStatusRows[] = {
    {ControllerOperationalStatus::Ok, Health::ok("Array controller is operating properly")},
    {ControllerOperationalStatus::Degraded, Health::degraded("Array controller Degraded")},
    {ControllerOperationalStatus::Failed, Health::failed("Array controller Failed")},
};

// Reports the cache in one of two forms. A split cache has sizes for its read and write parts;
// otherwise the division is given in percent.
void addCache(CmpiInstance& instance, const VeloraControllerData& data) {
    instance.addProperty("BatteryStatus", data.getBatteryStatus());
    instance.addProperty("CacheBoardPresent", data.getCacheBoardPresent());
    instance.addProperty("CacheHasBattery", data.getCacheHasBattery());
    instance.addProperty("CacheParityReadErrors", data.getCacheParityReadErrors());
    instance.addProperty("CacheParityWriteErrors", data.getCacheParityWriteErrors());
    instance.addProperty("CacheSerialNumber", data.getCacheSerialNumber());
    instance.addProperty("ExtendedCacheSizeTotal", data.getExtendedCacheSizeTotal());
    // IsSplitCacheSupported is added just when true, so its absence means no. Both branches set
    // CacheSizeTotal, each from its own getter: a change to that property has to be made in both.
    if (data.checkSplitCacheSupported()) {
        instance.addProperty("IsSplitCacheSupported", true);
        instance.addProperty("SplitWriteSize", data.getSplitWriteSize());
        instance.addProperty("SplitReadSize", data.getSplitReadSize());
        instance.addProperty("CacheSizeTotal", data.getCacheSizeTotal());
        instance.addProperty("ReadCacheStatus", data.getReadCacheStatus());
    } else {
        instance.addProperty("CacheReadPercent", data.getCacheReadPercent());
        instance.addProperty("CacheWritePercent", data.getCacheWritePercent());
        instance.addProperty("CacheSizeTotal", data.getCacheSizeInBytes());
    }
}

// Adds the encryption codes as the snapshot holds them, without turning them into health or text.
void addEncryption(CmpiInstance& instance, const VeloraControllerData& data) {
    // The codes end at the first 0, which is cut off: 3, 5, 0, 0 is reported as 3, 5. If the first
    // code is 0, the lower bound of one element keeps it, and the array is 0. Without any 0 the
    // whole list is reported. No property is added if the snapshot has no list.
    if (const auto& statuses = data.getEncryptionStatus()) {
        // An empty list shows as the 0 that ends it.
        const auto* end = std::max(std::ranges::find(*statuses, DeviceCode{}), statuses->begin() + 1);
        instance.addProperty("EncryptionStatus", CmpiCpp::makeCmpiArray(std::vector(statuses->begin(), end)));
    }
    instance.addProperty("EncryptSelfTestStatus", data.getEncryptionSelfTestStatus());
    instance.addProperty("EncryptCSPNvramStatus", data.getEncryptionCSPNvramStatus());
    instance.addProperty("EncryptCntlrPwdSetStatus", data.getEncryptCntlrPwdSetStatus());
    instance.addProperty("EncryptCryptoOfficerPwdSetStatus", data.getEncryptCryptoOfficerPwdSetStatus());
    instance.addProperty("EncryptedCntlrPwdAvailStatus", data.getEncryptedCntlrPwdAvailStatus());
    instance.addProperty("EncryptFWLockStatus", data.getEncryptFWLockStatus());
    instance.addProperty("UnencryptedLogicalDrvCreationPolicy", data.getUnencryptLDCreationPolicy());
    instance.addProperty("EncryptedLogicalDrvCreationPolicy", data.getEncryptLDCreationPolicy());
}

}  // namespace

// The path comes from the shared helper, not from kClassName and makePath here, so a change to the
// keys belongs in that helper.
CmpiObjectPath TVQ_VXArrayController::getPath() const {
    return makeArrayControllerPath(snapshot(), getControllerIndex());
}

// The path is set first because addKeyProperties names keys that it holds. CreationClassName and
// Name are added separately, with ElementName between them.
CmpiInstance TVQ_VXArrayController::getInstance() const {
    const auto& data = snapshot();
    const auto elementName = getControllerElementName(data);
    CmpiInstance instance(getPath());
    instance.addKeyProperties({"CreationClassName"});
    instance.addProperty("ElementName", elementName);
    instance.addKeyProperties({"Name"});
    addVendorSpecificName(instance, elementName);
    // Only the controller's own status counts here; the states of attached drives and enclosures
    // are rolled up by TVQ_VXArraySystem.
    addHealth(instance, healthOf(data.getControllerOperationalStatus(), kStatusRows, "Array controller Unknown"));
    addEnabledStates(instance);
    instance.addProperty("Dedicated", uint16Array({0}));  // not dedicated
    instance.addProperty("KVRSupported", data.getKVRSupportedType());
    instance.addProperty("RebuildPriority", data.getRebuildPriority());
    addCache(instance, data);
    instance.addProperty("ControllerTemperature", data.getControllerTemperature());
    instance.addProperty("CacheModuleTemperature", data.getCacheModuleTemperature());
    instance.addProperty("SuperCapTemperature", data.getSuperCapTemperature());
    instance.addProperty("ExpandPriority", data.getExpandPriority());
    instance.addProperty("NumberOfPorts", data.getNumberOfSASPorts());
    instance.addProperty("NumberOfInternalPorts", data.getNumberOfSASInternalPorts());
    instance.addProperty("NumberOfExternalPorts", data.getNumberOfSASExternalPorts());
    instance.addProperty("AcceleratorBackupPowerSource", data.getCacheBackupPowerSource());
    instance.addProperty("CacheStatus", data.getCacheStatus());
    instance.addProperty("CacheState", data.getCacheState());
    instance.addProperty("ControllerStatus", data.getControllerStatus());
    instance.addProperty("CacheOperationalStatus", data.getCacheOperationalStatus());
    addEncryption(instance, data);
    // Support is reported either way, but the enabled flag appears only with support, so a missing
    // IsHBAModeEnabled is not the same as false.
    instance.addProperty("IsHBAModeSupported", data.checkHBAModeSupported());
    if (data.checkHBAModeSupported()) {
        instance.addProperty("IsHBAModeEnabled", data.checkHBAModeEnabled());
    }
    instance.addProperty("IsSanitizeEraseSupported", data.checkSanitizeEraseSupported());
    return instance;
}

}  // namespace TVQ
