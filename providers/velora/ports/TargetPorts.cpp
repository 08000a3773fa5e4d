/*
 * Builds the object paths and instances of a drive's SAS ports and of the SCSI target endpoints on
 * them, one pair for each path to the drive. Both key themselves with portKey().
 */
#include "providers/velora/ports/TargetPorts.h"

#include "providers/common/Health.h"
#include "providers/velora/ports/PortProperties.h"

namespace TVQ {

std::string TargetElement::portKey() const {
    // A drive without a serial number is keyed by its place, so the controller's port name goes
    // before box and bay. The path index at the end keeps two paths to one drive apart.
    const auto drive = key().hasSerialNumber() ? key().modelAndSerial() : concat(getPortName(), ':', key().boxAndBay());
    return concat(drive, ':', _pathIndex);
}

CmpiObjectPath TVQ_VXTSASPort::getPath() const {
    return makeSystemScopedPath("DeviceID", portKey());
}

CmpiInstance TVQ_VXTSASPort::getInstance() const {
    auto instance = instanceWithKeys();
    addSasPortNames(instance, concat("Port ", getPathIndex()));
    addHealth(instance, Health::ok("Target port is operating properly"));
    addPortStates(instance, UsageRestriction::NotRestricted);
    return instance;
}

CmpiObjectPath TVQ_VXTSASSCSIProtocolEndpoint::getPath() const {
    return makeSystemScopedPath("Name", portKey());
}

CmpiInstance TVQ_VXTSASSCSIProtocolEndpoint::getInstance() const {
    auto instance = instanceWithKeys();
    addSasEndpointProperties(instance, concat(getPathIndex()), ScsiRole::Target);
    instance.addProperty("Path", static_cast<std::uint16_t>(getPathStatus()));
    return instance;
}

}  // namespace TVQ
