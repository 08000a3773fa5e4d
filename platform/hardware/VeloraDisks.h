// What a controller reports of its enclosures, physical drives and logical drives. Each record's `identity` is what
// finds it again in another reading of the same controller.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/hardware/Getter.h"
#include "platform/hardware/RecordList.h"
#include "platform/hardware/VeloraCodes.h"

namespace TVQ {

struct VeloraPhysicalPath {
    Getter<std::string> getPort;
    Getter<int> getStatus;
    int box = 0;  // the box that it leads to, as its device reports it

    bool operator==(const VeloraPhysicalPath&) const = default;
};
using VeloraPhysicalPaths = std::vector<VeloraPhysicalPath>;

struct VeloraEnclosure {
    std::string identity;  // the enclosure box number

    Getter<int> getEnclosureBoxNumber;
    Getter<int> getBoxNumber;
    Getter<std::string> getSerialNumber;
    Getter<std::string> getManufacturer;
    Getter<std::string> getModel;
    Getter<std::string> getFWVersion;
    Getter<VeloraPhysicalPaths> getPaths;
    Getter<EnclosureStatus> getOverallStatus;
    Getter<FanStatus> getFanStatus;
    Getter<PowerSupplyStatus> getPowerSupplyStatus;
    Getter<TempSensorStatus> getTempSensorStatus;
    Getter<DeviceCode> getBackplaneSpeed;
    Getter<std::uint32_t> getDriveBays;
    Getter<DuplexLocation> getDuplexLocation;

    bool operator==(const VeloraEnclosure&) const = default;
};

struct VeloraDiskStatistics {
    // clang-format off
    static constexpr std::array kCounterNames = {
        "AbortedCommands", "BadTargetErrors", "ECCRecoveredReadErrors", "FormatErrors", "HardReadErrors",
        "HardWriteErrors", "HardwareErrors", "HotPlugCount", "MediaFailures", "NotReadyErrors", "OtherTimeOuts",
        "SCSIBusFaults", "SectorsRead", "SectorsWritten", "SeekCount", "SeekErrors", "SpinUpErrors", "DRQTimeOuts",
        "RetryRecoveredReadErrors", "RetryRecoveredWriteErrors", "FailedReadRecovers", "FailedWriteRecovers",
        "ServiceHours"};
    // clang-format on
    static constexpr std::uint64_t kNotCounted = ~std::uint64_t{0};

    VeloraDiskStatistics() { counters.fill(kNotCounted); }

    std::array<std::uint64_t, kCounterNames.size()> counters;

    bool operator==(const VeloraDiskStatistics&) const = default;
};

struct VeloraPhysicalDisk {
    std::string identity;  // model and serial number, wherever it sits; without a serial number, box and bay

    Getter<int> getId;
    Getter<std::string> getSerialNumber;
    Getter<std::string> getManufacturer;
    Getter<std::string> getModel;
    Getter<std::string> getFirmWareRevision;

    Getter<int> getEnclosureBoxNumber;
    Getter<std::string> getPort;
    Getter<int> getBox;
    Getter<int> getBay;
    Getter<VeloraPhysicalPaths> getPaths;
    Getter<DeviceCode> getPlacement;
    Getter<bool> getIsHotSwappable;

    Getter<DiskStatus> getStatus;
    Getter<DeviceCode> getLastFailureReason;
    Getter<DiskConfiguration> getConfiguration;
    Getter<bool> getIsActiveSpare;
    Getter<DeviceCode> getEncryptionStatus;

    Getter<int> getBlockSize;
    Getter<std::uint64_t> getTotalBlocks;
    Getter<std::uint64_t> getRemainingBlocks;
    Getter<DiskInterface> getInterface;
    Getter<std::uint32_t> getDriveRotationalSpeed;
    Getter<std::uint32_t> getNegotiatedWidth;
    Getter<std::uint64_t> getNegotiatedSpeed;

    Getter<bool> checkSanitizeEraseSupported;
    Getter<bool> checkCryptoScrambleEraseSupported;
    Getter<bool> checkBlockEraseSupported;
    Getter<bool> checkOverWriteEraseSupported;

    Getter<std::uint64_t> getTotalPowerOnHours;
    Getter<bool> getSupportsGasGauge;  // an SSD that reports its wear
    Getter<SSDWearStatus> getSSDWearStatus;
    Getter<int> getPercentEnduranceUsed;
    Getter<int> getLifeRemaining;
    Getter<bool> hasMNPData;  // monitor and performance data: the statistics
    Getter<VeloraDiskStatistics> getDiskStatistics;

    Getter<CarrierAuthStatus> getBeaconCarrierAuthStatus;
    Getter<std::string> getBeaconCarrierOtherAuthStatus;
    Getter<int> getBeaconCarrierAppFWRev;
    Getter<int> getBeaconCarrierBootLoaderFWRev;

    /// White space alone is no serial number.
    bool hasSerialNumber() const;

    bool operator==(const VeloraPhysicalDisk&) const = default;
};
using VeloraPhysicalDisks = RecordList<VeloraPhysicalDisk>;

struct VeloraLogicalDisk {
    static constexpr int kNoDisk = -1;

    std::string identity;  // the serial number

    std::vector<int> dataDiskIds;
    std::vector<int> spareDiskIds;
    std::map<int, int> replacedDiskIds;  // by the id of the spare

    Getter<std::string> getSerialNumber;
    Getter<int> getLogicalVolumeNumber;  // from 0
    Getter<std::string> getDriveLabel;
    Getter<std::string> getOSName;
    Getter<VolumeStatus> getStatus;
    Getter<FaultTolerance> getTolerance;
    Getter<bool> getAtLeastOneSpareAvailable;
    Getter<bool> getDeleteable;

    Getter<int> getBlockSize;
    Getter<std::uint64_t> getTotalBlocks;
    Getter<std::uint64_t> getStripeSize;
    Getter<std::uint64_t> getConsumedPhysicalBytes;

    Getter<DeviceCode> getAcceleratorStatus;
    Getter<DeviceCode> getEncryptionStatus;
    Getter<DeviceCode> getSSDBeaconPathStatus;
    Getter<int> getPercentComplete;
    Getter<float> getRapidParityPercentComplete;

    Getter<VolumeType> getLogicalVolumeType;
    Getter<std::uint16_t> getRelatedLUN;
    Getter<DeviceCode> getCacheVolumeCacheState;

    /// The id of the drive that a spare stands in for, or `kNoDisk`.
    int getReplacedDiskID(int spareId) const;

    /// White space alone is no serial number.
    bool hasSerialNumber() const;

    /// Its data drives and spares among `disks`, each once, in the order of `disks`.
    std::vector<const VeloraPhysicalDisk*> logicalToAllPhysicals(const VeloraPhysicalDisks& disks) const;

    bool operator==(const VeloraLogicalDisk&) const = default;
};

using VeloraEnclosures = RecordList<VeloraEnclosure>;
using VeloraLogicalDisks = RecordList<VeloraLogicalDisk>;

std::string identityOf(const VeloraEnclosure& enclosure);
std::string identityOf(const VeloraPhysicalDisk& disk);
std::string identityOf(const VeloraLogicalDisk& volume);

/// One reading of everything that is attached to a controller.
struct VeloraDiskVectors {
    VeloraEnclosures enclosures;
    VeloraPhysicalDisks physicalDisks;
    VeloraLogicalDisks logicalDisks;

    bool operator==(const VeloraDiskVectors&) const = default;
};

// Each gives the record of that identity, or null.
inline const VeloraEnclosure* findEnclosureInVector(std::string_view identity, const VeloraEnclosures& list) {
    return list.find(identity);
}
inline const VeloraPhysicalDisk* findPhysicalDiskInVector(std::string_view identity, const VeloraPhysicalDisks& list) {
    return list.find(identity);
}
inline const VeloraLogicalDisk* findLogicalDiskInVector(std::string_view identity, const VeloraLogicalDisks& list) {
    return list.find(identity);
}

/// What `pathsToUserStr` takes as the bay of a device that sits in none.
inline constexpr int kNoBay = -1;

/// The port names, such as "1I,2I".
std::string pathsToPortStr(const VeloraPhysicalPaths& paths);

/// A readable location, such as "Port:1I Box:1 Bay:4".
std::string pathsToUserStr(const VeloraPhysicalPaths& paths, int bay);

}  // namespace TVQ
