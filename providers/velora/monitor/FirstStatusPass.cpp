#include "platform/hardware/VeloraTexts.h"
#include "platform/util/Table.h"
#include "providers/velora/identity/ElementPaths.h"
#include "providers/velora/monitor/Alerts.h"

namespace TVQ {
namespace {

/// Not the table of a change: a worn-out or unauthenticated drive has an event of its own here, and an unlisted status
/// has none.
constexpr Row<DiskStatus, VeloraDiskDriveEvent> kDiskEvents[] = {
    {DiskStatus::PredictiveFailure, VeloraDiskDriveEvent::PredictiveFailure},
    {DiskStatus::Failed, VeloraDiskDriveEvent::Failed},
    {DiskStatus::AllPathsFailed, VeloraDiskDriveEvent::Failed},
    {DiskStatus::EraseQueued, VeloraDiskDriveEvent::Degraded},
    {DiskStatus::Erasing, VeloraDiskDriveEvent::Erasing},
    {DiskStatus::EraseCompleted, VeloraDiskDriveEvent::EraseCompleted},
    {DiskStatus::OnePathFailed, VeloraDiskDriveEvent::Degraded},
    {DiskStatus::UnknownExtended, VeloraDiskDriveEvent::Degraded},
    {DiskStatus::Rebuilding, VeloraDiskDriveEvent::Rebuilding},
    {DiskStatus::WornOut, VeloraDiskDriveEvent::WornOut},
    {DiskStatus::NotAuthenticated, VeloraDiskDriveEvent::NotAuthenticated},
};

void reportController(const MonitorRun& run) {
    const auto& data = run.snapshot;
    run.logger.info("ControllerPath: %s", controllerPathOf(run).c_str());
    const auto status = data.getControllerOperationalStatus().value_or(ControllerOperationalStatus::Unknown);
    if (!run.indicationsEnabled || status == ControllerOperationalStatus::Ok ||
        status == ControllerOperationalStatus::Unknown) {
        return;
    }
    run.logger.info("send controller %s operational status not OK", run.serialNumber().c_str());
    if (data.getControllerStatus() == BoardStatus::Failed) {
        sendBoardAlert(run, VeloraCntlrEvent::Failed, data);
    }
    if (data.getCacheStatus() != CacheStatus::Ok) {
        sendCacheAlert(run, data);
    }
    if (data.getBatteryStatus() != BatteryStatus::Ok) {
        sendBatteryAlert(run, data);
    }
    if (data.getEncryptionSelfTestStatus() != EncryptionCheck::Ok) {
        sendSelfTestAlert(run, data);
    }
    if (data.getEncryptionCSPNvramStatus() != EncryptionCheck::Ok) {
        sendCspNvramAlert(run, data);
    }
}

void report(const MonitorRun& run, std::size_t position, const VeloraEnclosure& enclosure) {
    if (Logger::infoEnabled()) {
        const auto path = makeStorageEnclosurePath(run.controllerIndex, enclosure.getEnclosureBoxNumber());
        run.logger.info("Enclosure %zu path: %s", position, path.str().c_str());
    }
    const auto status = enclosure.getOverallStatus();
    if (!run.indicationsEnabled || status == EnclosureStatus::Ok) {
        return;
    }
    run.logger.info("send VX Enclosure %zu Status bad indication %s (%d)", position, OverallStatusToStr(status),
                    static_cast<int>(status));
    const EnclosureAlerts alerts(run, enclosure);
    if (enclosure.getFanStatus() != FanStatus::Ok) {
        alerts.sendFanAlert();
    }
    // An enclosure that starts without redundant power may never have had it.
    if (enclosure.getPowerSupplyStatus() == PowerSupplyStatus::Failed) {
        alerts.sendPowerSupplyAlert();
    }
    if (enclosure.getTempSensorStatus() != TempSensorStatus::Ok) {
        alerts.sendTempAlert();
    }
}

void report(const MonitorRun& run, std::size_t position, const VeloraLogicalDisk& volume) {
    if (Logger::infoEnabled()) {
        run.logger.info("Logical disk %zu path: %s", position, pathOf(run, volume).c_str());
    }
    if (const auto status = volume.getStatus(); run.indicationsEnabled && status != VolumeStatus::Ok) {
        run.logger.info("send VX Logical %s Disk Status bad indication %s (%d)", volume.getSerialNumber().c_str(),
                        statusToStr(status), static_cast<int>(status));
        sendVolumeAlert(run, volume, std::nullopt, "LogicalVolumeStateChange");
    }
}

void report(const MonitorRun& run, std::size_t position, const VeloraPhysicalDisk& disk) {
    if (Logger::infoEnabled()) {
        run.logger.info("Physical disk %zu path: %s", position, pathOf(run, disk).c_str());
    }
    if (!run.indicationsEnabled) {
        return;
    }
    if (const auto status = disk.getStatus(); status != DiskStatus::Ok) {
        run.logger.info("VX Physical Disk %s Status not OK: %s (%d)", disk.getSerialNumber().c_str(),
                        diskStatusToStr(status), static_cast<int>(status));
        sendDiskStatusAlert(run, lookUp(kDiskEvents, status), disk, DiskStatus::Ok);
    }
    if (const auto wear = disk.getSSDWearStatus(); wear != SSDWearStatus::Ok && disk.getSupportsGasGauge()) {
        run.logger.info("VX Physical Disk %s SSD Wearout Status not OK: %s (%d)", disk.getSerialNumber().c_str(),
                        SSDWearStatusToStr(wear), static_cast<int>(wear));
        sendDiskWearAlert(run, disk, SSDWearStatus::Ok, "DiskDriveSSDWearOutStatusChange");
    }
}

template <class Record>
void reportEach(const MonitorRun& run, const char* kind, const RecordList<Record>& records) {
    run.logger.info("before %s check", kind);
    for (std::size_t position = 0; position < records.size(); ++position) {
        report(run, position, records[position]);
    }
}

}  // namespace

void runFirstStatusPass(const MonitorRun& run, const VeloraDiskVectors& attached) {
    reportController(run);
    reportEach(run, "enclosure", attached.enclosures);
    reportEach(run, "logical disk", attached.logicalDisks);
    reportEach(run, "physical disk", attached.physicalDisks);
}

}  // namespace TVQ
