// The indication classes, and the events of each. Clients know an event by its number, the alert's `EventID`.
#pragma once

namespace TVQ {

inline constexpr const char* kBaseServerIndicationClassName = "TVQ_BaseServerIndication";
// The values are written out because clients depend on them, so a new event needs a free number
// and existing ones must stay as they are.
enum class BaseServerEvent : int {
    ProviderLoaded = 1,
    ProviderUnloading = 2,
    BootCompleted = 4,
    Heartbeat = 100,
    TestInformation = 101,
    TestWarning = 102,
    TestCritical = 103,
    // The number cannot be computed from the shutdown cause: causes 1 and 2 give 200 and 201, but
    // 202 is taken by `PostError`, so causes 3 and 4 give 203 and 204.
    WatchdogReset = 200,    // shutdown cause 1
    ThermalShutdown = 201,  // shutdown cause 2
    PostError = 202,
    FanShutdown = 203,  // shutdown cause 3
    PowerLoss = 204,    // shutdown cause 4
};

inline constexpr const char* kCntlrIndicationClassName = "TVQ_VeloraCntlrIndication";
enum class VeloraCntlrEvent : int { Ok = 1, Failed = 2 };

inline constexpr const char* kControllerIndicationClassName = "TVQ_VeloraIndication";
// Numbers are unique within one class, not across classes: 100 is a heartbeat both here and in
// `BaseServerEvent`, and 6 is `BatteryOk` here but `WornOut` for a disk drive. A client has to
// look at the class name together with the number.
enum class VeloraControllerEvent : int {
    BatteryOk = 6,
    BatteryNotFullyCharged = 7,
    BatteryFailed = 8,
    CacheOk = 9,
    CacheTemporarilyDisabled = 10,
    CachePermanentlyDisabled = 11,
    CacheFailed = 12,
    SelfTestFailed = 14,
    CspNvramOk = 15,
    CspNvramFailed = 16,
    Heartbeat = 100,
};

inline constexpr const char* kDiskDriveIndicationClassName = "TVQ_VeloraDiskDriveIndication";
enum class VeloraDiskDriveEvent : int {
    Ok = 1,
    Failed = 2,
    Rebuilding = 3,
    PredictiveFailure = 4,
    Degraded = 5,
    WornOut = 6,
    NotAuthenticated = 7,
    WearOk = 8,
    TwoPercentLeft = 9,
    FivePercentLeft = 10,
    FiftySixDaysLeft = 11,
    WearUnknown = 12,
    Erasing = 13,
    EraseCompleted = 14,
};

inline constexpr const char* kStorageVolumeIndicationClassName = "TVQ_VeloraStorageVolumeIndication";
enum class VeloraStorageVolumeEvent : int {
    Ok = 1,
    Failed = 2,
    Degraded = 3,
    MultipathDegraded = 4,
    Expanding = 5,
    NotAvailable = 6,
    QueuedForExpansion = 7,
    EncryptionKeyMissing = 8,
    Encrypting = 9,
    EncryptedOnPlainController = 10,
    RapidParityInitRunning = 11,
    RapidParityInitPending = 12,
    Rekeying = 13,
};

inline constexpr const char* kEnclosureIndicationClassName = "TVQ_VeloraStorageEnclosureIndication";
enum class VeloraEnclosureEvent : int {
    PowerNotRedundant = 1,
    PowerOk = 2,
    PowerFailed = 3,
    FanOk = 4,
    FanDegraded = 5,
    FanFailed = 6,
};

inline constexpr const char* kEnclosureTempIndicationClassName = "TVQ_VeloraStorageEnclosureTempIndication";
// Continues the numbering of `VeloraEnclosureEvent`, which ends at 6, so the two enclosure classes
// share no number.
enum class VeloraEnclosureTempEvent : int { Ok = 7, Warning = 8, Critical = 9 };

}  // namespace TVQ
