/*
 * Turns device records into alerts and sends them. Tables map a status to an event, details
 * builders fill in the rest from the record and the run, and sendThrough() logs and sends the
 * result. Nothing here compares old with new: the caller decides that something changed and calls,
 * and a status without an event sends nothing. Battery, cache and encryption alerts share one
 * path, as do the two disk alerts, while a volume's event falls back from its status to its
 * condition.
 */
#include "providers/velora/monitor/Alerts.h"

#include "platform/framework/OperationalStatus.h"
#include "platform/hardware/VeloraTexts.h"
#include "platform/hardware/VolumeCondition.h"
#include "platform/util/Table.h"
#include "providers/velora/identity/ElementPaths.h"
#include "providers/velora/monitor/TVQ_VeloraDiskDriveIndication.h"
#include "providers/velora/monitor/TVQ_VeloraIndication.h"
#include "providers/velora/monitor/TVQ_VeloraStorageVolumeIndication.h"

namespace TVQ {
namespace {

constexpr Row<BatteryStatus, VeloraControllerEvent> kBatteryEvents[] = {
    {BatteryStatus::Ok, VeloraControllerEvent::BatteryOk},
    {BatteryStatus::Failed, VeloraControllerEvent::BatteryFailed},
    {BatteryStatus::NotFullyCharged, VeloraControllerEvent::BatteryNotFullyCharged},
};

constexpr Row<CacheStatus, VeloraControllerEvent> kCacheEvents[] = {
    {CacheStatus::Ok, VeloraControllerEvent::CacheOk},
    {CacheStatus::TemporarilyDisabled, VeloraControllerEvent::CacheTemporarilyDisabled},
    {CacheStatus::PermanentlyDisabled, VeloraControllerEvent::CachePermanentlyDisabled},
    {CacheStatus::Failed, VeloraControllerEvent::CacheFailed},
};

// Failure alone has a row, so a self-test that passes sends nothing, even after a failed one. The
// NVRAM check below also reports Ok.
constexpr Row<EncryptionCheck, VeloraControllerEvent> kSelfTestEvents[] = {
    {EncryptionCheck::Failed, VeloraControllerEvent::SelfTestFailed},
};

constexpr Row<EncryptionCheck, VeloraControllerEvent> kCspNvramEvents[] = {
    {EncryptionCheck::Ok, VeloraControllerEvent::CspNvramOk},
    {EncryptionCheck::Failed, VeloraControllerEvent::CspNvramFailed},
};

constexpr Row<FanStatus, VeloraEnclosureEvent> kFanEvents[] = {
    {FanStatus::Ok, VeloraEnclosureEvent::FanOk},
    {FanStatus::Degraded, VeloraEnclosureEvent::FanDegraded},
    {FanStatus::Failed, VeloraEnclosureEvent::FanFailed},
};

constexpr Row<PowerSupplyStatus, VeloraEnclosureEvent> kPowerSupplyEvents[] = {
    {PowerSupplyStatus::NotRedundant, VeloraEnclosureEvent::PowerNotRedundant},
    {PowerSupplyStatus::Ok, VeloraEnclosureEvent::PowerOk},
    {PowerSupplyStatus::Failed, VeloraEnclosureEvent::PowerFailed},
};

constexpr Row<TempSensorStatus, VeloraEnclosureTempEvent> kTempEvents[] = {
    {TempSensorStatus::Ok, VeloraEnclosureTempEvent::Ok},
    {TempSensorStatus::Warning, VeloraEnclosureTempEvent::Warning},
    {TempSensorStatus::Critical, VeloraEnclosureTempEvent::Critical},
};

// Unknown has a row here, so a wear status of Unknown raises an alert of its own rather than none.
constexpr Row<SSDWearStatus, VeloraDiskDriveEvent> kWearEvents[] = {
    {SSDWearStatus::Unknown, VeloraDiskDriveEvent::WearUnknown},
    {SSDWearStatus::Ok, VeloraDiskDriveEvent::WearOk},
    {SSDWearStatus::FiftySixDaysLeft, VeloraDiskDriveEvent::FiftySixDaysLeft},
    {SSDWearStatus::FivePercentLeft, VeloraDiskDriveEvent::FivePercentLeft},
    {SSDWearStatus::TwoPercentLeft, VeloraDiskDriveEvent::TwoPercentLeft},
    {SSDWearStatus::WornOut, VeloraDiskDriveEvent::WornOut},
};

// A volume's status has an event of its own, or else that of its condition.
constexpr Row<VolumeStatus, VeloraStorageVolumeEvent> kVolumeEvents[] = {
    {VolumeStatus::Expanding, VeloraStorageVolumeEvent::Expanding},
    {VolumeStatus::QueuedForExpansion, VeloraStorageVolumeEvent::QueuedForExpansion},
    {VolumeStatus::NotAvailable, VeloraStorageVolumeEvent::NotAvailable},
    {VolumeStatus::MultipathDegraded, VeloraStorageVolumeEvent::MultipathDegraded},
    {VolumeStatus::EncryptionKeyMissing, VeloraStorageVolumeEvent::EncryptionKeyMissing},
    {VolumeStatus::EncryptedOnPlainController, VeloraStorageVolumeEvent::EncryptedOnPlainController},
    {VolumeStatus::Encrypting, VeloraStorageVolumeEvent::Encrypting},
    {VolumeStatus::Rekeying, VeloraStorageVolumeEvent::Rekeying},
    {VolumeStatus::RapidParityInitRunning, VeloraStorageVolumeEvent::RapidParityInitRunning},
    {VolumeStatus::RapidParityInitPending, VeloraStorageVolumeEvent::RapidParityInitPending},
};
constexpr Row<VolumeCondition, VeloraStorageVolumeEvent> kConditionEvents[] = {
    {VolumeCondition::Ok, VeloraStorageVolumeEvent::Ok},
    {VolumeCondition::Degraded, VeloraStorageVolumeEvent::Degraded},
    {VolumeCondition::Failed, VeloraStorageVolumeEvent::Failed},
};

constexpr Row<VolumeCondition, operationalStatus> kOperationalStatuses[] = {
    {VolumeCondition::Ok, operationalStatus::Ok},
    {VolumeCondition::Degraded, operationalStatus::Degraded},
    {VolumeCondition::Failed, operationalStatus::Error},
};

/// Alerts carry codes in 16 bits.
template <class Code>
constexpr std::uint16_t low16(Code code) {
    // Higher bits are dropped without notice: 0x12345 becomes 0x2345, and -1 becomes 65535.
    return static_cast<std::uint16_t>(code);
}

// std::type_identity_t keeps `alert` out of type deduction, so Alert is taken from the sender
// alone. That lets callers pass a braced list, which has no type to deduce from.
template <class Alert>
void sendThrough(const AlertSender<Alert>& sender, const MonitorRun& run, const std::type_identity_t<Alert>& alert) {
    run.logger.info("Send Indication %d", static_cast<int>(alert.id));
    sender.sendIndication(alert, run.context);
}

std::string locationOf(const VeloraControllerData& data) {
    const auto slot = data.getPCISlotNumber();
    // Slot 3 without a model gives "Velora in Slot 3"; a model without a slot ends in "Slot
    // Unknown".
    return concat(data.getModel().value_or("Velora"), " in Slot ", slot ? concat(*slot) : "Unknown");
}

// Values that could not be read become 0 or empty text, so an unknown slot is 0 in slotNumber but
// "Unknown" in hwLogicalLocation. `changeName` becomes failureDescription for good news as well:
// BatteryOk carries "ControllerBatteryStateChange". The fields must stay in the order the struct
// declares them, or the designated initializers won't compile.
ControllerDetails detailsOf(const MonitorRun& run, const VeloraControllerData& data, const char* changeName) {
    return {
        .controllerIndex = run.controllerIndex,
        .slotNumber = data.getPCISlotNumber().value_or(0),
        .cacheState = low16(data.getCacheState().value_or(DeviceCode{})),
        .firmwareVersion = data.getFWVersion().value_or(""),
        .hwLogicalLocation = locationOf(data),
        .manufacturer = data.getManufacturer().value_or(""),
        .serialNumber = run.serialNumber(),
        .model = data.getModel().value_or(""),
        .failureDescription = changeName,
        .cacheSizeBytes = data.getCacheSizeInBytes().value_or(0),
        .cacheSerialNumber = data.getCacheSerialNumber().value_or(""),
        .alertingElementPath = controllerPathOf(run),
    };
}

// kNoBay takes the place of the bay that a drive's alert passes here. The enclosure's own data
// comes from the record, but its controller's location from run.snapshot.
EnclosureDetails detailsOf(const MonitorRun& run, const VeloraEnclosure& enclosure) {
    return {
        .hwLogicalLocation = pathsToUserStr(enclosure.getPaths(), kNoBay),
        .controllerLocation = locationOf(run.snapshot),
        .serialNumber = enclosure.getSerialNumber(),
        .model = enclosure.getModel(),
        .vendor = enclosure.getManufacturer(),
        .controllerIndex = run.controllerIndex,
        .enclosureBoxNumber = enclosure.getEnclosureBoxNumber(),
        .alertingElementPath = makeEnclosureProcessorPath(run.controllerIndex, enclosure.getEnclosureBoxNumber()).str(),
    };
}

void sendAcceleratorAlert(const MonitorRun& run, std::optional<VeloraControllerEvent> event,
                          const VeloraControllerData& data, const char* changeName) {
    if (event) {
        sendThrough(TVQ_VeloraIndication(run.logger), run, {*event, detailsOf(run, data, changeName)});
    }
}

int driveIndexOf(const VeloraPhysicalDisk& disk) {
    // The box takes the upper 16 bits and the bay the lower: box 2, bay 5 gives 2 * 65536 + 5 =
    // 131077. Two drives get different numbers as long as box and bay each fit in 16 bits. The
    // shift is done unsigned, so a large box number can't overflow a signed int.
    const auto box = static_cast<unsigned>(disk.getEnclosureBoxNumber());
    return static_cast<int>((box << 16U) + static_cast<unsigned>(disk.getBay()));
}

// The codes are DiskStatus values or SSDWearStatus values, depending on the caller; `name` tells
// clients which.
struct DiskChange {
    const char* name;
    std::uint16_t previous;
    std::uint16_t current;
};

void sendDiskAlert(const MonitorRun& run, std::optional<VeloraDiskDriveEvent> event, const VeloraPhysicalDisk& disk,
                   const DiskChange& change) {
    const TVQ_VeloraDiskDriveIndication sender(run.logger);
    if (!event) {
        return;
    }
    // The failure reason goes out twice: as a code cut to 16 bits, and as text made from the uncut
    // one.
    sendThrough(sender, run,
                {
                    .id = *event,
                    .previousStatus = change.previous,
                    .currentStatus = change.current,
                    .firmwareVersion = disk.getFirmWareRevision(),
                    .hwLogicalLocation = "Physical Volume " + pathsToUserStr(disk.getPaths(), disk.getBay()),
                    .hwPhysicalLocation = concat(disk.getBay()),
                    .controllerLocation = locationOf(run.snapshot),
                    .serialNumber = disk.getSerialNumber(),
                    .model = disk.getModel(),
                    .controllerIndex = run.controllerIndex,
                    .driveIndex = driveIndexOf(disk),
                    .interfaceType = low16(disk.getInterface()),
                    .lastFailureReason = low16(disk.getLastFailureReason()),
                    .enclosureBoxNumber = disk.getEnclosureBoxNumber(),
                    .lastFailureText = diskLastFailureReasonToStr(disk.getLastFailureReason()),
                    .failureDescription = change.name,
                    .alertingElementPath = pathOf(run, disk),
                });
}

std::optional<VeloraStorageVolumeEvent> eventOf(VolumeStatus status) {
    // The status's own event comes first, since the condition would hide it: Expanding gives
    // Expanding whatever its condition. Rebuilding has no row, so its condition decides between
    // Ok, Degraded and Failed. A condition without a row gives none.
    const auto event = lookUp(kVolumeEvents, status);
    return event ? event : lookUp(kConditionEvents, conditionOf(status));
}

StatusList statusListOf(VolumeStatus status) {
    // The list has one or two codes, the operational status first. A failed volume gives {Error},
    // or {Error, its own code} if its status is extended.
    StatusList list{low16(lookUp(kOperationalStatuses, conditionOf(status)).value_or(operationalStatus::Unknown))};
    if (isExtendedStatus(status)) {
        list.push_back(low16(status));
    }
    return list;
}

/// Whatever the extended code of a failure was, clients are given this one once it is past.
StatusList previousStatusListOf(VolumeStatus status) {
    auto list = statusListOf(status);
    // Both tests matter: back() is the extended code just when isExtendedStatus() holds; otherwise
    // the assignment would overwrite the operational status. {Error, code} becomes {Error,
    // MultipathDegraded}, while a plain {Error} is left as it is.
    if (conditionOf(status) == VolumeCondition::Failed && isExtendedStatus(status)) {
        list.back() = low16(VolumeStatus::MultipathDegraded);
    }
    return list;
}

}  // namespace

// This path and the two below are built from run.snapshot, even where the rest of an alert comes
// from a record passed in by the caller.
std::string controllerPathOf(const MonitorRun& run) {
    return makeArrayControllerPath(run.snapshot, run.controllerIndex).str();
}

std::string pathOf(const MonitorRun& run, const VeloraPhysicalDisk& disk) {
    return makeDiskDrivePath(run.snapshot, run.controllerIndex, DiskKey(run.controllerIndex, disk)).str();
}

std::string pathOf(const MonitorRun& run, const VeloraLogicalDisk& volume) {
    return makeStorageVolumePath(run.snapshot, run.controllerIndex, volume.getSerialNumber()).str();
}

void sendBoardAlert(const MonitorRun& run, std::optional<VeloraCntlrEvent> event, const VeloraControllerData& data) {
    if (event) {
        sendThrough(TVQ_VeloraCntlrIndication(run.logger), run,
                    {*event, detailsOf(run, data, "ControllerStateChange")});
    }
}

void sendBatteryAlert(const MonitorRun& run, const VeloraControllerData& data) {
    sendAcceleratorAlert(run, lookUp(kBatteryEvents, data.getBatteryStatus()), data, "ControllerBatteryStateChange");
}

void sendCacheAlert(const MonitorRun& run, const VeloraControllerData& data) {
    sendAcceleratorAlert(run, lookUp(kCacheEvents, data.getCacheStatus()), data, "ControllerCacheStateChange");
}

void sendSelfTestAlert(const MonitorRun& run, const VeloraControllerData& data) {
    const auto event = lookUp(kSelfTestEvents, data.getEncryptionSelfTestStatus());
    sendAcceleratorAlert(run, event, data, "ControllerEncryptionSelfTest");
}

void sendCspNvramAlert(const MonitorRun& run, const VeloraControllerData& data) {
    const auto event = lookUp(kCspNvramEvents, data.getEncryptionCSPNvramStatus());
    sendAcceleratorAlert(run, event, data, "ControllerEncryptionCSPNVRAM");
}

// A template defined in this file can serve just the calls made in it, which covers the three
// functions below. It is a template because temperature has a sender and an event type of its own.
template <class Sender, class Event>
void EnclosureAlerts::send(const Sender& sender, std::optional<Event> event) const {
    if (event) {
        sendThrough(sender, _run, {*event, detailsOf(_run, _enclosure)});
    }
}

void EnclosureAlerts::sendFanAlert() const {
    send(_sender, lookUp(kFanEvents, _enclosure.getFanStatus()));
}

void EnclosureAlerts::sendPowerSupplyAlert() const {
    send(_sender, lookUp(kPowerSupplyEvents, _enclosure.getPowerSupplyStatus()));
}

void EnclosureAlerts::sendTempAlert() const {
    send(_tempSender, lookUp(kTempEvents, _enclosure.getTempSensorStatus()));
}

// `disk` holds just the current status, so the earlier one must be passed in. The event too is the
// caller's choice and isn't checked against the status of `disk`.
void sendDiskStatusAlert(const MonitorRun& run, std::optional<VeloraDiskDriveEvent> event,
                         const VeloraPhysicalDisk& disk, DiskStatus previous) {
    sendDiskAlert(run, event, disk, {"DiskDriveStatusChange", low16(previous), low16(disk.getStatus())});
}

void sendDiskWearAlert(const MonitorRun& run, const VeloraPhysicalDisk& disk, SSDWearStatus previous,
                       const char* changeName) {
    // Read once, so that the event and the current code in the alert come from the same value.
    const auto wear = disk.getSSDWearStatus();
    sendDiskAlert(run, lookUp(kWearEvents, wear), disk, {changeName, low16(previous), low16(wear)});
}

// Without a previous status the alert carries an empty previous list, not a list with Unknown in
// it. An earlier failure goes through previousStatusListOf(), which may replace its extended code.
void sendVolumeAlert(const MonitorRun& run, const VeloraLogicalDisk& volume, std::optional<VolumeStatus> previous,
                     const char* changeName) {
    const TVQ_VeloraStorageVolumeIndication sender(run.logger);
    const auto event = eventOf(volume.getStatus());
    if (!event) {
        return;
    }
    // Number 0 is shown as "Logical Volume 1", but logicalDriveNumber keeps the 0. statusValue is
    // the status itself, while the lists hold 16-bit codes.
    const auto number = static_cast<unsigned>(volume.getLogicalVolumeNumber()) + 1;
    sendThrough(
        sender, run,
        {
            .id = *event,
            .hwLogicalLocation = concat("Logical Volume ", number, " (", toleranceToStr(volume.getTolerance()), ')'),
            .controllerIndex = run.controllerIndex,
            .logicalDriveNumber = volume.getLogicalVolumeNumber(),
            .statusValue = volume.getStatus(),
            .previousStatus = previous ? previousStatusListOf(*previous) : StatusList(),
            .currentStatus = statusListOf(volume.getStatus()),
            .failureDescription = changeName,
            .alertingElementPath = pathOf(run, volume),
        });
}

}  // namespace TVQ
