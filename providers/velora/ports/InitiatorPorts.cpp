/*
 * Builds the object paths and instances of a controller's SAS ports and of the SCSI initiator
 * endpoints on them. Both take their key from portKey(), which a port gives as DeviceID and an
 * endpoint as Name. With a serial number, the port and its endpoint therefore share one key value.
 */
#include "providers/velora/ports/InitiatorPorts.h"

#include "providers/common/Health.h"
#include "providers/velora/ports/PortProperties.h"

namespace TVQ {

std::string InitiatorElement::portKey() const {
    // Without a serial number the class name and the controller's index stand in, as in
    // "TVQ_VXISASPort:0:1I".
    const auto& serial = snapshot().getControllerSerialNumber();
    return concat(serial ? *serial : concat(getClassName(), ':', getControllerIndex()), ':', _portName);
}

CmpiObjectPath TVQ_VXISASPort::getPath() const {
    return makeSystemScopedPath("DeviceID", portKey());
}

CmpiInstance TVQ_VXISASPort::getInstance() const {
    constexpr auto kHealth = Health::ok("Controller port is operating properly");
    auto instance = instanceWithKeys();
    addSasPortNames(instance, portLabel());
    addOperationalStatus(instance, kHealth);
    addHealthState(instance, kHealth);
    addStatusDescriptions(instance, kHealth);
    addPortStates(instance, UsageRestriction::NotRestricted);
    return instance;
}

CmpiObjectPath TVQ_VXISASSCSIProtocolEndpoint::getPath() const {
    return makeSystemScopedPath("Name", portKey());
}

CmpiInstance TVQ_VXISASSCSIProtocolEndpoint::getInstance() const {
    auto instance = instanceWithKeys();
    addSasEndpointProperties(instance, portLabel(), ScsiRole::Initiator);
    return instance;
}

}  // namespace TVQ
