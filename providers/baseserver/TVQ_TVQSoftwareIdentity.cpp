/*
 * Describes the installed provider package to CIM clients as one software element. The constructor
 * reduces the computer system to its OS type and keeps only that number. getInstance starts from
 * the key that getPath defines and adds texts, version, classification, health and identity on
 * top. Apart from the OS type, these values are constants, so a package that is loaded reports
 * itself as healthy without any check being made.
 */
#include "providers/baseserver/TVQ_TVQSoftwareIdentity.h"

#include "providers/baseserver/TVQ_OperatingSystem.h"
#include "providers/common/Health.h"
#include "providers/common/Properties.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kInstrumentationClassification = 5;

constexpr const char* kDescription =
    "Tervane is based on a set of industry standard technologies for accessing management information in an "
    "enterprise environment.  Provides an operating system interface through which instrumented components provide "
    "information and notifications.  \n\n"
    "The Tervane extend CIM to make Corvane and Meridian specific management data and events available to system "
    "administrators, enabling administrative tasks to be automated.";

}  // namespace

TVQ_TVQSoftwareIdentity::TVQ_TVQSoftwareIdentity(const Logger& logger, const ComputerSystemMRADataObject& system)
    : CimObject(logger, kClassName), _targetOSType(cimOSTypeOf(system)) {}

CmpiObjectPath TVQ_TVQSoftwareIdentity::getPath() const {
    // The key is fixed text, "QXR:TVQ_TVQSoftwareIdentity-1", so each object of this class has the
    // same path and a path that a client has stored stays good across restarts.
    return makePath({{"InstanceID", concat("QXR:", kClassName, "-1")}});
}

CmpiInstance TVQ_TVQSoftwareIdentity::getInstance() const {
    auto instance = instanceWithKeys();
    addTexts(instance, {"Name", "ElementName"}, "tvq");
    instance.addProperty("Caption", "Tervane");
    instance.addProperty("Description", kDescription);
    instance.addProperty("VersionString", kPackageVersion);
    // Takes the same constant as VersionString, so that the text and the numbers change together.
    addVersionNumbers(instance, kPackageVersion);
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", "Norvane");
    instance.addProperty("Classifications", uint16Array({kInstrumentationClassification}));
    instance.addProperty("Status", "OK");
    addHealth(instance, Health::ok("TVQ is installed properly"));
    instance.addProperty("TargetOSTypes", uint16Array({_targetOSType}));
    // This array and IdentityInfoType below are read in pairs by position: "QXR:tvq" goes with
    // "CIM:SoftwareFamily", and "System Management" with "QXR:SoftwareCategory". An entry added to
    // one needs its partner at the same place in the other.
    instance.addProperty("IdentityInfoValue", stringArray({"QXR:tvq", "System Management"}));
    instance.addProperty("IdentityInfoType", stringArray({"CIM:SoftwareFamily", "QXR:SoftwareCategory"}));
    return instance;
}

}  // namespace TVQ
