// The codes that array controllers report. A controller may report any other number too.
#pragma once

namespace TVQ {

/// A code that is passed on to clients without being understood.
enum class DeviceCode : int {};

// The fixed `int` base lets an enum hold a reported number that has no enumerator, so a switch
// over these types needs a path for the rest.
enum class ControllerOperationalStatus : int { Ok = 1, Degraded = 2, Failed = 3, Unknown = 4 };
// `Ok` is 2 here but 1 in the enum above. A raw number has a meaning only within the enum of its
// own item.
enum class BoardStatus : int { Ok = 2, Failed = 3 };
enum class ControllerType : int { Scsi = 1, Sas = 2, Sata = 3 };
enum class BatteryStatus : int { Ok = 1, Failed = 2, NotFullyCharged = 3 };
// `No` is 2, not 0, so compare with the enumerators and do not convert the number to a truth
// value.
enum class CacheHasBattery : int { Yes = 1, No = 2 };
enum class CacheStatus : int { Ok = 1, TemporarilyDisabled = 2, PermanentlyDisabled = 3, Failed = 4 };
/// Of the encryption self-test, and of the memory that holds the critical security parameters (CSP).
enum class EncryptionCheck : int { Ok = 1, Failed = 3 };

// The numbers from 32768 on are reused by other enums with other meanings: 32773 is `Rebuilding`
// here, `Recovering` for a volume and `NotRedundant` for a power supply.
enum class DiskStatus : int {
    Ok = 1,
    PredictiveFailure = 2,
    Failed = 3,
    AllPathsFailed = 4,
    EraseQueued = 32768,  // the first of the extended statuses
    Erasing = 32769,
    EraseCompleted = 32770,
    OnePathFailed = 32771,
    UnknownExtended = 32772,
    Rebuilding = 32773,
    WornOut = 32774,
    NotAuthenticated = 32775,
};
enum class DiskConfiguration : int { Unassigned = 1, Data = 2, Spare = 3 };
enum class DiskInterface : int { Sata = 2, Sas = 3 };
// From `Ok` on, the numbers rise with wear, but `Unknown` lies below `Ok`. Rule it out before
// comparing by order.
enum class SSDWearStatus : int {
    Unknown = 0,
    Ok = 1,
    FiftySixDaysLeft = 2,
    FivePercentLeft = 3,
    TwoPercentLeft = 4,
    WornOut = 5
};
enum class CarrierAuthStatus : int { Authenticated = 2, Other = 3 };

enum class VolumeStatus : int {
    Ok = 2,
    Failed = 3,
    Unconfigured = 4,
    WrongDriveReplaced = 32768,
    Expanding = 32769,
    BadConnection = 32770,
    Overheating = 32771,
    InterimRecovery = 32772,
    Recovering = 32773,
    QueuedForExpansion = 32774,
    NotAvailable = 32775,
    ReadyForRebuild = 32776,
    Rebuilding = 32777,
    Shutdown = 32778,
    Erasing = 32779,
    EraseCompleted = 32780,
    MultipathDegraded = 32781,
    EncryptionKeyMissing = 32782,
    // 32783 has no enumerator, so a position in this list cannot be turned into a code by
    // counting.
    EncryptedOnPlainController = 32784,
    Encrypting = 32785,
    Rekeying = 32786,
    QueuedForEncryption = 32787,
    QueuedForRekeying = 32788,
    ParityInitQueued = 32789,
    ParityInitRunning = 32790,
    RapidParityInitRunning = 32791,
    RapidParityInitPending = 32792,
};
// The number is not the RAID level, even though 4 and 5 happen to agree: `Raid6` is 7 and `Raid1`
// is 2.
enum class FaultTolerance : int {
    Unknown = 0,
    Raid0 = 1,
    Raid1 = 2,
    Raid10 = 3,
    Raid4 = 4,
    Raid5 = 5,
    Raid51 = 6,
    Raid6 = 7,
    Raid50 = 8,
    Raid60 = 9,
    Raid1Triple = 10,
    Raid10Triple = 11,
};
enum class VolumeType : int { Data = 1, Cache = 2, Cached = 3 };

enum class EnclosureStatus : int { Ok = 2, Degraded = 3, Failed = 6 };
enum class FanStatus : int { Ok = 32769, Degraded = 32770, Failed = 32771 };
// `NotRedundant` lies below `Ok`, so the order of the numbers does not rank severity here as it
// does for fans and temperature sensors.
enum class PowerSupplyStatus : int { NotRedundant = 32773, Ok = 32774, Failed = 32775 };
enum class TempSensorStatus : int { Ok = 32777, Warning = 32778, Critical = 32779 };
enum class DuplexLocation : int { NonDuplex = 0, Top = 1, Bottom = 2 };

enum class LicenseStatus : int {
    Ok = 2,
    DuplicateFeature = 32768,
    Expired = 32770,
    HardwareMismatch = 32771,
    InvalidKey = 32772,
    UnsupportedKey = 32773,
    SerialNumberMismatch = 32774,
};

}  // namespace TVQ
