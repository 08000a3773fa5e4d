#include "platform/hardware/VeloraTexts.h"

#include "platform/util/Table.h"

namespace TVQ {
namespace {

template <class Code, std::size_t Size>
const char* textOf(Code code, const Row<Code, const char*> (&texts)[Size]) {
    return lookUp(texts, code).value_or("Unknown");
}

}  // namespace

const char* operationalStatusToStr(ControllerOperationalStatus code) {
    using enum ControllerOperationalStatus;
    return textOf(code, {{Ok, "OK"}, {Degraded, "Degraded"}, {Failed, "Failed"}});
}

const char* batteryStatusToStr(BatteryStatus code) {
    using enum BatteryStatus;
    return textOf(code, {{Ok, "OK"}, {Failed, "Failed"}, {NotFullyCharged, "Not Fully Charged"}});
}

const char* cacheHasBatteryToStr(CacheHasBattery code) {
    using enum CacheHasBattery;
    return textOf(code, {{Yes, "Yes"}, {No, "No"}});
}

const char* cacheStatusToStr(CacheStatus code) {
    using enum CacheStatus;
    static constexpr Row<CacheStatus, const char*> kTexts[] = {
        {Ok, "OK"},
        {TemporarilyDisabled, "Temporarily Disabled"},
        {PermanentlyDisabled, "Permanently Disabled"},
        {Failed, "Failed"},
    };
    return textOf(code, kTexts);
}

const char* cacheBoardPresentToStr(DeviceCode code) {
    return textOf(code, {{DeviceCode{1}, "Present"}, {DeviceCode{2}, "Not Present"}});
}

const char* cacheStateToStr(DeviceCode code) {
    static constexpr Row<DeviceCode, const char*> kTexts[] = {
        {DeviceCode{0}, "OK"},
        {DeviceCode{1}, "Not Configured"},
        {DeviceCode{2}, "Disabled by the User"},
    };
    return textOf(code, kTexts);
}

const char* kvrToStr(DeviceCode code) {
    return textOf(code, {{DeviceCode{1}, "Supported"}, {DeviceCode{2}, "Not Supported"}});
}

const char* rebuildPriorityToStr(DeviceCode code) {
    return textOf(code, {{DeviceCode{1}, "Low"}, {DeviceCode{2}, "Medium"}, {DeviceCode{3}, "High"}});
}

const char* expandPriorityToStr(DeviceCode code) {
    return rebuildPriorityToStr(code);
}

const char* OverallStatusToStr(EnclosureStatus code) {
    using enum EnclosureStatus;
    return textOf(code, {{Ok, "OK"}, {Degraded, "Degraded"}, {Failed, "Failed"}});
}

const char* FanStatusToStr(FanStatus code) {
    using enum FanStatus;
    return textOf(code, {{Ok, "OK"}, {Degraded, "Degraded"}, {Failed, "Failed"}});
}

const char* PowerSupplyStatusToStr(PowerSupplyStatus code) {
    using enum PowerSupplyStatus;
    return textOf(code, {{NotRedundant, "Not Redundant"}, {Ok, "OK"}, {Failed, "Failed"}});
}

const char* TempSensorStatusToStr(TempSensorStatus code) {
    using enum TempSensorStatus;
    return textOf(code, {{Ok, "OK"}, {Warning, "Warning"}, {Critical, "Critical"}});
}

const char* diskStatusToStr(DiskStatus code) {
    using enum DiskStatus;
    static constexpr Row<DiskStatus, const char*> kTexts[] = {
        {Ok, "OK"},
        {PredictiveFailure, "Predictive Failure"},
        {Failed, "Failed"},
        {AllPathsFailed, "All Paths Failed"},
        {EraseQueued, "Erase Queued"},
        {Erasing, "Erasing"},
        {EraseCompleted, "Erase Completed"},
        {OnePathFailed, "One Path Failed"},
        {Rebuilding, "Rebuilding"},
        {WornOut, "Worn Out"},
        {NotAuthenticated, "Not Authenticated"},
    };
    return textOf(code, kTexts);
}

const char* diskConfigToStr(DiskConfiguration code) {
    using enum DiskConfiguration;
    return textOf(code, {{Unassigned, "Unassigned"}, {Data, "Data"}, {Spare, "Spare"}});
}

const char* SSDWearStatusToStr(SSDWearStatus code) {
    using enum SSDWearStatus;
    static constexpr Row<SSDWearStatus, const char*> kTexts[] = {
        {Ok, "OK"},
        {FiftySixDaysLeft, "56 Days Left"},
        {FivePercentLeft, "5 Percent Left"},
        {TwoPercentLeft, "2 Percent Left"},
        {WornOut, "Worn Out"},
    };
    return textOf(code, kTexts);
}

const char* diskLastFailureReasonToStr(DeviceCode code) {
    static constexpr Row<DeviceCode, const char*> kTexts[] = {
        {DeviceCode{0}, "No Failure"}, {DeviceCode{1}, "Medium Error"}, {DeviceCode{2}, "Hardware Error"},
        {DeviceCode{3}, "Timeout"},    {DeviceCode{4}, "Removed"},
    };
    return textOf(code, kTexts);
}

const char* statusToStr(VolumeStatus code) {
    using enum VolumeStatus;
    static constexpr Row<VolumeStatus, const char*> kTexts[] = {
        {Ok, "OK"},
        {Failed, "Failed"},
        {Unconfigured, "Unconfigured"},
        {WrongDriveReplaced, "Wrong Drive Replaced"},
        {Expanding, "Expanding"},
        {BadConnection, "Bad Connection"},
        {Overheating, "Overheating"},
        {InterimRecovery, "Interim Recovery"},
        {Recovering, "Recovering"},
        {QueuedForExpansion, "Queued for Expansion"},
        {NotAvailable, "Not Available"},
        {ReadyForRebuild, "Ready for Rebuild"},
        {Rebuilding, "Rebuilding"},
        {Shutdown, "Shut Down"},
        {Erasing, "Erasing"},
        {EraseCompleted, "Erase Completed"},
        {MultipathDegraded, "Multipath Access Degraded"},
        {EncryptionKeyMissing, "Encryption Key Missing"},
        {EncryptedOnPlainController, "Encrypted, on a Controller without Encryption"},
        {Encrypting, "Encrypting"},
        {Rekeying, "Rekeying"},
        {QueuedForEncryption, "Queued for Encryption"},
        {QueuedForRekeying, "Queued for Rekeying"},
        {ParityInitQueued, "Parity Initialization Queued"},
        {ParityInitRunning, "Parity Initialization in Progress"},
        {RapidParityInitRunning, "Rapid Parity Initialization in Progress"},
        {RapidParityInitPending, "Rapid Parity Initialization Pending"},
    };
    return textOf(code, kTexts);
}

const char* toleranceToStr(FaultTolerance code) {
    using enum FaultTolerance;
    static constexpr Row<FaultTolerance, const char*> kTexts[] = {
        {Raid0, "RAID 0"},
        {Raid1, "RAID 1"},
        {Raid10, "RAID 1+0"},
        {Raid4, "RAID 4"},
        {Raid5, "RAID 5"},
        {Raid51, "RAID 5+1"},
        {Raid6, "RAID 6"},
        {Raid50, "RAID 50"},
        {Raid60, "RAID 60"},
        {Raid1Triple, "RAID 1 Triple"},
        {Raid10Triple, "RAID 1+0 Triple"},
    };
    return textOf(code, kTexts);
}

}  // namespace TVQ
