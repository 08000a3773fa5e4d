#include "providers/velora/monitor/TVQ_VeloraStorageVolumeIndication.h"

#include "platform/util/Table.h"
#include "providers/velora/monitor/StorageSenders.h"

namespace TVQ {
namespace {

using Event = VeloraStorageVolumeEvent;

constexpr int kStatusTrap = 3034;

/// The MIB's code of a status that has none of its own.
constexpr int kOtherTrapStatus = 1;

constexpr Row<Event, StatusTrap> kTraps[] = {
    {Event::Ok, {TrapFlags::Ok, 2}},
    {Event::Failed, {TrapFlags::Failed, kOtherTrapStatus}},
    {Event::Degraded, {TrapFlags::Degraded, kOtherTrapStatus}},
    {Event::MultipathDegraded, {TrapFlags::Degraded, 15}},
    {Event::Expanding, {TrapFlags::Degraded, 12}},
    {Event::NotAvailable, {TrapFlags::Degraded, 14}},
    {Event::QueuedForExpansion, {TrapFlags::Degraded, 13}},
    {Event::EncryptionKeyMissing, {TrapFlags::Failed, 20}},
    {Event::Encrypting, {TrapFlags::Degraded, kOtherTrapStatus}},
    {Event::EncryptedOnPlainController, {TrapFlags::Failed, 24}},
    {Event::RapidParityInitRunning, {TrapFlags::Degraded, 18}},
    {Event::RapidParityInitPending, {TrapFlags::Degraded, 19}},
    {Event::Rekeying, {TrapFlags::Degraded, kOtherTrapStatus}},
};

// A failed or degraded volume is told more precisely by its own status, where the MIB has a code for that.
constexpr Row<VolumeStatus, int> kFailedTrapStatuses[] = {
    {VolumeStatus::Unconfigured, 3},
};
constexpr Row<VolumeStatus, int> kDegradedTrapStatuses[] = {
    {VolumeStatus::WrongDriveReplaced, 9}, {VolumeStatus::BadConnection, 10}, {VolumeStatus::Overheating, 11},
    {VolumeStatus::InterimRecovery, 5},    {VolumeStatus::Recovering, 4},     {VolumeStatus::ReadyForRebuild, 6},
    {VolumeStatus::Rebuilding, 7},         {VolumeStatus::Shutdown, 8},       {VolumeStatus::Erasing, 16},
};

int trapStatusOf(const StorageVolumeAlert& event, const StatusTrap& trap) {
    switch (event.id) {
        case Event::Failed:
            return lookUp(kFailedTrapStatuses, event.statusValue).value_or(trap.status);
        case Event::Degraded:
            return lookUp(kDegradedTrapStatuses, event.statusValue).value_or(trap.status);
        default:
            return trap.status;
    }
}

}  // namespace

TVQ_VeloraStorageVolumeIndication::TVQ_VeloraStorageVolumeIndication(const Logger& parentLogger)
    : AlertSender(parentLogger,
                  {kStorageVolumeIndicationClassName, "Velora Indication Storage Volume", "Velora Storage Volume", 7}) {
}

void TVQ_VeloraStorageVolumeIndication::describeElement(QXAlertIndication& alert,
                                                        const StorageVolumeAlert& event) const {
    setAlertingElementUnlessEmpty(alert, event.alertingElementPath);
    alert.setHWLogicalLocation(event.hwLogicalLocation);
}

void TVQ_VeloraStorageVolumeIndication::addProperties(CmpiCpp::CmpiInstance& instance,
                                                      const StorageVolumeAlert& event) const {
    logger().info("set variable names: %s", event.failureDescription.c_str());
    if (!event.failureDescription.empty()) {
        addVariables(instance, {{"FailureDescription", AlertVariable::Type::String, event.failureDescription}});
    }
    if (!event.currentStatus.empty()) {
        instance.addProperty("DeviceOperationalStatus", CmpiCpp::makeCmpiArray(event.currentStatus));
    }
    if (!event.previousStatus.empty()) {
        instance.addProperty("DeviceOperationalStatusPrevious", CmpiCpp::makeCmpiArray(event.previousStatus));
    }
    logger().info("Velora Storage Volume - populating SNMP trap info");
}

std::optional<Trap> TVQ_VeloraStorageVolumeIndication::trapOf(const StorageVolumeAlert& event) const {
    const auto row = lookUp(kTraps, event.id);
    if (!row) {
        return std::nullopt;
    }
    const int controller = event.controllerIndex;
    const int volume = countedFromOne(event.logicalDriveNumber);
    const auto oid = [=](int column) { return enterpriseOid({3, 2, 3, 1, 1, column, controller, volume}); };
    return makeStorageTrap(kStatusTrap, row->flags,
                           {
                               {"zrqDaCtrlrHwLocation", controllerOid(20, controller), event.hwLogicalLocation},
                               {"zrqDaLogDrvCtlrIndex", oid(1), controller},
                               {"zqrDaLogDrvIndex", oid(2), volume},
                               {"zrqDaLogDrvStatus", oid(4), trapStatusOf(event, *row)},
                           });
}

void TVQ_VeloraStorageVolumeIndication::afterTrap() const {
    logger().info("Velora Storage Volume sending SNMP trap info");
}

}  // namespace TVQ
