/*
 * Ties an initiator, a target and a logical unit into one path, and reports the target's path
 * status as the path's state.
 */
#include "providers/velora/ports/Associations.h"

namespace TVQ {

TVQ_VXSCSIInitiatorTargetLogicalUnitPath::TVQ_VXSCSIInitiatorTargetLogicalUnitPath(
    const Logger& logger, const TVQ_VXISASSCSIProtocolEndpoint& initiator, const TVQ_VXTSASSCSIProtocolEndpoint& target,
    const TVQ_VXStorageExtent& logicalUnit)
    : CimAssociation(logger, kClassName),
      _target(target),
      _ends{{
          {.role = "Initiator", .object = &initiator},
          {.role = "Target", .object = &target},
          {.role = "LogicalUnit", .object = &logicalUnit},
      }} {}

CmpiInstance TVQ_VXSCSIInitiatorTargetLogicalUnitPath::getInstance() const {
    auto instance = instanceWithKeys();
    // Read from the target at the time of the call, so it is as current as the target object
    // itself.
    instance.addProperty("State", static_cast<std::uint32_t>(_target.getPathStatus()));
    return instance;
}

}  // namespace TVQ
