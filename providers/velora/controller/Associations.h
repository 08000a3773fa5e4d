// The associations among the elements of one controller, and between them and the host.
#pragma once

#include "providers/common/Association.h"
#include "providers/common/Properties.h"
#include "providers/velora/controller/ControllerLocations.h"
#include "providers/velora/controller/ControllerPackages.h"
#include "providers/velora/controller/ControllerSoftware.h"
#include "providers/velora/controller/TVQ_VXArrayController.h"
#include "providers/velora/controller/TVQ_VXArraySystem.h"
#include "providers/velora/controller/TVQ_VXLicense.h"
#include "providers/velora/controller/TVQ_VXPortController.h"

namespace TVQ {

using TVQ_VXComputerSystemArraySystem = Association<"TVQ_VXComputerSystemArraySystem", OutsideEnd<"GroupComponent">,
                                                    End<TVQ_VXArraySystem, "PartComponent">>;

using TVQ_VXComputerSystemPortController =
    Association<"TVQ_VXComputerSystemPortController", OutsideEnd<"GroupComponent">,
                End<TVQ_VXPortController, "PartComponent">>;

// A class and not an alias like its neighbours, because its constructor also logs. The PCI device
// is an `OutsideEnd`: it is known here by its object path alone, while the port controller is an
// element of this provider. Mind the role names: here the port controller is the "SameElement" and
// the device the "SystemElement", whereas in `TVQ_VXArraySystemPortController` the port controller
// is the "SystemElement". Swapping the two strings would still compile but turn the relation
// round. No `KeyOrder` is given, so the template's default applies, as it does for
// `TVQ_VXComputerSystemPortController`.
class TVQ_VXPortControllerPCIDevice final
    : public Association<"TVQ_VXPortControllerPCIDevice", OutsideEnd<"SystemElement">,
                         End<TVQ_VXPortController, "SameElement">> {
public:
    // The arguments come in the order of the ends in the base's template list: first the path of
    // the outside end, then the port controller object. Both go on to the base unchanged. A
    // constructor declared here replaces the implicit default one, so code that makes this
    // association must supply a logger, a device path and a port controller. A new end or a
    // changed order in the base has to be followed here too, which the aliases get without further
    // code.
    TVQ_VXPortControllerPCIDevice(const Logger& logger, const CmpiObjectPath& pciDevice,
                                  const TVQ_VXPortController& portController)
        : Association(logger, pciDevice, portController) {
        // Runs after the base is constructed, so the inherited logger is ready to use. The text
        // from `str()` lives at least until this statement ends, which keeps the pointer from
        // `c_str()` valid for the call; do not store that pointer for later use.
        _logger.info("creating association to PCI Device path %s", pciDevice.str().c_str());
    }
};

using TVQ_VXArraySystemArrayController =
    Association<"TVQ_VXArraySystemArrayController", End<TVQ_VXArraySystem, "GroupComponent">,
                End<TVQ_VXArrayController, "PartComponent">>;

using TVQ_VXArraySystemPortController =
    Association<"TVQ_VXArraySystemPortController", End<TVQ_VXArraySystem, "SameElement">,
                End<TVQ_VXPortController, "SystemElement">>;

using TVQ_VXPhysicalPackageArraySystem =
    Association<"TVQ_VXPhysicalPackageArraySystem", End<TVQ_VXPhysicalPackage, "Antecedent">,
                End<TVQ_VXArraySystem, "Dependent">, KeyOrder::SecondEndFirst>;

using TVQ_VXPhysicalPackagePortController =
    Association<"TVQ_VXPhysicalPackagePortController", End<TVQ_VXPhysicalPackage, "Antecedent">,
                End<TVQ_VXPortController, "Dependent">, KeyOrder::SecondEndFirst>;

using TVQ_VXProductPhysicalPackage = Association<"TVQ_VXProductPhysicalPackage", End<TVQ_VXProduct, "GroupComponent">,
                                                 End<TVQ_VXPhysicalPackage, "PartComponent">>;

using TVQ_VXArrayControllerPhysicalPackageArrayController =
    Association<"TVQ_VXArrayControllerPhysicalPackageArrayController",
                End<TVQ_VXArrayControllerPhysicalPackage, "Antecedent">, End<TVQ_VXArrayController, "Dependent">,
                KeyOrder::SecondEndFirst>;

using TVQ_VXPhysicalPackageArrayControllerPhysicalPackage =
    Association<"TVQ_VXPhysicalPackageArrayControllerPhysicalPackage", End<TVQ_VXPhysicalPackage, "GroupComponent">,
                End<TVQ_VXArrayControllerPhysicalPackage, "PartComponent">, KeyOrder::SecondEndFirst>;

using TVQ_VXPhysicalPackageArraySystemLocation =
    Association<"TVQ_VXPhysicalPackageArraySystemLocation", End<TVQ_VXPhysicalPackage, "Element">,
                End<TVQ_VXArraySystemLocation, "PhysicalLocation">, KeyOrder::SecondEndFirst>;

using TVQ_VXArrayControllerPhysicalPackageArrayControllerLocation =
    Association<"TVQ_VXArrayControllerPhysicalPackageArrayControllerLocation",
                End<TVQ_VXArrayControllerPhysicalPackage, "Element">,
                End<TVQ_VXArrayControllerLocation, "PhysicalLocation">, KeyOrder::SecondEndFirst>;

using TVQ_VXArraySystemFirmware = Association<"TVQ_VXArraySystemFirmware", End<TVQ_VXArraySystem, "System">,
                                              End<TVQ_VXFirmware, "InstalledSoftware">>;

using TVQ_VXFirmwareArraySystem =
    Association<"TVQ_VXFirmwareArraySystem", End<TVQ_VXFirmware, "Antecedent">, End<TVQ_VXArraySystem, "Dependent">,
                KeyOrder::SecondEndFirst, addCurrentSoftwareStatus>;

using TVQ_VXInstalledSoftwareIdentityDriver =
    Association<"TVQ_VXInstalledSoftwareIdentityDriver", End<TVQ_VXArraySystem, "System">,
                End<TVQ_VXSoftwareIdentityDriver, "InstalledSoftware">>;

using TVQ_VXElementSoftwareIdentityDriver =
    Association<"TVQ_VXElementSoftwareIdentityDriver", End<TVQ_VXSoftwareIdentityDriver, "Antecedent">,
                End<TVQ_VXArraySystem, "Dependent">, KeyOrder::SecondEndFirst, addCurrentSoftwareStatus>;

using TVQ_VXArrayControllerLicense = Association<"TVQ_VXArrayControllerLicense", End<TVQ_VXLicense, "Antecedent">,
                                                 End<TVQ_VXArrayController, "Dependent">, KeyOrder::SecondEndFirst>;

}  // namespace TVQ
