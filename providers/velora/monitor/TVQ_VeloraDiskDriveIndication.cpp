#include "providers/velora/monitor/TVQ_VeloraDiskDriveIndication.h"

#include "platform/hardware/VeloraCodes.h"
#include "platform/util/Table.h"
#include "providers/velora/monitor/StorageSenders.h"

namespace TVQ {
namespace {

using Event = VeloraDiskDriveEvent;

constexpr int kStatusTrap = 3046;
constexpr int kWearTrap = 3049;

struct DiskTrap {
    int number;
    TrapFlags flags;
    int status;
    bool reportsFailureReason = false;
};

constexpr Row<Event, DiskTrap> kTraps[] = {
    {Event::Ok, {kStatusTrap, TrapFlags::Ok, 2}},
    {Event::Failed, {kStatusTrap, TrapFlags::Failed, 3, true}},
    {Event::PredictiveFailure, {kStatusTrap, TrapFlags::Degraded, 4}},
    {Event::WornOut, {kWearTrap, TrapFlags::Degraded, 8}},
    {Event::NotAuthenticated, {kStatusTrap, TrapFlags::Failed, 9}},
    {Event::WearOk, {kWearTrap, TrapFlags::Failed, 4}},
    {Event::TwoPercentLeft, {kWearTrap, TrapFlags::Failed, 4}},
    {Event::FivePercentLeft, {kWearTrap, TrapFlags::Failed, 4}},
    {Event::FiftySixDaysLeft, {kWearTrap, TrapFlags::Failed, 4}},
    {Event::WearUnknown, {kStatusTrap, TrapFlags::Ok, 2}},
    {Event::Erasing, {kStatusTrap, TrapFlags::Degraded, 5}},
    {Event::EraseCompleted, {kStatusTrap, TrapFlags::Degraded, 6}},
};

// The trap of a degraded drive goes by its status.
constexpr Row<DiskStatus, DiskTrap> kDegradedTraps[] = {
    {DiskStatus::EraseQueued, {kStatusTrap, TrapFlags::Degraded, 7, true}},
    {DiskStatus::OnePathFailed, {kStatusTrap, TrapFlags::Ok, 2}},
};
constexpr DiskTrap kOtherDegradedTrap{kStatusTrap, TrapFlags::Degraded, 1, true};

constexpr Row<DiskInterface, int> kDriveTypes[] = {{DiskInterface::Sata, 3}, {DiskInterface::Sas, 4}};
constexpr int kOtherDriveType = 1;

std::optional<DiskTrap> trapRowOf(const DiskDriveAlert& event) {
    if (event.id == Event::Degraded) {
        return lookUp(kDegradedTraps, DiskStatus{event.currentStatus}).value_or(kOtherDegradedTrap);
    }
    return lookUp(kTraps, event.id);
}

}  // namespace

TVQ_VeloraDiskDriveIndication::TVQ_VeloraDiskDriveIndication(const Logger& parentLogger)
    : AlertSender(parentLogger, {kDiskDriveIndicationClassName, "Velora Indication", "Velora", 15}) {}

void TVQ_VeloraDiskDriveIndication::describeElement(QXAlertIndication& alert, const DiskDriveAlert& event) const {
    setAlertingElementUnlessEmpty(alert, event.alertingElementPath);
    setUnlessEmpty(alert, &QXAlertIndication::setHWFirmwareVersion, event.firmwareVersion, "Velora Physical Drive:");
    setUnlessEmpty(alert, &QXAlertIndication::setHWLogicalLocation, event.hwLogicalLocation);
    setUnlessEmpty(alert, &QXAlertIndication::setHWPhysicalLocation, event.hwPhysicalLocation);
    setUnlessEmpty(alert, &QXAlertIndication::setDeviceControllerLogicalLocation, event.controllerLocation);
    if (!contains(event.serialNumber, "NoSerialNum")) {
        setUnlessEmpty(alert, &QXAlertIndication::setHWSerialNumber, event.serialNumber, "Velora Physical Disk:");
    }
    setUnlessEmpty(alert, &QXAlertIndication::setDeviceModel, event.model);
}

void TVQ_VeloraDiskDriveIndication::addProperties(CmpiCpp::CmpiInstance& instance, const DiskDriveAlert& event) const {
    logger().info("set variable properties: Description: %s Drive Interface: %d", event.failureDescription.c_str(),
                  event.interfaceType);
    if (!event.failureDescription.empty()) {
        addVariables(instance, {
                                   {"FailureDescription", AlertVariable::Type::String, event.failureDescription},
                                   {"DriveInterface", AlertVariable::Type::Uint16, concat(event.interfaceType)},
                                   {"LastFailureDescription", AlertVariable::Type::String, event.lastFailureText},
                               });
    }
    logger().info("Velora Disk Drive populating SNMP trap info");
}

/// A healthy drive that loses one of its paths, or gets it back, is not reported.
bool TVQ_VeloraDiskDriveIndication::isWithheld(const DiskDriveAlert& event) const {
    const DiskStatus previous{event.previousStatus};
    const DiskStatus current{event.currentStatus};
    return (event.id == Event::Ok && previous == DiskStatus::OnePathFailed) ||
           (event.id == Event::Degraded && previous == DiskStatus::Ok && current == DiskStatus::OnePathFailed);
}

std::optional<Trap> TVQ_VeloraDiskDriveIndication::trapOf(const DiskDriveAlert& event) const {
    const auto row = trapRowOf(event);
    if (!row) {
        return std::nullopt;
    }
    const auto oid = [&event](int column) {
        return enterpriseOid({3, 2, 5, 1, 1, column, event.controllerIndex, event.driveIndex});
    };
    const int driveType = lookUp(kDriveTypes, DiskInterface{event.interfaceType}).value_or(kOtherDriveType);
    const auto failureCode = row->reportsFailureReason ? event.lastFailureReason : std::uint16_t{0};
    auto trap = makeStorageTrap(
        row->number, row->flags,
        {
            {"zrqDaCntlrHwLocation", controllerOid(20, event.controllerIndex), event.controllerLocation},
            {"zrqDaPhyDrvCntlrIndex", oid(1), event.controllerIndex},
            {"zrqDaPhyDrvIndex", oid(2), event.driveIndex},
            {"zrqDaPhyDrvLocationString", oid(64), event.hwLogicalLocation},
            {"zrqDaPhyDrvType", oid(60), driveType},
            {"zrqDaPhyDrvModel", oid(3), event.model},
            {"zrqDaPhyDrvFWRev", oid(4), event.firmwareVersion},
            {"zrqDaPhyDrvSerialNum", oid(51), event.serialNumber},
            {"zrqDaPhyDrvFailureCode", oid(55), failureCode},
            {"zrqDaPhyDrvStatus", oid(37), row->status},
            {"zrqDaPhyDrvBusNumber", oid(50), event.enclosureBoxNumber},
        });
    if (row->number == kWearTrap) {
        trap.bindings.push_back({"zrqDaPhyDrvSSDWearStatus", oid(73), int{event.currentStatus}});
    }
    return trap;
}

void TVQ_VeloraDiskDriveIndication::beforeSending(const QXAlertIndication&, const DiskDriveAlert&,
                                                  const std::optional<Trap>& trap) const {
    if (trap) {
        logger().info("Velora Disk Drive sending SNMP trap info");
    }
}

}  // namespace TVQ
