/*
 * Carries out the steps of an alert that do not depend on the event's type, in the order in which
 * AlertSender::sendIndication calls them. The event's database record becomes an alert, and an
 * event without a record ends the send there. The trap's number, bindings and OIDs are then
 * written to the instance, before the same trap is handed over for SNMP and the instance goes to
 * the broker. A refused trap is only logged, so the indication still follows it.
 */
#include "providers/common/AlertSender.h"

#include <algorithm>

namespace TVQ {
namespace {

using CmpiCpp::CmpiArray;
using CmpiCpp::CmpiData;
using CmpiCpp::CmpiInstance;

constexpr const char* kNoOid = "-1";
/// The flags and the host name, whose OIDs are never listed.
constexpr std::size_t kOpeningBindings = 2;

// This overload and the next turn a binding's value into CMPI data. std::visit in
// addTrapProperties picks one by the type that the binding holds, so a further value type needs an
// overload that fits it.
CmpiData propertyValue(std::int32_t number) {
    return number;
}

CmpiData propertyValue(const std::string& text) {
    return text;
}

/// The trap's own OID, then one place for each binding.
CmpiArray indicationOids(const IndicationClass& indicationClass, const std::optional<Trap>& trap) {
    std::vector<CmpiData> oids;
    if (!trap) {
        oids.emplace_back(kNoOid);
        // Without a trap the places after the first are null strings, not empty ones. An oidCount
        // of 4 gives "-1", null, null, null.
        oids.resize(indicationClass.oidCount, CmpiData::nullOf(CMPI_string));
        return {CMPI_string, std::move(oids)};
    }
    oids.emplace_back(oidToStr(enterpriseOid({0, trap->number})));
    if (indicationClass.listsBindingOids) {
        for (std::size_t position = 0; position < trap->bindings.size(); ++position) {
            // The opening bindings still take up a place, as an empty string, so that the binding
            // at position n is found at element n + 1, after the trap's own OID.
            oids.emplace_back(position < kOpeningBindings ? "" : oidToStr(trap->bindings[position].oid));
        }
    }
    // Brings the array to exactly oidCount, filling up or cutting off at the end. With three
    // bindings and an oidCount of 6 the result is the trap's OID, "", "", the third binding's OID,
    // "-1", "-1". A class that does not list binding OIDs gets "" in each place after the first.
    oids.resize(indicationClass.oidCount, indicationClass.listsBindingOids ? kNoOid : "");
    return {CMPI_string, std::move(oids)};
}

/// A hand-over that throws is a refused one: the indication still goes out, and so do the alerts after it.
bool handedOver(int trapNumber, const std::vector<varbind>& records) noexcept {
    try {
        return MPMRASMIF::sentSnmpTrapPassThrough(static_cast<unsigned>(trapNumber), records);
    } catch (...) {
        return false;
    }
}

}  // namespace

void addVariables(CmpiInstance& instance, const std::vector<AlertVariable>& variables) {
    if (variables.empty()) {
        return;
    }
    // Collects one field of all variables, chosen by the member pointer. The three arrays walk the
    // same vector in the same order, so one index means the same variable in each of them.
    const auto column = [&variables](CMPIType type, auto member) {
        CmpiArray array{type, {}};
        for (const auto& variable : variables) {
            array.elements.emplace_back(variable.*member);
        }
        return array;
    };
    instance.addProperty("VariableNames", column(CMPI_string, &AlertVariable::name));
    instance.addProperty("VariableTypes", column(CMPI_uint16, &AlertVariable::type));
    instance.addProperty("VariableValues", column(CMPI_string, &AlertVariable::value));
}

// Path and format are set together, since the format tells the reader to take the text as an
// object path.
void setAlertingElement(QXAlertIndication& alert, const std::string& path) {
    alert.setAlertingManagedElement(path);
    alert.setAlertingElementFormat(AlertingElementFormat::CimObjectPath);
}

// The logger and the database take their name from _class, the copy, and not from the parameter.
// This works because _class is declared before both in the header, and members are initialised in
// the order of declaration.
AlertSenderBase::AlertSenderBase(const Logger& logger, const IndicationClass& indicationClass)
    : _class(indicationClass), _logger(logger, _class.name), _indicationDB(_class.name) {
    _logger.info("cxtor");
    _logger.info("Creating %s DB", _class.databaseTitle);
}

AlertSenderBase::~AlertSenderBase() {
    _logger.info("dxtor");
}

std::optional<QXAlertIndication> AlertSenderBase::makeAlert(int eventId, bool numbered) const {
    const auto record = _indicationDB.getRecord(eventId);
    // Returning nothing here makes sendIndication stop before it describes the element, so neither
    // a trap nor an indication goes out for an unknown event id.
    if (!record) {
        _logger.info("No DB record for EventID: %d", eventId);
        return std::nullopt;
    }
    _logger.info("Send %s indication: %d", _class.sendTitle, eventId);
    QXAlertIndication alert(_class.name, kProviderNamespace, record->alertInitValue);
    alert.setDescription(record->description);
    alert.setEventID(record->eventID);
    alert.setAlertType(record->alertType);
    alert.setProviderName(record->providerName);
    alert.setRecommendedActions(record->recommendedActions);
    alert.setSystemCreationClassName(kComputerSystemClassName);
    // The id comes from the alert itself, so the alert has to be constructed before its summary
    // can be put together.
    alert.setSummary(numbered ? concat(record->summary, alert.getId()) : record->summary);
    alert.setEventCategory(record->eventCategory);
    alert.setProbableCause(record->probableCause);
    alert.setProbableCauseDescription(record->probableCauseDescription);
    alert.setNetworkIPAddress();
    return alert;
}

void AlertSenderBase::addTrapProperties(CmpiInstance& instance, const std::optional<Trap>& trap) const {
    if (trap) {
        instance.addProperty("TrapID", trap->number);
        for (const auto& binding : trap->bindings) {
            instance.addProperty(binding.property,
                                 std::visit([](const auto& value) { return propertyValue(value); }, binding.value));
        }
    }
    // Written with or without a trap, unlike TrapID and the binding properties, which are left out
    // when there is none.
    instance.addProperty("IndicationOIDs", indicationOids(_class, trap));
}

void AlertSenderBase::passThrough(const Trap& trap) const {
    // Sized in advance because transform writes through begin() and cannot make the vector grow.
    // Record n is binding n, in the trap's order.
    std::vector<varbind> records(trap.bindings.size());
    std::ranges::transform(trap.bindings, records.begin(), &Binding::toVarbind);
    _logger.info("calling sentSnmpTrapPassThrough pass the trap %d to Vigil", trap.number);
    if (handedOver(trap.number, records)) {
        _logger.info("Sent snmp trap to Vigil %d", trap.number);
    } else {
        _logger.info("Failed sending snmp trap to Vigil %d", trap.number);
    }
}

void AlertSenderBase::deliver(const CmpiInstance& instance, CmpiCpp::CmpiContext context) const {
    try {
        CmpiCpp::CmpiMBService(TVQUtil::getBroker()).deliverIndication(context, kProviderNamespace, instance);
    } catch (const CmpiCpp::CmpiStatus& status) {
        _logger.error("indication send failure: %s", status.str().c_str());
    }
}

}  // namespace TVQ
