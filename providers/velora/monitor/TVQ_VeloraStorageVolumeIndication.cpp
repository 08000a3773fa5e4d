#include "providers/velora/monitor/TVQ_VeloraStorageVolumeIndication.h"

#include "platform/util/Table.h"
#include "providers/velora/monitor/StorageSenders.h"

namespace TVQ {
namespace {

using Event = VeloraStorageVolumeEvent;

constexpr int kStatusTrap = 3034;

constexpr Row<Event, TrapFlags> kFlags[] = {
    {Event::Ok, TrapFlags::Ok},
    {Event::Failed, TrapFlags::Failed},
    {Event::EncryptionKeyMissing, TrapFlags::Failed},
    {Event::EncryptedOnPlainController, TrapFlags::Failed},
};

/// The MIB's code for each status.
constexpr Row<VolumeStatus, int> kTrapStatuses[] = {
    {VolumeStatus::Ok, 2},
    {VolumeStatus::QueuedForEncryption, 2},
    {VolumeStatus::QueuedForRekeying, 2},
    {VolumeStatus::Unconfigured, 3},
    {VolumeStatus::Recovering, 4},
    {VolumeStatus::InterimRecovery, 5},
    {VolumeStatus::ReadyForRebuild, 6},
    {VolumeStatus::Rebuilding, 7},
    {VolumeStatus::Shutdown, 8},
    {VolumeStatus::WrongDriveReplaced, 9},
    {VolumeStatus::BadConnection, 10},
    {VolumeStatus::Overheating, 11},
    {VolumeStatus::Expanding, 12},
    {VolumeStatus::QueuedForExpansion, 13},
    {VolumeStatus::NotAvailable, 14},
    {VolumeStatus::MultipathDegraded, 15},
    {VolumeStatus::Erasing, 16},
    {VolumeStatus::RapidParityInitRunning, 18},
    {VolumeStatus::RapidParityInitPending, 19},
    {VolumeStatus::EncryptionKeyMissing, 20},
    {VolumeStatus::EncryptedOnPlainController, 24},
};
constexpr int kOtherTrapStatus = 1;

}  // namespace

TVQ_VeloraStorageVolumeIndication::TVQ_VeloraStorageVolumeIndication(const Logger& parentLogger)
    : AlertSender(parentLogger,
                  {kStorageVolumeIndicationClassName, "Velora Indication Storage Volume", "Velora Storage Volume", 7}) {
}

void TVQ_VeloraStorageVolumeIndication::describeElement(QXAlertIndication& alert,
                                                        const StorageVolumeAlert& event) const {
    setAlertingElement(alert, event.alertingElementPath);
    alert.setHWLogicalLocation(event.hwLogicalLocation);
}

void TVQ_VeloraStorageVolumeIndication::addProperties(CmpiCpp::CmpiInstance& instance,
                                                      const StorageVolumeAlert& event) const {
    logger().info("set variable names: %s", event.failureDescription.c_str());
    addVariables(instance, {{"FailureDescription", AlertVariable::Type::String, event.failureDescription}});
    instance.addProperty("DeviceOperationalStatus", CmpiCpp::makeCmpiArray(event.currentStatus));
    if (!event.previousStatus.empty()) {
        instance.addProperty("DeviceOperationalStatusPrevious", CmpiCpp::makeCmpiArray(event.previousStatus));
    }
    logger().info("Velora Storage Volume - populating SNMP trap info");
}

std::optional<Trap> TVQ_VeloraStorageVolumeIndication::trapOf(const StorageVolumeAlert& event) const {
    const int controller = event.controllerIndex;
    const int volume = countedFromOne(event.logicalDriveNumber);
    const auto oid = [=](int column) { return enterpriseOid({3, 2, 3, 1, 1, column, controller, volume}); };
    const int status = lookUp(kTrapStatuses, event.statusValue).value_or(kOtherTrapStatus);
    return makeStorageTrap(kStatusTrap, lookUp(kFlags, event.id).value_or(TrapFlags::Degraded),
                           {
                               {"zrqDaCtrlrHwLocation", controllerOid(20, controller), event.hwLogicalLocation},
                               {"zrqDaLogDrvCtlrIndex", oid(1), controller},
                               {"zqrDaLogDrvIndex", oid(2), volume},
                               {"zrqDaLogDrvStatus", oid(4), status},
                           });
}

void TVQ_VeloraStorageVolumeIndication::afterTrap() const {
    logger().info("Velora Storage Volume sending SNMP trap info");
}

}  // namespace TVQ
