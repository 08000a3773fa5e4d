/*
 * Adds to an association's instance what its two ends do not give: the platform GUID or the
 * software status. Each override lets its base build the instance first and then adds to it.
 */
#include "providers/baseserver/Associations.h"

namespace TVQ {
namespace {

// CIM's value map of `ElementSoftwareStatus`.
constexpr std::uint16_t kCurrent = 2;
constexpr std::uint16_t kFallBack = 4;
constexpr std::uint16_t kInstalled = 6;

void addSoftwareStatus(CmpiInstance& instance, std::initializer_list<std::uint16_t> status) {
    instance.addProperty("UpgradeCondition", std::uint16_t{3});  // upgradeable by its owner
    instance.addProperty("ElementSoftwareStatus", uint16Array(status));
}

}  // namespace

CmpiInstance TVQ_ComputerSystemPackage::getInstance() const {
    auto instance = Association::getInstance();
    instance.addProperty("PlatformGUID", _platformGUID);
    return instance;
}

void addLogicFirmwareStatus(CmpiInstance& instance) {
    addSoftwareStatus(instance, {kCurrent, kInstalled});
}

CmpiInstance TVQ_SystemElementFirmwareIdentity::getInstance() const {
    auto instance = Traced::getInstance();
    // Active firmware is reported as {6, 2}, and firmware that is not active as {6, 4}.
    addSoftwareStatus(instance, {kInstalled, _second.active() ? kCurrent : kFallBack});
    return instance;
}

}  // namespace TVQ
