// An alert in the making, in the layers of its CIM classes. Each setter sets the property of its name.
#pragma once

#include "platform/cmpicpp/CmpiInstance.h"
#include "platform/framework/IndicationDB.h"

namespace TVQ {

// Goes out as the number 2, which tells the receiver to read AlertingManagedElement as an object
// path.
enum class AlertingElementFormat : std::uint16_t { CimObjectPath = 2 };

// Owns the CIM instance that the derived layers fill. The constructor is protected, so an
// indication is made as part of a derived class, and has its identifier, time and severity before
// a derived constructor's body runs.
class CIMIndication {
public:
    /// Counts the library's indications, from 1.
    unsigned getId() const { return _id; }
    // Refers into this object, so it is valid no longer than the indication lives, and later
    // setters change what it shows.
    const CmpiCpp::CmpiInstance& getInstance() const { return _instance; }

protected:
    CIMIndication(const char* className, const char* nameSpace, PerceivedSeverity severity);

    // The setters of all layers write through here. Names are plain text that nothing checks at
    // compile time, and mp_event_gen reads EventID, PerceivedSeverity and Summary back by the same
    // spelling, so change both sides together.
    void set(const char* name, CmpiCpp::CmpiData value) { _instance.addProperty(name, std::move(value)); }

private:
    unsigned _id;
    CmpiCpp::CmpiInstance _instance;
};

class CIMAlertIndication : public CIMIndication {
public:
    // Leaves the format unset: that takes a call of setAlertingElementFormat as well.
    void setAlertingManagedElement(const std::string& path) { set("AlertingManagedElement", path); }
    void setAlertingElementFormat(AlertingElementFormat format) { set("AlertingElementFormat", format); }
    void setDescription(const std::string& text) { set("Description", text); }
    void setEventID(const std::string& text) { set("EventID", text); }
    void setAlertType(AlertType type) { set("AlertType", type); }
    void setProviderName(const std::string& text) { set("ProviderName", text); }
    // The property holds an array, and the whole text becomes its one element.
    void setRecommendedActions(const std::string& text) { set("RecommendedActions", CmpiCpp::stringArray({text})); }
    void setSystemCreationClassName(const std::string& text) { set("SystemCreationClassName", text); }
    void setProbableCause(ProbableCause cause) { set("ProbableCause", cause); }
    void setProbableCauseDescription(const std::string& text) { set("ProbableCauseDescription", text); }

protected:
    CIMAlertIndication(const char* className, const char* nameSpace, PerceivedSeverity severity);
};

class QXAlertIndication : public CIMAlertIndication {
public:
    QXAlertIndication(const char* className, const char* nameSpace, PerceivedSeverity severity)
        : CIMAlertIndication(className, nameSpace, severity) {}

    void setSummary(const std::string& text) { set("Summary", text); }
    // Sent as a signed 32-bit number whatever the enum's underlying type, while the other enums
    // here go to set as they are.
    void setEventCategory(EventCategory category) { set("EventCategory", static_cast<std::int32_t>(category)); }
    /// The host's one address is its name.
    void setNetworkIPAddress();

    void setHWLogicalLocation(const std::string& text) { set("HWLogicalLocation", text); }
    void setHWPhysicalLocation(const std::string& text) { set("HWPhysicalLocation", text); }
    void setHWFirmwareVersion(const std::string& text) { set("HWFirmwareVersion", text); }
    void setHWManufacturer(const std::string& text) { set("HWManufacturer", text); }
    void setHWSerialNumber(const std::string& text) { set("HWSerialNumber", text); }
    void setDeviceModel(const std::string& text) { set("DeviceModel", text); }
    void setDeviceControllerLogicalLocation(const std::string& text) { set("DeviceControllerLogicalLocation", text); }

    /// Enters the alert, once it has its event id and summary, in the management processor's log. 0 when that worked.
    int mp_event_gen() const;
};

}  // namespace TVQ
