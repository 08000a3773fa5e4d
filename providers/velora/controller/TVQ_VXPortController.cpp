/*
 * Builds the path and the instance of the port controller object. getInstance starts from getPath,
 * so both carry the same keys, and takes its status and type from one snapshot, translated through
 * the two tables below.
 */
#include "providers/velora/controller/TVQ_VXPortController.h"

#include "providers/common/Health.h"
#include "providers/common/Properties.h"
#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kOtherControllerType = 1;

constexpr StatusRow<ControllerOperationalStatus> kStatusRows[] = {
    {ControllerOperationalStatus::Ok, Health::ok("Port controller is operating properly")},
    {ControllerOperationalStatus::Degraded, Health::degraded("Port controller Degraded")},
    {ControllerOperationalStatus::Failed, Health::failed("Port controller Failed")},
};

// Sas and Sata share one text, so a client cannot tell them apart by it.
constexpr Row<ControllerType, const char*> kTypeTexts[] = {
    {ControllerType::Scsi, "SCSI"},
    {ControllerType::Sas, "SAS/SATA"},
    {ControllerType::Sata, "SAS/SATA"},
};

}  // namespace

CmpiObjectPath TVQ_VXPortController::getPath() const {
    return makeSystemScopedPath("DeviceID", serialNumberKey());
}

CmpiInstance TVQ_VXPortController::getInstance() const {
    const auto& data = snapshot();
    CmpiInstance instance(getPath());
    instance.addKeyProperties({"CreationClassName", "SystemCreationClassName", "SystemName"});
    instance.addProperty("ElementName", getControllerElementName(data));
    instance.addKeyProperties({"DeviceID"});
    addHealth(instance, healthOf(data.getControllerOperationalStatus(), kStatusRows, "Port controller Unknown"));
    addEnabledStates(instance);
    instance.addProperty("ControllerType", kOtherControllerType);
    // With no type in the snapshot the property is left out; a type that has no row above is
    // reported as "Unknown".
    if (const auto type = data.getControllerType()) {
        instance.addProperty("OtherControllerType", lookUp(kTypeTexts, type).value_or("Unknown"));
    }
    return instance;
}

}  // namespace TVQ
