/*
 * Builds an alert in layers: the base constructor gives it its identifier, time and severity, the
 * next one names the host, and setters fill in the rest. The log entry is then read back from the
 * finished CIM instance, so it tells what was set there.
 */
#include "platform/framework/QXAlertIndication.h"

#include <atomic>

#include "platform/framework/TVQUtil.h"
#include "platform/hardware/HardwareLog.h"

namespace TVQ {
namespace {

std::atomic<unsigned> lastId{0};

}  // namespace

CIMIndication::CIMIndication(const char* className, const char* nameSpace, PerceivedSeverity severity)
    : _id(++lastId), _instance(CmpiCpp::CmpiObjectPath(nameSpace, className)) {
    // Read once, so that the identifier and IndicationTime tell the same moment: the third
    // indication since the load, made at second 1700000000, has an identifier that ends in
    // :1700000000:3.
    const auto now = CmpiCpp::makeCurrentDateTime();
    // The count starts again at each load; with the time, the identifier does not.
    set("IndicationIdentifier", concat("QXR:", className, ':', now.getTimeT(), ':', _id));
    set("IndicationTime", now);
    set("PerceivedSeverity", severity);
}

CIMAlertIndication::CIMAlertIndication(const char* className, const char* nameSpace, PerceivedSeverity severity)
    : CIMIndication(className, nameSpace, severity) {
    set("SystemName", TVQUtil::getHostName());
}

void QXAlertIndication::setNetworkIPAddress() {
    set("NetworkIPAddress", CmpiCpp::stringArray({TVQUtil::getHostName()}));
}

int QXAlertIndication::mp_event_gen() const {
    const auto& alert = getInstance();
    const nlohmann::ordered_json entry{
        {"alert", alert.getClassName().str()},
        {"event", alert.getProperty("EventID").getString()},
        {"severity", alert.getProperty("PerceivedSeverity").get<std::uint16_t>()},
        {"summary", alert.getProperty("Summary").getString()},
    };
    // The log's true becomes 0, so the result must not be tested as a bool for success.
    return appendToHardwareLog(entry, kManagementProcessorLog) ? 0 : 1;
}

}  // namespace TVQ
