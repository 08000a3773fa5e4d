/*
 * Publishes the host side of a controller as a port, a protocol endpoint and a protocol
 * controller. All three take their key from the controller's serial number, so there is one of
 * each per controller. Descriptive values come from the controller's snapshot where they vary, and
 * from constants where they do not.
 */
#include "providers/velora/ports/HostPorts.h"

#include "providers/common/Health.h"
#include "providers/common/Properties.h"
#include "providers/velora/identity/ControllerIdentity.h"
#include "providers/velora/ports/PortProperties.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kOtherConnectionType = 1;
// A fixed limit, published for every controller alike and not read from the hardware.
constexpr std::uint32_t kMaxUnitsControlled = 32;

// Only these two states have a row. For the rest, getInstance gives healthOf the text "Array port
// Unknown".
constexpr StatusRow<BoardStatus> kPortStatusRows[] = {
    {BoardStatus::Ok, Health::ok("Array port is operating properly")},
    {BoardStatus::Failed, Health::failed("Array port Failed")},
};

// No slot number and a negative one both mean Other, slot 0 means Embedded, and slot 3, for
// example, means PciSlot. The test for a missing value must come first, because the later ones
// dereference the optional.
PortType portTypeOf(std::optional<int> slot) {
    if (!slot || *slot < 0) {
        return PortType::Other;
    }
    return *slot == 0 ? PortType::Embedded : PortType::PciSlot;
}

}  // namespace

CmpiObjectPath TVQ_VXDAPort::getPath() const {
    return makeSystemScopedPath("DeviceID", serialNumberKey());
}

CmpiInstance TVQ_VXDAPort::getInstance() const {
    const auto& data = snapshot();
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", getControllerElementNamePrefix(data));
    instance.addProperty("PortType", portTypeOf(data.getPCISlotNumber()));
    addHealth(instance, healthOf(data.getControllerStatus(), kPortStatusRows, "Array port Unknown"));
    addPortStates(instance, UsageRestriction::FrontEndOnly);
    return instance;
}

CmpiObjectPath TVQ_VXSCSIProtocolEndpoint::getPath() const {
    return makeSystemScopedPath("Name", serialNumberKey());
}

CmpiInstance TVQ_VXSCSIProtocolEndpoint::getInstance() const {
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", getControllerElementName(snapshot()));
    addScsiProtocol(instance);
    // The number says only that the type is another one, so the text in OtherConnectionType has to
    // go with it.
    instance.addProperty("ConnectionType", kOtherConnectionType);
    instance.addProperty("OtherConnectionType", "PCI");
    // Towards the host the controller is the target.
    addEndpointRoleAndStates(instance, ScsiRole::Target);
    return instance;
}

CmpiObjectPath TVQ_VXSCSIProtocolController::getPath() const {
    return makeSystemScopedPath("DeviceID", serialNumberKey());
}

CmpiInstance TVQ_VXSCSIProtocolController::getInstance() const {
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", getControllerElementNamePrefix(snapshot()));
    instance.addProperty("MaxUnitsControlled", kMaxUnitsControlled);
    // This health is constant and does not follow the controller's status; TVQ_VXDAPort is the one
    // that reports that.
    addHealth(instance, Health::ok("Array protocol controller is operating properly"));
    addEnabledStates(instance);
    return instance;
}

}  // namespace TVQ
