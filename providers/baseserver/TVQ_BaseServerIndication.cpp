#include "providers/baseserver/TVQ_BaseServerIndication.h"

#include "platform/util/Table.h"

namespace TVQ {
namespace {

constexpr IndicationClass kIndicationClass = {
    .name = kBaseServerIndicationClassName,
    .databaseTitle = "BaseServer Indication",
    .sendTitle = "base server",
    .oidCount = 4,
    .listsBindingOids = false,
};

constexpr int kTestTrap = 11003;

struct TrapKind {
    int number;
    TrapFlags flags;
};

constexpr Row<BaseServerEvent, TrapKind> kTraps[] = {
    {BaseServerEvent::TestInformation, {kTestTrap, TrapFlags::Ok}},
    {BaseServerEvent::TestWarning, {kTestTrap, TrapFlags::Degraded}},
    {BaseServerEvent::TestCritical, {kTestTrap, TrapFlags::Failed}},
    {BaseServerEvent::WatchdogReset, {6025, TrapFlags::Ok}},
    {BaseServerEvent::ThermalShutdown, {6026, TrapFlags::Ok}},
    {BaseServerEvent::PostError, {6027, TrapFlags::Ok}},
};

std::vector<AlertVariable> postErrorVariables(const BootReport& boot) {
    const auto& messages = boot.postErrorMessages;
    std::vector<AlertVariable> variables;
    for (std::size_t position = 0; position < boot.postErrorCodes.size(); ++position) {
        variables.push_back({"POST Error Code", AlertVariable::Type::Uint8, concat(boot.postErrorCodes[position])});
        variables.push_back(
            {"POST Error String", AlertVariable::Type::String, position < messages.size() ? messages[position] : ""});
    }
    return variables;
}

}  // namespace

TVQ_BaseServerIndication::TVQ_BaseServerIndication(const Logger& logger) : AlertSender(logger, kIndicationClass) {}

bool TVQ_BaseServerIndication::isNumbered(const ServerAlert& event) const {
    return event.id == BaseServerEvent::Heartbeat || isTestEvent(event.id);
}

/// No event names an element, but clients find the two properties on every one.
void TVQ_BaseServerIndication::describeElement(QXAlertIndication& alert, const ServerAlert& /*event*/) const {
    setAlertingElement(alert, "");
}

void TVQ_BaseServerIndication::addProperties(CmpiCpp::CmpiInstance& instance, const ServerAlert& event) const {
    if (event.id == BaseServerEvent::PostError) {
        addVariables(instance, postErrorVariables(event.boot));
    }
    if (const auto time = event.boot.bootUpTime(); time && event.id == BaseServerEvent::BootCompleted) {
        instance.addProperty("EventTime", CmpiCpp::makeCmpiDateTime(*time));
    }
}

std::optional<Trap> TVQ_BaseServerIndication::trapOf(const ServerAlert& event) const {
    const auto kind = lookUp(kTraps, event.id);
    if (!kind) {
        return std::nullopt;
    }
    Trap trap{kind->number, {sysNameBinding(), trapFlagsBinding(kind->flags)}};
    if (trap.number == kTestTrap) {
        trap.bindings.push_back({"zrqHoGenericData", enterpriseOid({11, 2, 8, 1, 0}), "QX Test Trap"});
    }
    return trap;
}

void TVQ_BaseServerIndication::beforeSending(const QXAlertIndication& alert, const ServerAlert& event,
                                             const std::optional<Trap>& /*trap*/) const {
    logger().info("Sending indication %d", static_cast<int>(event.id));
    const int result = alert.mp_event_gen();
    logger().info("mp_event_gen return value = %d", result);
}

}  // namespace TVQ
