#include "platform/hardware/VeloraTexts.h"
#include "platform/util/Table.h"
#include "providers/velora/monitor/Alerts.h"
#include "providers/velora/monitor/Comparison.h"

namespace TVQ {
namespace {

constexpr Row<DiskStatus, VeloraDiskDriveEvent> kDiskEvents[] = {
    {DiskStatus::Ok, VeloraDiskDriveEvent::Ok},
    {DiskStatus::PredictiveFailure, VeloraDiskDriveEvent::PredictiveFailure},
    {DiskStatus::Failed, VeloraDiskDriveEvent::Failed},
    {DiskStatus::AllPathsFailed, VeloraDiskDriveEvent::Failed},
    {DiskStatus::Erasing, VeloraDiskDriveEvent::Erasing},
    {DiskStatus::EraseCompleted, VeloraDiskDriveEvent::EraseCompleted},
    {DiskStatus::Rebuilding, VeloraDiskDriveEvent::Rebuilding},
};

/// Every extended status without an event of its own is a degradation.
std::optional<VeloraDiskDriveEvent> eventOf(DiskStatus status) {
    const auto event = lookUp(kDiskEvents, status);
    return !event && status >= DiskStatus::EraseQueued ? VeloraDiskDriveEvent::Degraded : event;
}

/// Fills the lists of new, removed and changed devices from the previous and current ones, and reports each change.
class DiskVectorCheck {
public:
    DiskVectorCheck(const MonitorRun& run, ChangeLists& lists) : _run(run), _lists(lists) {}

    void checkEnclosures();
    void checkPhysicalDisks();
    void checkLogicalDisks();

private:
    void check(const Comparison<VeloraEnclosure>& enclosure);
    void check(const Comparison<VeloraPhysicalDisk>& disk);
    void check(const Comparison<VeloraLogicalDisk>& volume);

    /// A device that is new, or as it was, is passed over.
    template <class Record>
    void checkIfChanged(const char* subject, const RecordList<Record>& lastList, const Record& current) {
        if (const auto* last = lastList.find(current.identity)) {
            if (const auto mask = compare(*last, current); mask != 0) {
                check(Comparison<Record>{_run.logger, subject, *last, current, mask});
            }
        }
    }

    template <class Record>
    void log(const char* what, const Record& record) const {
        _run.logger.info("VX %s %s: %s", _run.serialNumber().c_str(), what, record.getSerialNumber().c_str());
    }

    template <class Record>
    void logEach(const char* what, const std::vector<const Record*>& records) const {
        for (const auto* record : records) {
            log(what, *record);
        }
    }

    void logMemberCount(const char* when, const VeloraLogicalDisk& volume) const;

    const MonitorRun& _run;
    ChangeLists& _lists;
};

void DiskVectorCheck::checkEnclosures() {
    const auto& last = _lists.previous.enclosures;
    _lists.newEnclosures = findNewVX(last, _lists.currentEnclosures);
    _lists.removedEnclosures = findRemovedVX(last, _lists.currentEnclosures);
    logEach("Removed Enclosure ", _lists.removedEnclosures);
    logEach("Added Enclosure", _lists.newEnclosures);
    for (const auto& enclosure : _lists.currentEnclosures) {
        checkIfChanged("VX Enclosure", last, enclosure);
    }
    _run.logger.info("after enclosure check");
}

void DiskVectorCheck::check(const Comparison<VeloraEnclosure>& enclosure) {
    using namespace EnclosureChangeMask;
    using Enclosure = VeloraEnclosure;
    const EnclosureAlerts alerts(_run, enclosure.current);
    log("Changed Enclosure ", enclosure.current);

    enclosure.note(kBoxNumber, "Box", &Enclosure::getBoxNumber);
    enclosure.note(kEnclosureBoxNumber, "Box Index", &Enclosure::getEnclosureBoxNumber);
    if (enclosure.note(kPaths, "Path", &Enclosure::getPaths)) {
        _lists.pathChangedEnclosures.push_back(&enclosure.current);
    }
    if (enclosure.note(kFanStatus, "Fan Status", &Enclosure::getFanStatus, FanStatusToStr) && _run.indicationsEnabled) {
        alerts.sendFanAlert();
    }
    if (enclosure.note(kPowerSupplyStatus, "Power Supply Status", &Enclosure::getPowerSupplyStatus,
                       PowerSupplyStatusToStr) &&
        _run.indicationsEnabled) {
        alerts.sendPowerSupplyAlert();
    }
    if (enclosure.note(kTempSensorStatus, "Temp Sensor Status", &Enclosure::getTempSensorStatus,
                       TempSensorStatusToStr) &&
        _run.indicationsEnabled) {
        alerts.sendTempAlert();
    }
}

void DiskVectorCheck::checkPhysicalDisks() {
    const auto& last = _lists.previous.physicalDisks;
    _lists.newPhysicalDisks = findNewVX(last, _lists.currentPhysicalDisks);
    _lists.removedPhysicalDisks = findRemovedVX(last, _lists.currentPhysicalDisks);
    logEach("Removed Physical Disk", _lists.removedPhysicalDisks);
    logEach("Added Physical Disk", _lists.newPhysicalDisks);
    for (const auto& disk : _lists.currentPhysicalDisks) {
        checkIfChanged("VX Physical Disk", last, disk);
    }
    _run.logger.info("after physical disk check");
}

void DiskVectorCheck::check(const Comparison<VeloraPhysicalDisk>& disk) {
    using namespace PhysicalDiskChangeMask;
    using Disk = VeloraPhysicalDisk;
    log("Changed Physical Disk", disk.current);

    disk.note(kBox, "Box", &Disk::getBox);
    disk.note(kBay, "Bay", &Disk::getBay);
    if (disk.note(kPaths, "Path", &Disk::getPaths)) {
        _lists.pathChangedPhysicalDisks.push_back(&disk.current);
    }
    if (disk.note(kStatus, "Status", &Disk::getStatus, diskStatusToStr) && _run.indicationsEnabled) {
        sendDiskStatusAlert(_run, eventOf(disk.current.getStatus()), disk.current, disk.last.getStatus());
    }
    if (disk.note(kSsdWearStatus, "SSD Status", &Disk::getSSDWearStatus, SSDWearStatusToStr) &&
        _run.indicationsEnabled) {
        sendDiskWearAlert(_run, disk.current, disk.last.getSSDWearStatus(), "DiskDriveSSDStatusChange");
    }
    if (disk.note(kConfiguration, "Config", &Disk::getConfiguration)) {
        _lists.configChangedPhysicalDisks.push_back(&disk.current);
    }
    disk.note(kHasMnpData, "Has MNP", &Disk::hasMNPData);
    disk.note(kRemainingBlocks, "Remaining Blocks", &Disk::getRemainingBlocks);
    if (disk.note(kActiveSpare, "Active Spare", &Disk::getIsActiveSpare)) {
        _lists.spareChangedPhysicalDisks.push_back(&disk.current);
    }
}

void DiskVectorCheck::checkLogicalDisks() {
    const auto& last = _lists.previous.logicalDisks;
    _lists.newLogicalDisks = findNewVX(last, _lists.currentLogicalDisks);
    _lists.removedLogicalDisks = findRemovedVX(last, _lists.currentLogicalDisks);
    logEach("Removed Logical Disk", _lists.removedLogicalDisks);
    logEach("Added Logical Disk", _lists.newLogicalDisks);
    for (const auto& volume : _lists.currentLogicalDisks) {
        logMemberCount("start", volume);
        checkIfChanged("VX Logical Disk", last, volume);
    }
    for (const auto& volume : _lists.currentLogicalDisks) {
        logMemberCount("end", volume);
    }
}

void DiskVectorCheck::check(const Comparison<VeloraLogicalDisk>& volume) {
    using namespace LogicalDiskChangeMask;
    using Volume = VeloraLogicalDisk;
    log("Changed Logical Disk", volume.current);

    volume.note(kTotalBlocks, "Total Blocks", &Volume::getTotalBlocks);
    volume.note(kDriveLabel, "Drive Label", &Volume::getDriveLabel);
    volume.note(kTolerance, "Tolerance", &Volume::getTolerance, toleranceToStr);
    if (volume.note(kStatus, "Status", &Volume::getStatus, statusToStr) && _run.indicationsEnabled) {
        sendVolumeAlert(_run, volume.current, volume.last.getStatus(), "StorageVolumeStateChange");
    }
}

void DiskVectorCheck::logMemberCount(const char* when, const VeloraLogicalDisk& volume) const {
    if (Logger::infoEnabled()) {
        _run.logger.info("VX %s Logical Disk %zu last physicals %s: %zu", _run.serialNumber().c_str(),
                         _lists.currentLogicalDisks.positionOf(volume), when,
                         volume.logicalToAllPhysicals(_lists.currentPhysicalDisks).size());
    }
}

ChangeLists listsBetween(const VeloraDiskVectors& previous, const VeloraDiskVectors& current) {
    ChangeLists lists;
    lists.previous = previous;
    lists.currentEnclosures = current.enclosures;
    lists.currentPhysicalDisks = current.physicalDisks;
    lists.currentLogicalDisks = current.logicalDisks;
    return lists;
}

}  // namespace

ChangeLists checkDiskVectors(const MonitorRun& run, VeloraController& controller) {
    const auto& last = controller.getLastDiskVectors();
    const auto count = controller.getDiskVectorCount();
    if (count == last.count) {
        return listsBetween(last.reading, last.reading);
    }
    run.logger.info("Disk vector count changed: Old: %u New: %u", last.count, count);
    const auto current = controller.readDiskVectors();
    auto lists = listsBetween(last.reading, current.reading);
    lists.diskVectorsChanged = true;

    DiskVectorCheck check(run, lists);
    check.checkEnclosures();
    check.checkPhysicalDisks();
    check.checkLogicalDisks();
    controller.setLastDiskVectors(current);
    return lists;
}

}  // namespace TVQ
