/*
 * Holds what a controller reports of itself, its PCI address and its licences, as plain records of
 * getters. `VeloraController` hands out the data record as a shared reading and moves its data
 * counter when two of them are unequal, while `compare` names the items that changed. Equality
 * covers the whole data record, but `compare` covers a chosen part of it, so the counter can move
 * while the mask stays 0.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hardware/Getter.h"
#include "platform/hardware/Physloc.h"
#include "platform/hardware/VeloraCodes.h"

namespace TVQ {

struct VeloraControllerPCIInfo {
    std::uint32_t segment = 0;
    std::uint8_t bus = 0;
    std::uint8_t device = 0;
    std::uint8_t function = 0;

    // Lets two reported addresses be compared by value, over all four parts.
    bool operator==(const VeloraControllerPCIInfo&) const = default;
};

/// What a controller reports of itself.
struct VeloraControllerData {
    FallibleGetter<std::string> getControllerSerialNumber;
    FallibleGetter<std::string> getManufacturer;
    FallibleGetter<std::string> getModel;
    FallibleGetter<std::string> getFWVersion;
    FallibleGetter<std::string> getDriverName;
    FallibleGetter<std::string> getDriverVersion;
    FallibleGetter<physloc_t> getPhysloc;
    FallibleGetter<int> getPCISlotNumber;  // 0 is embedded, below 0 external
    FallibleGetter<VeloraControllerPCIInfo> getPCIInfo;
    // This status and `getControllerStatus` below use different codes: `Ok` is 1 here and 2 there.
    FallibleGetter<ControllerOperationalStatus> getControllerOperationalStatus;
    FallibleGetter<BoardStatus> getControllerStatus;
    FallibleGetter<ControllerType> getControllerType;
    // `DeviceCode` has no enumerators, so such an item can be compared for equality or passed on
    // as a number, but not matched by name.
    FallibleGetter<DeviceCode> getKVRSupportedType;
    FallibleGetter<DeviceCode> getRebuildPriority;
    FallibleGetter<DeviceCode> getExpandPriority;
    // Takes part in equality but has no change bit: a step from 40 to 41 moves the data counter
    // and leaves the mask at 0.
    FallibleGetter<int> getControllerTemperature;
    Getter<bool> checkHBAModeSupported;
    Getter<bool> checkHBAModeEnabled;
    Getter<bool> checkSanitizeEraseSupported;

    // Equality of the list includes its order, so the same ports in another order count as a
    // change.
    FallibleGetter<std::vector<std::string>> getVXPorts;
    FallibleGetter<std::uint16_t> getNumberOfSASPorts;
    FallibleGetter<std::uint16_t> getNumberOfSASInternalPorts;
    FallibleGetter<std::uint16_t> getNumberOfSASExternalPorts;
    FallibleGetter<std::uint16_t> getNumberOfSCSIBuses;

    FallibleGetter<DeviceCode> getCacheBoardPresent;
    FallibleGetter<CacheStatus> getCacheStatus;
    FallibleGetter<DeviceCode> getCacheState;
    FallibleGetter<DeviceCode> getCacheOperationalStatus;
    FallibleGetter<std::string> getCacheSerialNumber;
    // A 32-bit value ends at 4294967295; `getExtendedCacheSizeTotal` has 64 bits.
    FallibleGetter<std::uint32_t> getCacheSizeInBytes;
    FallibleGetter<std::uint64_t> getExtendedCacheSizeTotal;
    FallibleGetter<std::uint16_t> getCacheReadPercent;
    FallibleGetter<std::uint16_t> getCacheWritePercent;
    FallibleGetter<std::uint32_t> getCacheParityReadErrors;
    FallibleGetter<std::uint32_t> getCacheParityWriteErrors;
    FallibleGetter<int> getCacheModuleTemperature;
    Getter<bool> checkSplitCacheSupported;
    FallibleGetter<std::uint32_t> getSplitWriteSize;
    FallibleGetter<std::uint32_t> getSplitReadSize;
    FallibleGetter<std::uint32_t> getCacheSizeTotal;
    FallibleGetter<DeviceCode> getReadCacheStatus;
    FallibleGetter<CacheHasBattery> getCacheHasBattery;
    FallibleGetter<BatteryStatus> getBatteryStatus;
    FallibleGetter<DeviceCode> getCacheBackupPowerSource;
    FallibleGetter<int> getSuperCapTemperature;

    // A full list of eight has no closing 0, so a reader must stop at the end of the array too.
    // The codes 2, 5, 0 give two entries, and whatever follows the 0 is ignored.
    FallibleGetter<std::array<DeviceCode, 8>> getEncryptionStatus;  // a 0 ends the list
    // A failed check is 3, not 2, both here and in the next item.
    FallibleGetter<EncryptionCheck> getEncryptionSelfTestStatus;
    FallibleGetter<EncryptionCheck> getEncryptionCSPNvramStatus;
    FallibleGetter<DeviceCode> getEncryptCntlrPwdSetStatus;
    FallibleGetter<DeviceCode> getEncryptCryptoOfficerPwdSetStatus;
    FallibleGetter<DeviceCode> getEncryptedCntlrPwdAvailStatus;
    FallibleGetter<DeviceCode> getEncryptFWLockStatus;
    FallibleGetter<DeviceCode> getUnencryptLDCreationPolicy;
    FallibleGetter<DeviceCode> getEncryptLDCreationPolicy;

    // A field added above joins this comparison, and so the data counter, by itself. To be named
    // in a mask it also needs a bit and a row in `compare`.
    bool operator==(const VeloraControllerData&) const = default;
};

// Licences lie outside the data record and the drive lists, so a change in them moves none of the
// controller's counters. Read them again to learn of one.
struct VeloraLicense {
    Getter<bool> IsLicenseSupport;
    Getter<std::string> getName;
    // A number despite its name. Its type is a character type on common platforms, so convert it
    // to `int` before writing it to a stream, or 65 would appear as the letter A.
    Getter<std::uint8_t> getVersionString;
    Getter<LicenseStatus> getOperationalStatus;
    Getter<int> getValidDaysSinceInstall;
    Getter<std::string> getIdentityInfoType;
    Getter<std::string> getIdentityInfoValue;
    Getter<std::int64_t> getInstallDate;  // seconds since 1970; 0 when there is none
    Getter<DeviceCode> getLicenseType;
};

}  // namespace TVQ
