// What the ports and the protocol endpoints say alike.
#pragma once

#include <cstdint>
#include <string>

#include "platform/cmpicpp/CmpiInstance.h"

namespace TVQ {

enum class PortType : std::uint16_t { Other = 1, Embedded = 81, PciSlot = 82, Sas = 94 };
enum class UsageRestriction : std::uint16_t { FrontEndOnly = 2, NotRestricted = 4 };
enum class ScsiRole : std::uint16_t { Initiator = 2, Target = 3 };

/// `PortType`, `ElementName` and `Caption` of a SAS port.
void addSasPortNames(CmpiCpp::CmpiInstance& instance, const std::string& name);

/// The enabled states and `UsageRestriction`, which end every port.
void addPortStates(CmpiCpp::CmpiInstance& instance, UsageRestriction usage);

/// `ProtocolIFType` and `OtherTypeDescription`.
void addScsiProtocol(CmpiCpp::CmpiInstance& instance);

/// `Role`, the health and the enabled states. An endpoint is always healthy.
void addEndpointRoleAndStates(CmpiCpp::CmpiInstance& instance, ScsiRole role);

/// What follows the keys of the endpoint on a SAS port; `port` is what its name calls that port.
void addSasEndpointProperties(CmpiCpp::CmpiInstance& instance, const std::string& port, ScsiRole role);

}  // namespace TVQ
