#include "providers/baseserver/TVQ_OperatingSystem.h"

#include "providers/common/Health.h"

namespace TVQ {
namespace {

constexpr auto kHealth = Health::ok("Operating System is operating properly");

constexpr Row<OperatingSystemType, std::uint16_t> kOSTypes[] = {
    {OperatingSystemType::Hypervisor, 39},
    {OperatingSystemType::Linux, 36},
};

}  // namespace

std::uint16_t cimOSTypeOf(const ComputerSystemMRADataObject& data) {
    return lookUp(kOSTypes, data.getOSType()).value_or(0);
}

CmpiObjectPath TVQ_OperatingSystem::getPath() const {
    return makePath({
        {"CreationClassName", kClassName},
        {"CSCreationClassName", kComputerSystemClassName},
        {"CSName", TVQUtil::getHostName()},
        {"Name", _data.getHostOSName().value_or("undefined")},
    });
}

void TVQ_OperatingSystem::setHypervisorIdentity(const std::string& caption, std::optional<std::time_t> lastBootUpTime) {
    _data.setHostOSCaption(caption);
    _data.setLastBootUpTime(lastBootUpTime);
}

CmpiInstance TVQ_OperatingSystem::getInstance() const {
    CmpiInstance instance(getPath());
    instance.addKeyProperties({"CSName", "CreationClassName"});
    instance.addProperty("Name", _data.getHostOSName());
    instance.addProperty("ElementName", _data.getHostOSName());
    instance.addKeyProperties({"CSCreationClassName"});
    instance.addProperty("OSType", cimOSTypeOf(_data));
    instance.addProperty("EnabledState", std::uint16_t{2});    // enabled
    instance.addProperty("RequestedState", std::uint16_t{0});  // unknown
    instance.addProperty("Status", "OK");
    addHealthState(instance, kHealth);
    instance.addProperty("PrimaryStatus", std::uint16_t{1});  // OK
    addOperationalStatus(instance, kHealth);
    addStatusDescriptions(instance, kHealth);
    instance.addProperty("Description", _data.getHostOSDescription());
    instance.addProperty("Version", _data.getHostOSVersion());
    instance.addProperty("Caption", _data.getHostOSCaption());
    if (const auto bootTime = _data.getLastBootUpTime()) {
        instance.addProperty("LastBootUpTime", CmpiCpp::makeCmpiDateTime(*bootTime));
    }
    instance.addProperty("OtherTypeDescription", _data.getOtherTypeDescription());
    instance.addProperty("LocalDateTime", CmpiCpp::makeCurrentDateTime());
    return instance;
}

}  // namespace TVQ
