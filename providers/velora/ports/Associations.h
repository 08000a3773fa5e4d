// The associations of the ports and the protocol endpoints.
#pragma once

#include "providers/common/Association.h"
#include "providers/velora/controller/TVQ_VXArraySystem.h"
#include "providers/velora/controller/TVQ_VXPortController.h"
#include "providers/velora/physical/TVQ_VXDiskDrive.h"
#include "providers/velora/physical/TVQ_VXStorageExtent.h"
#include "providers/velora/ports/HostPorts.h"
#include "providers/velora/ports/InitiatorPorts.h"
#include "providers/velora/ports/TargetPorts.h"

namespace TVQ {

// One of each per controller.

using TVQ_VXArraySystemDAPort = Association<"TVQ_VXArraySystemDAPort", End<TVQ_VXArraySystem, "GroupComponent">,
                                            End<TVQ_VXDAPort, "PartComponent">>;

using TVQ_VXArraySystemSCSIProtocolEndpoint =
    Association<"TVQ_VXArraySystemSCSIProtocolEndpoint", End<TVQ_VXArraySystem, "Antecedent">,
                End<TVQ_VXSCSIProtocolEndpoint, "Dependent">>;

using TVQ_VXDAPortSCSIProtocolEndpoint =
    Association<"TVQ_VXDAPortSCSIProtocolEndpoint", End<TVQ_VXDAPort, "Antecedent">,
                End<TVQ_VXSCSIProtocolEndpoint, "Dependent">, KeyOrder::SecondEndFirst>;

using TVQ_VXArraySystemSCSIProtocolController =
    Association<"TVQ_VXArraySystemSCSIProtocolController", End<TVQ_VXArraySystem, "GroupComponent">,
                End<TVQ_VXSCSIProtocolController, "PartComponent">>;

using TVQ_VXSCSIProtocolEndpointSCSIProtocolController =
    Association<"TVQ_VXSCSIProtocolEndpointSCSIProtocolController", End<TVQ_VXSCSIProtocolEndpoint, "AvailableSAP">,
                End<TVQ_VXSCSIProtocolController, "ManagedElement">>;

// One of each per port of a controller.

using TVQ_VXArraySystemISASPort = Association<"TVQ_VXArraySystemISASPort", End<TVQ_VXArraySystem, "GroupComponent">,
                                              End<TVQ_VXISASPort, "PartComponent">>;

using TVQ_VXArraySystemISASSCSIProtocolEndpoint =
    Association<"TVQ_VXArraySystemISASSCSIProtocolEndpoint", End<TVQ_VXArraySystem, "Antecedent">,
                End<TVQ_VXISASSCSIProtocolEndpoint, "Dependent">>;

using TVQ_VXISASPortISASSCSIProtocolEndpoint =
    Association<"TVQ_VXISASPortISASSCSIProtocolEndpoint", End<TVQ_VXISASPort, "Antecedent">,
                End<TVQ_VXISASSCSIProtocolEndpoint, "Dependent">, KeyOrder::SecondEndFirst>;

using TVQ_VXPortControllerISASPort =
    Association<"TVQ_VXPortControllerISASPort", End<TVQ_VXPortController, "Antecedent">,
                End<TVQ_VXISASPort, "Dependent">, KeyOrder::SecondEndFirst>;

// One of each per path to a drive.

using TVQ_VXArraySystemTSASPort = Association<"TVQ_VXArraySystemTSASPort", End<TVQ_VXArraySystem, "GroupComponent">,
                                              End<TVQ_VXTSASPort, "PartComponent">>;

using TVQ_VXArraySystemTSASSCSIProtocolEndpoint =
    Association<"TVQ_VXArraySystemTSASSCSIProtocolEndpoint", End<TVQ_VXArraySystem, "Antecedent">,
                End<TVQ_VXTSASSCSIProtocolEndpoint, "Dependent">>;

using TVQ_VXTSASPortTSASSCSIProtocolEndpoint =
    Association<"TVQ_VXTSASPortTSASSCSIProtocolEndpoint", End<TVQ_VXTSASPort, "Antecedent">,
                End<TVQ_VXTSASSCSIProtocolEndpoint, "Dependent">, KeyOrder::SecondEndFirst>;

using TVQ_VXDiskDriveTSASSCSIProtocolEndpoint =
    Association<"TVQ_VXDiskDriveTSASSCSIProtocolEndpoint", End<TVQ_VXDiskDrive, "ManagedElement">,
                End<TVQ_VXTSASSCSIProtocolEndpoint, "AvailableSAP">, KeyOrder::SecondEndFirst>;

/// A whole path: from the controller's endpoint, through the drive's, to the drive's extent.
class TVQ_VXSCSIInitiatorTargetLogicalUnitPath final : public CimAssociation {
public:
    // Set by hand, where the aliases above pass their class name as a template argument. The
    // constructor hands it to CimAssociation.
    static constexpr const char* kClassName = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath";

    // A class of its own, because the aliases above join two ends each, while this one joins three
    // and adds a State property. The association keeps the addresses of the three elements and
    // does not own them, so they must outlive it. Passing a temporary would leave it with a
    // dangling end.
    TVQ_VXSCSIInitiatorTargetLogicalUnitPath(const Logger& logger, const TVQ_VXISASSCSIProtocolEndpoint& initiator,
                                             const TVQ_VXTSASSCSIProtocolEndpoint& target,
                                             const TVQ_VXStorageExtent& logicalUnit);

    // Adds the State to the keys. The other properties of the path are its three ends.
    CmpiInstance getInstance() const override;
    // The span points into this object, so it must not be used after the association is gone. The
    // base class is constructed before _ends, so the ends can be read only once construction is
    // complete.
    std::span<const AssociationEnd> getEnds() const override { return _ends; }

private:
    // The same element as the second entry of _ends, kept again with its full type because
    // getInstance needs getPathStatus, and an end is reached through a general object pointer.
    const TVQ_VXTSASSCSIProtocolEndpoint& _target;
    // Always in the order initiator, target, logical unit, which is the order getEnds hands out.
    // The size is fixed at three, and the constructor fills every entry with a non-null pointer,
    // since each comes from a reference.
    std::array<AssociationEnd, 3> _ends;
};

}  // namespace TVQ
