/*
 * Writes the properties that ports and SCSI endpoints have in common into an instance whose keys
 * the caller has already set. The initiator and the target side both go through these functions,
 * which keeps their values alike. addSasEndpointProperties() is put together from the smaller
 * ones.
 */
#include "providers/velora/ports/PortProperties.h"

#include "providers/common/Health.h"
#include "providers/common/Properties.h"

namespace TVQ {

using CmpiCpp::CmpiInstance;

void addSasPortNames(CmpiInstance& instance, const std::string& name) {
    instance.addProperty("PortType", PortType::Sas);
    addTexts(instance, {"ElementName", "Caption"}, name);
}

void addPortStates(CmpiInstance& instance, UsageRestriction usage) {
    addEnabledStates(instance);
    instance.addProperty("UsageRestriction", usage);
}

void addScsiProtocol(CmpiInstance& instance) {
    instance.addProperty("ProtocolIFType", std::uint16_t{1});  // other
    instance.addProperty("OtherTypeDescription", "SCSI");
}

void addEndpointRoleAndStates(CmpiInstance& instance, ScsiRole role) {
    instance.addProperty("Role", role);
    addHealth(instance, Health::ok("Endpoint is operating properly"));
    addEnabledStates(instance);
}

void addSasEndpointProperties(CmpiInstance& instance, const std::string& port, ScsiRole role) {
    // "Port:1I" gives "Protocol Endpoint for Port:1I", while a drive's endpoint passes its bare
    // path index.
    addTexts(instance, {"ElementName", "Caption"}, "Protocol Endpoint for " + port);
    addScsiProtocol(instance);
    addEndpointRoleAndStates(instance, role);
}

}  // namespace TVQ
