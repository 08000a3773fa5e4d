// What the server reports of itself.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/hardware/Getter.h"

namespace TVQ {

enum class OperatingSystemType { Hypervisor = 1, Linux = 2 };
enum class ShutdownCause { None = 0, Watchdog = 1, Overheating = 2, FanFailure = 3, PowerLoss = 4 };
enum class LedType { SystemLocator = 1, EnclosureLocator = 4 };
enum class LedState { On = 1, Off = 2, Blinking = 3 };
enum class BootIndicator { Legacy = 1, Uefi = 2 };

struct ComputerSystemMRADataObject {
    Getter<bool> get_isStormwing;  // the multi-blade family
    FallibleGetter<std::string> getManufacturer;
    FallibleGetter<std::string> getSystemProductName;
    FallibleGetter<std::string> getSystemProductID;
    FallibleGetter<std::string> getSystemSerialNumber;
    FallibleGetter<std::string> getSystemSKUNumber;
    FallibleGetter<std::string> getSystemHWVersion;
    FallibleGetter<std::string> getSystemUUID;
    FallibleGetter<std::string> getSystemMACAddress;
    FallibleGetter<std::string> getSystemCorrelatableId;
    FallibleGetter<std::string> getSystemAssetTag;
    FallibleGetter<std::string> getSystemVirtualSerialNumber;
    FallibleGetter<std::string> getSystemVirtualUUID;
    FallibleGetter<std::string> getPartitionNumber;
    FallibleGetter<int> getChassisType;  // as SMBIOS numbers them
    FallibleGetter<std::string> getChassisTypeDescription;
    FallibleGetter<int> getTPMStatus;
    FallibleGetter<bool> canSystemBeReset;
    FallibleGetter<bool> getIncludedInSolution;
    FallibleGetter<std::string> getSolutionName;

    FallibleGetter<std::string> getPrimaryOwnerName;
    FallibleGetter<std::string> getPrimaryOwnerContact;
    FallibleGetter<std::string> getPrimaryOwnerPager;
    FallibleGetter<std::string> getSecondaryOwnerName;
    FallibleGetter<std::string> getSecondaryOwnerContact;
    FallibleGetter<std::string> getSecondaryOwnerPager;

    FallibleGetter<OperatingSystemType> getOSType;
    FallibleGetter<std::string> getOtherTypeDescription;
    FallibleGetter<std::string> getHostOSName;
    FallibleGetter<std::string> getHostOSDescription;
    FallibleGetter<std::string> getHostOSVersion;

    Getter<std::vector<std::string>> getCPLDFirmwareVersion;
    Getter<bool> getQBChassisCPLD;  // the programmable logic is that of a QB backplane

    Getter<ShutdownCause> getShutdownCause;
    Getter<bool> getPostErrOccurred;
    Getter<std::vector<std::uint8_t>> getPostErrorCodes;
    Getter<std::vector<std::string>> getPostErrorMessages;

    // Only the hypervisor knows these two, so whoever asked it stores them here.
    FallibleGetter<std::string> getHostOSCaption;
    FallibleGetter<std::time_t> getLastBootUpTime;
    void setHostOSCaption(const std::string& caption) { getHostOSCaption.value = caption; }
    void setLastBootUpTime(std::optional<std::time_t> time) { getLastBootUpTime.value = time; }
};

/// One blade of a multi-blade system.
struct ComputerSystemChassisMRADataObject {
    FallibleGetter<std::string> getManufacturer;
    FallibleGetter<std::string> getChassisProductName;
    FallibleGetter<std::string> getChassisSerialNumber;
    FallibleGetter<std::string> getChassisSKUNumber;
    FallibleGetter<std::string> getChassisVersion;
    FallibleGetter<int> getChassisType;
    FallibleGetter<std::uint32_t> getChassisOEMInformation;  // the top byte is the bay
};

struct ComputerSystemMRALedDataObject {
    FallibleGetter<LedType> getComputerSystemLedType;
    FallibleGetter<LedState> getComputerSystemLedState;
};

/// One image of the system firmware.
struct SFWMRADataObject {
    FallibleGetter<std::string> getSFWElementName;
    FallibleGetter<std::string> getSFWCaption;
    FallibleGetter<std::string> getSFWVersion;
    FallibleGetter<std::string> getSFWMajminVersion;
    FallibleGetter<std::string> getSFWIdentityInfo;
    FallibleGetter<std::time_t> getSFWReleaseDate;
    FallibleGetter<BootIndicator> getSFWBootIndicator;
    FallibleGetter<bool> getSFWActive;
};

}  // namespace TVQ
