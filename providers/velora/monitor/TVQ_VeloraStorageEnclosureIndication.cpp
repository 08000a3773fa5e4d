#include "providers/velora/monitor/TVQ_VeloraStorageEnclosureIndication.h"

#include "platform/util/Table.h"
#include "providers/velora/monitor/StorageSenders.h"

namespace TVQ {
namespace {

struct EnclosureTrap {
    int number;
    TrapFlags flags;
    int status;
    int statusColumn;
};

constexpr int kFanColumn = 7;
constexpr int kTempColumn = 9;
constexpr int kPowerColumn = 11;

constexpr Row<VeloraEnclosureEvent, EnclosureTrap> kEnclosureTraps[] = {
    {VeloraEnclosureEvent::PowerNotRedundant, {8031, TrapFlags::Degraded, 3, kPowerColumn}},
    {VeloraEnclosureEvent::PowerOk, {8031, TrapFlags::Ok, 2, kPowerColumn}},
    {VeloraEnclosureEvent::PowerFailed, {8031, TrapFlags::Degraded, 3, kPowerColumn}},
    {VeloraEnclosureEvent::FanOk, {8029, TrapFlags::Ok, 2, kFanColumn}},
    {VeloraEnclosureEvent::FanDegraded, {8029, TrapFlags::Degraded, 5, kFanColumn}},
    {VeloraEnclosureEvent::FanFailed, {8029, TrapFlags::Failed, 3, kFanColumn}},
};

constexpr Row<VeloraEnclosureTempEvent, EnclosureTrap> kTempTraps[] = {
    {VeloraEnclosureTempEvent::Ok, {8011, TrapFlags::Ok, 2, kTempColumn}},
    {VeloraEnclosureTempEvent::Warning, {8010, TrapFlags::Degraded, 3, kTempColumn}},
    {VeloraEnclosureTempEvent::Critical, {8009, TrapFlags::Failed, 4, kTempColumn}},
};

constexpr const char* kPopulating = "Velora Enclosure - populating SNMP trap info";

Oid boxOid(int column, const EnclosureDetails& enclosure) {
    return enterpriseOid({8, 2, 1, 1, column, enclosure.controllerIndex, countedFromOne(enclosure.enclosureBoxNumber)});
}

void describeEnclosure(QXAlertIndication& alert, const EnclosureDetails& enclosure) {
    setAlertingElementUnlessEmpty(alert, enclosure.alertingElementPath);
    setUnlessEmpty(alert, &QXAlertIndication::setHWLogicalLocation, enclosure.hwLogicalLocation);
    setUnlessEmpty(alert, &QXAlertIndication::setHWSerialNumber, enclosure.serialNumber, "Velora Enclosure:");
    setUnlessEmpty(alert, &QXAlertIndication::setDeviceModel, enclosure.model);
}

}  // namespace

TVQ_VeloraStorageEnclosureIndication::TVQ_VeloraStorageEnclosureIndication(const Logger& parentLogger)
    : AlertSender(parentLogger, {kEnclosureIndicationClassName, "Velora Indication", "Velora", 11}) {}

void TVQ_VeloraStorageEnclosureIndication::describeElement(QXAlertIndication& alert,
                                                           const EnclosureAlert& event) const {
    describeEnclosure(alert, event.enclosure);
}

void TVQ_VeloraStorageEnclosureIndication::addProperties(CmpiCpp::CmpiInstance&, const EnclosureAlert&) const {
    logger().info(kPopulating);
}

std::optional<Trap> TVQ_VeloraStorageEnclosureIndication::trapOf(const EnclosureAlert& event) const {
    const auto row = lookUp(kEnclosureTraps, event.id);
    if (!row) {
        return std::nullopt;
    }
    const auto& box = event.enclosure;
    return makeStorageTrap(row->number, row->flags,
                           {
                               {"zrqSsBoxCntlrHwLocation", boxOid(18, box), box.controllerLocation},
                               {"zrqSsBoxCntlrIndex", boxOid(1, box), box.controllerIndex},
                               {"zrqSsBoxBusIndex", boxOid(2, box), countedFromOne(box.enclosureBoxNumber)},
                               {"zrqSsBoxVendor", boxOid(6, box), box.vendor},
                               {"zrqSsBoxModel", boxOid(4, box), box.model},
                               {"zrqSsBoxSerialNumber", boxOid(17, box), box.serialNumber},
                               {"zrqSsBoxFanorPowerSupplyStatus", boxOid(row->statusColumn, box), row->status},
                               {"zrqSsBoxLocationString", boxOid(23, box), box.hwLogicalLocation},
                           });
}

TVQ_VeloraStorageEnclosureTempIndication::TVQ_VeloraStorageEnclosureTempIndication(const Logger& parentLogger)
    : AlertSender(parentLogger, {kEnclosureTempIndicationClassName, "Velora Indication", "Velora", 4}) {}

void TVQ_VeloraStorageEnclosureTempIndication::describeElement(QXAlertIndication& alert,
                                                               const EnclosureTempAlert& event) const {
    describeEnclosure(alert, event.enclosure);
}

void TVQ_VeloraStorageEnclosureTempIndication::addProperties(CmpiCpp::CmpiInstance&, const EnclosureTempAlert&) const {
    logger().info(kPopulating);
}

std::optional<Trap> TVQ_VeloraStorageEnclosureTempIndication::trapOf(const EnclosureTempAlert& event) const {
    const auto row = lookUp(kTempTraps, event.id);
    if (!row) {
        return std::nullopt;
    }
    return makeStorageTrap(row->number, row->flags,
                           {{"zrqVXEncTempTrapStatus", boxOid(row->statusColumn, event.enclosure), row->status}});
}

}  // namespace TVQ
