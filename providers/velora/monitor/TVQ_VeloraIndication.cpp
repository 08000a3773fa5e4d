#include "providers/velora/monitor/TVQ_VeloraIndication.h"

#include "platform/util/Table.h"
#include "providers/velora/monitor/StorageSenders.h"

namespace TVQ {
namespace {

using CmpiCpp::CmpiInstance;

constexpr int kBoardStatusTrap = 3015;
constexpr int kCacheStatusTrap = 3038;
constexpr int kBatteryFailedTrap = 3040;

constexpr Row<VeloraCntlrEvent, StatusTrap> kBoardTraps[] = {
    {VeloraCntlrEvent::Ok, {TrapFlags::Ok, 2}},
    {VeloraCntlrEvent::Failed, {TrapFlags::Failed, 3}},
};

struct CacheTrap {
    TrapFlags flags;
    int status;
    bool reportsCacheState = false;
};

constexpr Row<VeloraControllerEvent, CacheTrap> kCacheTraps[] = {
    {VeloraControllerEvent::CacheOk, {TrapFlags::Ok, 3}},
    {VeloraControllerEvent::CacheTemporarilyDisabled, {TrapFlags::Ok, 4, true}},
    {VeloraControllerEvent::CachePermanentlyDisabled, {TrapFlags::Degraded, 5, true}},
    {VeloraControllerEvent::CacheFailed, {TrapFlags::Failed, 9}},
};

// The MIB's error codes of a cache.
constexpr int kOtherCacheError = 1;
constexpr int kNoCacheError = 2;
constexpr int kErrorOfCacheState[] = {2, 2, 15, 12, 4, 6, 9, 5, 5, 13, 10, 3, 8, 17, 2, 21, 25, 26, 27, 28, 29};

/// The MIB's model code that stands for every controller. It travels as text.
constexpr const char* kModelCode = "27";

int cacheErrorOf(std::uint16_t cacheState) {
    return cacheState < std::size(kErrorOfCacheState) ? kErrorOfCacheState[cacheState] : kOtherCacheError;
}

Oid acceleratorOid(int column, const ControllerDetails& controller) {
    return enterpriseOid({3, 2, 2, 2, 1, column, controller.controllerIndex});
}

Trap makeAcceleratorTrap(int number, TrapFlags flags, const ControllerDetails& controller) {
    const int index = controller.controllerIndex;
    return makeStorageTrap(number, flags,
                           {
                               {"zrqDaCtrlrHwLocation", controllerOid(20, index), controller.hwLogicalLocation},
                               {"zrqDaCtrlrModel", controllerOid(2, index), kModelCode},
                               {"zqrDaAccelCtrlrIndex", acceleratorOid(1, controller), index},
                               {"zrqDaAccelSerialNumber", acceleratorOid(11, controller), controller.cacheSerialNumber},
                               {"zrqDaAccelTotalMemory", acceleratorOid(12, controller),
                                static_cast<int>(controller.cacheSizeBytes / 1024)},
                           });
}

void describeController(QXAlertIndication& alert, const ControllerDetails& controller) {
    constexpr const char* kPrefix = "Velora Controller:";
    setUnlessEmpty(alert, &QXAlertIndication::setHWLogicalLocation, controller.hwLogicalLocation);
    setUnlessEmpty(alert, &QXAlertIndication::setHWFirmwareVersion, controller.firmwareVersion, kPrefix);
    setUnlessEmpty(alert, &QXAlertIndication::setHWManufacturer, controller.manufacturer);
    setUnlessEmpty(alert, &QXAlertIndication::setHWSerialNumber, controller.serialNumber, kPrefix);
    setUnlessEmpty(alert, &QXAlertIndication::setDeviceModel, controller.model);
}

void addControllerVariables(const Logger& logger, CmpiInstance& instance, const ControllerDetails& controller) {
    logger.info("set variable properties: Description: %s CacheSizeTotal: %u CacheSerialNumber: %s",
                controller.failureDescription.c_str(), controller.cacheSizeBytes, controller.cacheSerialNumber.c_str());
    if (!controller.failureDescription.empty()) {
        addVariables(instance, {
                                   {"FailureDescription", AlertVariable::Type::String, controller.failureDescription},
                                   {"CacheSizeTotal", AlertVariable::Type::Uint32, concat(controller.cacheSizeBytes)},
                                   {"CacheSerialNumber", AlertVariable::Type::String, controller.cacheSerialNumber},
                               });
    }
}

}  // namespace

TVQ_VeloraCntlrIndication::TVQ_VeloraCntlrIndication(const Logger& parentLogger)
    : AlertSender(parentLogger, {kCntlrIndicationClassName, "Velora Indication", "Velora", 5}) {}

void TVQ_VeloraCntlrIndication::describeElement(QXAlertIndication& alert, const BoardAlert& event) const {
    setAlertingElementUnlessEmpty(alert, event.controller.alertingElementPath);
    describeController(alert, event.controller);
}

void TVQ_VeloraCntlrIndication::addProperties(CmpiInstance& instance, const BoardAlert& event) const {
    addControllerVariables(logger(), instance, event.controller);
}

std::optional<Trap> TVQ_VeloraCntlrIndication::trapOf(const BoardAlert& event) const {
    const auto row = lookUp(kBoardTraps, event.id);
    if (!row) {
        return std::nullopt;
    }
    const int index = event.controller.controllerIndex;
    return makeStorageTrap(kBoardStatusTrap, row->flags,
                           {
                               {"zrqDaCtrlrSlot", controllerOid(5, index), event.controller.slotNumber},
                               {"zrqDaCtrlrBoardStatus", controllerOid(10, index), row->status},
                           });
}

TVQ_VeloraIndication::TVQ_VeloraIndication(const Logger& parentLogger)
    : AlertSender(parentLogger, {kControllerIndicationClassName, "Velora Indication", "Velora", 10}) {}

bool TVQ_VeloraIndication::isNumbered(const AcceleratorAlert& event) const {
    return event.id == VeloraControllerEvent::Heartbeat;
}

void TVQ_VeloraIndication::describeElement(QXAlertIndication& alert, const AcceleratorAlert& event) const {
    // The heartbeat is the provider's, whatever controller it may be given.
    if (event.id != VeloraControllerEvent::Heartbeat) {
        setAlertingElementUnlessEmpty(alert, event.controller.alertingElementPath);
    }
    describeController(alert, event.controller);
}

void TVQ_VeloraIndication::addProperties(CmpiInstance& instance, const AcceleratorAlert& event) const {
    addControllerVariables(logger(), instance, event.controller);
}

std::optional<Trap> TVQ_VeloraIndication::trapOf(const AcceleratorAlert& event) const {
    const auto& controller = event.controller;
    if (event.id == VeloraControllerEvent::BatteryFailed) {
        return makeAcceleratorTrap(kBatteryFailedTrap, TrapFlags::Failed, controller);
    }
    const auto row = lookUp(kCacheTraps, event.id);
    if (!row) {
        return std::nullopt;
    }
    const int error = row->reportsCacheState ? cacheErrorOf(controller.cacheState) : kNoCacheError;
    auto trap = makeAcceleratorTrap(kCacheStatusTrap, row->flags, controller);
    trap.bindings.push_back({"zqqDaAccelStatus", acceleratorOid(2, controller), row->status});
    trap.bindings.push_back({"zrqDaAccelErrCode", acceleratorOid(5, controller), error});
    return trap;
}

void sendHeartbeat(const Logger& logger, CmpiCpp::CmpiContext context) {
    TVQ_VeloraIndication(logger).sendIndication({VeloraControllerEvent::Heartbeat, {}}, context);
}

}  // namespace TVQ
