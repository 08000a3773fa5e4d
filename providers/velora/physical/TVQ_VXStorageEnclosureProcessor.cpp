/*
 * Publishes the processor of an enclosure together with the enclosure's health. getInstance finds
 * the enclosure in the last accepted snapshot, adds its names, and leaves the status to
 * addCondition. That helper translates the overall status through a table and passes the component
 * codes on unchanged.
 */
#include "providers/velora/physical/TVQ_VXStorageEnclosureProcessor.h"

#include "platform/framework/OperationalStatus.h"
#include "platform/util/Table.h"
#include "providers/common/Properties.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kOtherDedication = 2;

// Keeps the two views of one status together, so that a row cannot set one and forget the other.
struct Condition {
    HealthState state;
    operationalStatus status;
};

constexpr Row<EnclosureStatus, Condition> kStatusRows[] = {
    {EnclosureStatus::Ok, {HealthState::Ok, operationalStatus::Ok}},
    {EnclosureStatus::Degraded, {HealthState::Degraded, operationalStatus::Degraded}},
    {EnclosureStatus::Failed, {HealthState::MajorFailure, operationalStatus::Error}},
};
// Stands in for a status that has no row, so HealthState and the first entry of OperationalStatus
// are always present.
constexpr Condition kUnknown = {HealthState::Unknown, operationalStatus::Unknown};

/// After the overall status come the enclosure's own codes for its fans, power supplies and temperature.
void addCondition(CmpiInstance& instance, const VeloraEnclosure& enclosure) {
    // For example, Failed gives MajorFailure as HealthState and Error as the first
    // OperationalStatus entry. The array always has four entries, and since clients can tell them
    // apart by position alone, their order must not change.
    const auto overall = lookUp(kStatusRows, enclosure.getOverallStatus()).value_or(kUnknown);
    instance.addProperty("HealthState", overall.state);
    instance.addProperty("OperationalStatus",
                         CmpiCpp::CmpiArray{CMPI_uint16,
                                            {overall.status, enclosure.getFanStatus(), enclosure.getPowerSupplyStatus(),
                                             enclosure.getTempSensorStatus()}});
}

}  // namespace

CmpiObjectPath TVQ_VXStorageEnclosureProcessor::getPath() const {
    return makeEnclosureProcessorPath(getControllerIndex(), getEnclosureBoxNumber());
}

CmpiInstance TVQ_VXStorageEnclosureProcessor::getInstance() const {
    const auto& enclosure = findEnclosure();
    // With port text 1I and box number 1 this gives 1I:1. The box number here comes from
    // getBoxNumber, while the path uses getEnclosureBoxNumber.
    const auto portsAndBox =
        concat(pathsToPortStr(enclosure.getPaths()), ':', static_cast<unsigned>(enclosure.getBoxNumber()));
    auto instance = instanceWithKeys();
    instance.addProperty("NameFormat", "Other");
    instance.addProperty("ElementName", locationText(enclosure));
    // IdentifyingDescriptions and OtherIdentifyingInfo are read in parallel, the first naming the
    // kind of the second, so each has exactly one entry.
    instance.addProperty("IdentifyingDescriptions", stringArray({kVendorSpecificName}));
    instance.addProperty("OtherIdentifyingInfo", stringArray({portsAndBox}));
    addCondition(instance, enclosure);
    addEnabledStates(instance);
    instance.addProperty("Dedicated", uint16Array({kOtherDedication}));
    instance.addProperty("OtherDedicatedDescriptions", stringArray({"SDE"}));
    return instance;
}

}  // namespace TVQ
