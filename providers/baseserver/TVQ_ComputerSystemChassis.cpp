#include "providers/baseserver/TVQ_ComputerSystemChassis.h"

#include "providers/common/Health.h"
#include "providers/common/Properties.h"

namespace TVQ {
namespace {

constexpr int kRackMountChassis = 23;
constexpr int kBladeChassis = 28;

enum class PackageType : std::uint16_t { Chassis = 3, Blade = 16 };
enum class RackMountable : std::uint16_t { Yes = 1, No = 2 };

constexpr auto kHealth = Health::ok("System is Functional");

std::optional<std::uint16_t> low16Bits(std::optional<int> number) {
    return number ? std::optional(static_cast<std::uint16_t>(*number)) : std::nullopt;
}

void addListUnlessEmpty(CmpiInstance& instance, const char* name, const std::optional<std::string>& text) {
    if (text && !text->empty()) {
        instance.addProperty(name, stringArray({*text}));
    }
}

}  // namespace

/// A blade's is its bay. Blades that do not know theirs have none, and so share one path.
std::optional<std::string> TVQ_ComputerSystemChassis::tag() const {
    if (!_system.get_isStormwing()) {
        return "1";
    }
    const auto information = _blade.getChassisOEMInformation();
    return information ? std::optional(concat(*information >> 24U)) : std::nullopt;
}

CmpiObjectPath TVQ_ComputerSystemChassis::getPath() const {
    auto path = makePath({{"CreationClassName", kClassName}});
    if (const auto text = tag()) {
        path.addKey("Tag", *text);
    }
    return path;
}

CmpiInstance TVQ_ComputerSystemChassis::getInstance() const {
    CmpiInstance instance(getPath());
    if (_system.get_isStormwing()) {
        addBladeProperties(instance);
    } else {
        addServerProperties(instance);
    }
    return instance;
}

void TVQ_ComputerSystemChassis::addBladeProperties(CmpiInstance& instance) const {
    const auto elementName = _blade.getChassisProductName().value_or(kClassName);
    instance.addProperty("ElementName", elementName);
    instance.addProperty("Name", _blade.getChassisProductName());
    instance.addProperty("Description", elementName);
    instance.addProperty("Manufacturer", _blade.getManufacturer());
    if (const auto text = tag()) {
        _logger.info("BladeBay=%08x", _blade.getChassisOEMInformation().value_or(0));
        _logger.info("OEMInformation=%s", text->c_str());
        instance.addProperty("Tag", text);
    }
    instance.addProperty("SerialNumber", _blade.getChassisSerialNumber());
    instance.addProperty("ProductID", _blade.getChassisSKUNumber());
    instance.addProperty("Model", _blade.getChassisVersion());
    instance.addProperty("ChassisPackageType", low16Bits(_blade.getChassisType()));
}

void TVQ_ComputerSystemChassis::addServerProperties(CmpiInstance& instance) const {
    addTexts(instance, {"Caption", "Description"}, "Physical Package for this system");
    instance.addProperty("ElementName", _system.getSystemProductName().value_or(kClassName));
    instance.addProperty("Name", _system.getSystemProductName());
    addOperationalStatus(instance, kHealth);
    addStatusDescriptions(instance, kHealth);
    instance.addProperty("Status", "OK");
    addHealthState(instance, kHealth);
    instance.addKeyProperties({"Tag"});
    instance.addProperty("UserTracking", _system.getSystemAssetTag());
    instance.addKeyProperties({"CreationClassName"});
    instance.addProperty("Manufacturer", _system.getManufacturer());
    instance.addProperty("Model", _system.getSystemProductName());
    instance.addProperty("ProductID", _system.getSystemProductID());
    instance.addProperty("SerialNumber", _system.getSystemSerialNumber());
    addListUnlessEmpty(instance, "VirtualSerialNumber", _system.getSystemVirtualSerialNumber());
    addListUnlessEmpty(instance, "VirtualUUID", _system.getSystemVirtualUUID());
    instance.addProperty("TPMModule", low16Bits(_system.getTPMStatus()));
    instance.addProperty("Version", _system.getSystemHWVersion());
    instance.addProperty("PoweredOn", true);
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);

    const auto type = _system.getChassisType();
    instance.addProperty("ChassisPackageType", low16Bits(type));
    instance.addProperty("ChassisTypeDescription", _system.getChassisTypeDescription());
    instance.addProperty("PackageType", type == kBladeChassis ? PackageType::Blade : PackageType::Chassis);
    instance.addProperty("RackMountable", type == kRackMountChassis ? RackMountable::Yes : RackMountable::No);
}

}  // namespace TVQ
