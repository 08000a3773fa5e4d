/*
 * Describes the software of one controller: its firmware and the host's driver. The firmware
 * element reads the snapshot at each request, while the driver element answers from strings that
 * its constructor copied, so later snapshots do not change them. Both report a fixed OK health,
 * not one that is measured.
 */
#include "providers/velora/controller/ControllerSoftware.h"

#include <algorithm>

#include "providers/common/Health.h"
#include "providers/common/Properties.h"
#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kDriverClassification = 2;

/// The "1.2.3" of "v1.2.3-45".
std::string_view numericPart(std::string_view version) {
    // Without a digit `find_first_of` gives npos; `min` turns that into the whole length, since
    // `remove_prefix` must not exceed it, and the result is empty. For "v1.2.3-45" one character
    // goes.
    version.remove_prefix(std::min(version.find_first_of("0123456789"), version.size()));
    return version.substr(0, version.find('-'));
}

}  // namespace

CmpiObjectPath TVQ_VXFirmware::getPath() const {
    return makePath({{"InstanceID", "QXR:" + numberedClassName()}});
}

CmpiInstance TVQ_VXFirmware::getInstance() const {
    constexpr const char* kTitle = "Array Controller Firmware";
    const auto& data = snapshot();
    auto instance = instanceWithKeys();
    addTexts(instance, {"Caption", "Name", "Description"}, kTitle);
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", data.getManufacturer());
    addFirmwareClassification(instance, kTitle);
    addHealthStateLast(instance, Health::ok("Array Firmware Status: OK"));
    // An unreadable version leaves out the version string and numbers together; the same holds
    // below for the model and its names.
    if (const auto& version = data.getFWVersion()) {
        instance.addProperty("VersionString", *version);
        addMajorAndMinorVersion(instance, *version);
    }
    if (const auto& model = data.getModel()) {
        addTargetModel(instance, *model, "Storage Controller");
    }
    return instance;
}

// `snapshot()` needs the controller reference in the base, which is constructed before these
// members. Missing driver texts are stored as empty ones.
TVQ_VXSoftwareIdentityDriver::TVQ_VXSoftwareIdentityDriver(const Logger& logger, VeloraController& controller)
    : ControllerElement(logger, kClassName, controller),
      _driverName(snapshot().getDriverName().value_or("")),
      _driverVersion(snapshot().getDriverVersion().value_or("")),
      _manufacturerAndModel(getManufacturerAndModel(snapshot())) {}

CmpiObjectPath TVQ_VXSoftwareIdentityDriver::getPath() const {
    return makePath({{"InstanceID", concat("QXR:", kClassName, ':', getControllerIndex())}});
}

CmpiInstance TVQ_VXSoftwareIdentityDriver::getInstance() const {
    constexpr const char* kInstalled = "VX Software is installed properly";
    const auto title = "Velora Controller Driver " + _manufacturerAndModel;
    CmpiInstance instance(getPath());
    addTexts(instance, {"Caption", "ElementName"}, title);
    instance.addProperty("Manufacturer", "Norvane");
    instance.addProperty("Status", "OK");
    instance.addProperty("Description", kInstalled);
    addHealth(instance, Health::ok(kInstalled));
    instance.addProperty("ClassificationDescriptions", stringArray({title}));
    instance.addProperty("Classifications", uint16Array({kDriverClassification}));
    instance.addProperty("Name", _driverName);
    instance.addProperty("VersionString", unlessEmpty(_driverVersion));
    // The prefix and the part from the hyphen on are cut first, so "v1.2.3-45" is parsed as
    // "1.2.3"; `VersionString` keeps the full text.
    addVersionNumbers(instance, numericPart(_driverVersion));
    instance.addKeyProperties();
    addIdentityInfo(instance, "Velora Controller Driver.", _manufacturerAndModel);
    return instance;
}

}  // namespace TVQ
