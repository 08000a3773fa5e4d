/*
 * Describes one license of a controller as a CIM instance. The record is handed over at
 * construction and getInstance reads that copy, so a changed license needs a new object. Its
 * status code is cut to 16 bits, looked up in a table of health rows and written as arrays of
 * fixed length.
 */
#include "providers/velora/controller/TVQ_VXLicense.h"

#include <utility>

#include "providers/common/Health.h"
#include "providers/common/Properties.h"
#include "providers/velora/identity/ElementPaths.h"

namespace TVQ {
namespace {

using CmpiCpp::CmpiArray;
using CmpiCpp::CmpiData;

constexpr Health kKeyOk = Health::ok("License Key Status:OK");
// Written out in full because it pairs degraded health with the Dormant status.
constexpr Health kKeyDormant{HealthState::Degraded, operationalStatus::Dormant, "License Key Status:Dormant"};
constexpr Health kKeyError = Health::critical("License Key Status:Error");

// Adds the license code and its text to a general health, giving the arrays their second elements.
// The table keeps a view of the text, so pass a literal.
constexpr StatusRow<LicenseStatus> detailed(LicenseStatus code, const Health& health, std::string_view detail) {
    return {code, health.with(code, detail)};
}

// Only the Ok row has no detail. A duplicate feature is still healthy but says why it stands out.
// Codes without a row become "License Key Status:Unknown".
constexpr StatusRow<LicenseStatus> kStatusRows[] = {
    {LicenseStatus::Ok, kKeyOk},
    detailed(LicenseStatus::DuplicateFeature, kKeyOk, "Duplicate Feature Name"),
    detailed(LicenseStatus::Expired, kKeyDormant, "Key Expired"),
    detailed(LicenseStatus::HardwareMismatch, kKeyError, "Hardware Mismatch"),
    detailed(LicenseStatus::InvalidKey, kKeyError, "Invalid Key"),
    detailed(LicenseStatus::UnsupportedKey, kKeyError, "Unsupported Key"),
    detailed(LicenseStatus::SerialNumberMismatch, kKeyError, "Serial Number Mismatch"),
};

/// As `addHealth`, but both arrays always have two elements: without a detail the second is null.
void addPaddedHealth(CmpiInstance& instance, const Health& health) {
    if (health.detail) {
        addHealth(instance, health);
        return;
    }
    // Both arrays must keep the same length, since the text at one index explains the status at
    // that index.
    addHealthState(instance, health);
    instance.addProperty("OperationalStatus", CmpiArray{CMPI_uint16, {health.status, CmpiData::nullOf(CMPI_uint16)}});
    instance.addProperty("StatusDescriptions",
                         CmpiArray{CMPI_string, {std::string(health.text), CmpiData::nullOf(CMPI_string)}});
}

/// The class keeps a record's status in 16 bits, so a code above them reads as its low half.
LicenseStatus reportedStatus(LicenseStatus status) {
    // For example, 65539 (0x10003) becomes 3 and is then looked up as code 3.
    return static_cast<LicenseStatus>(static_cast<std::uint16_t>(status));
}

}  // namespace

TVQ_VXLicense::TVQ_VXLicense(const Logger& logger, VeloraController& controller, int ordinal, VeloraLicense license)
    : ControllerElement(logger, kClassName, controller), _ordinal(ordinal), _license(std::move(license)) {
    _logger.info("Inside TVQ_VXLicense constructor ");
}

// Both numbers are needed: the controller index separates controllers, and the ordinal separates
// the licenses of one controller.
CmpiObjectPath TVQ_VXLicense::getPath() const {
    return makePath({
        {"InstanceID",
         concat("QXR:", kArrayControllerClassName, '-', getControllerIndex(), ',', kClassName, '-', _ordinal)},
    });
}

CmpiInstance TVQ_VXLicense::getInstance() const {
    _logger.info("Inside TVQ_VXLicense getInstance ");
    _logger.info("Inside TVQ_VXLicense IsLicenseSupport true ");
    // The prefix is part of the reported version, so "2.1" reads "v.2.1". addMajorAndMinorVersion
    // receives this prefixed text too.
    const auto version = concat("v.", _license.getVersionString());
    auto instance = instanceWithKeys();
    instance.addProperty("Description", "The license details of Velora Controller");
    addTexts(instance, {"Name", "Caption"}, _license.getName());
    instance.addProperty("VersionString", version);
    addMajorAndMinorVersion(instance, version);
    // The code is narrowed before the lookup, so the table sees the 16-bit value.
    addPaddedHealth(
        instance, healthOf(reportedStatus(_license.getOperationalStatus()), kStatusRows, "License Key Status:Unknown"));
    instance.addProperty("ValidDaysSinceInstall", static_cast<std::uint32_t>(_license.getValidDaysSinceInstall()));
    // Zero means that no date is set, and the property is then left out.
    if (_license.getInstallDate() != 0) {
        instance.addProperty("InstallDate", CmpiCpp::makeCmpiDateTime(_license.getInstallDate()));
    }
    // Value and type belong together by index, so an entry added to one array needs its partner in
    // the other.
    instance.addProperty("IdentityInfoValue", stringArray({"QXR:" + _license.getIdentityInfoValue()}));
    instance.addProperty("IdentityInfoType", stringArray({"CIM:SoftwareFamily" + _license.getIdentityInfoType()}));
    instance.addProperty("LicenseType", _license.getLicenseType());
    return instance;
}

}  // namespace TVQ
