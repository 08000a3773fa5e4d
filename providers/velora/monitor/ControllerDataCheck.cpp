#include "platform/hardware/VeloraTexts.h"
#include "platform/util/Table.h"
#include "providers/velora/monitor/Alerts.h"
#include "providers/velora/monitor/Comparison.h"

namespace TVQ {
namespace {

using Data = VeloraControllerData;

constexpr Row<ControllerOperationalStatus, VeloraCntlrEvent> kBoardEvents[] = {
    {ControllerOperationalStatus::Ok, VeloraCntlrEvent::Ok},
    {ControllerOperationalStatus::Failed, VeloraCntlrEvent::Failed},
};

/// Only the board's alert asks whether indications are enabled: the others go out, with their traps, either way.
void reportChanges(const MonitorRun& run, const Data& current, ChangeMask mask) {
    using namespace ControllerDataChangeMask;
    const Comparison<Data> data{run.logger, concat("VX ", run.serialNumber(), " Data"), run.snapshot, current, mask};

    if (maskHasBit(mask, kUnexpected)) {
        run.logger.info("Unexpected %s Changed ChangeMask: 0x%x", data.subject.c_str(), mask);
    }
    // The library may flag the status without a change of its value, and that is no news to the subscribers.
    if (data.note(kOperationalStatus, "Op Status", &Data::getControllerOperationalStatus, operationalStatusToStr) &&
        run.snapshot.getControllerOperationalStatus() != current.getControllerOperationalStatus() &&
        run.indicationsEnabled) {
        run.logger.info("send controller operational status changed indication");
        sendBoardAlert(run, lookUp(kBoardEvents, current.getControllerOperationalStatus()), current);
    }
    data.note(kFirmwareVersion, "FW", &Data::getFWVersion);
    data.note(kManufacturer, "Mfg", &Data::getManufacturer);
    data.note(kModel, "Model", &Data::getModel);
    data.note(kKvrSupport, "Model", &Data::getKVRSupportedType, kvrToStr);
    if (data.note(kBatteryStatus, "Battery Status", &Data::getBatteryStatus, batteryStatusToStr)) {
        sendBatteryAlert(run, current);
    }
    data.note(kCacheBoardPresent, "Cache Board Present", &Data::getCacheBoardPresent, cacheBoardPresentToStr);
    data.note(kCacheHasBattery, "Cache Has Battery", &Data::getCacheHasBattery, cacheHasBatteryToStr);
    if (data.note(kCacheStatus, "Cache Status", &Data::getCacheStatus, cacheStatusToStr)) {
        sendCacheAlert(run, current);
    }
    data.note(kParityReadErrors, "Parity Cache Read Errors", &Data::getCacheParityReadErrors);
    data.note(kParityWriteErrors, "Parity Cache Write Errors", &Data::getCacheParityWriteErrors);
    data.note(kRebuildPriority, "Rebuild Priority", &Data::getRebuildPriority, rebuildPriorityToStr);
    data.note(kExpandPriority, "Expand Priority", &Data::getExpandPriority, expandPriorityToStr);
    data.note(kSasPorts, "Number of SAS Ports", &Data::getNumberOfSASPorts);
    data.note(kScsiBuses, "Number of SCSI Buses", &Data::getNumberOfSCSIBuses);
    data.note(kCacheState, "Cache State", &Data::getCacheState, cacheStateToStr);
    if (data.note(kSelfTestStatus, "Encrypt Self Test Status", &Data::getEncryptionSelfTestStatus)) {
        sendSelfTestAlert(run, current);
    }
    if (data.note(kCspNvramStatus, "Encrypt CSPNvram Status", &Data::getEncryptionCSPNvramStatus)) {
        sendCspNvramAlert(run, current);
    }
}

}  // namespace

void checkControllerData(const MonitorRun& run, VeloraController& controller) {
    const auto count = controller.getControllerDataCount();
    const auto consumed = controller.getConsumedControllerDataCount();
    if (count == consumed) {
        return;
    }
    run.logger.info("Controller Data count changed: Old: %u New: %u", consumed, count);
    const auto current = controller.readVXData();
    if (const auto mask = compare(run.snapshot, *current.reading); mask != 0) {
        run.logger.info("Controller data changed");
        reportChanges(run, *current.reading, mask);
    }
    controller.setLastVXData(current);
}

}  // namespace TVQ
