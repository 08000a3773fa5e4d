#pragma once

#include "providers/common/Association.h"
#include "providers/common/Properties.h"
#include "providers/velora/controller/ControllerPackages.h"
#include "providers/velora/controller/TVQ_VXArraySystem.h"
#include "providers/velora/physical/DiskFirmware.h"
#include "providers/velora/physical/EnclosureLocations.h"
#include "providers/velora/physical/EnclosurePackages.h"
#include "providers/velora/physical/TVQ_VXDiskDrive.h"
#include "providers/velora/physical/TVQ_VXDiskDriveLocation.h"
#include "providers/velora/physical/TVQ_VXDiskPhysicalPackage.h"
#include "providers/velora/physical/TVQ_VXEnclosureFirmware.h"
#include "providers/velora/physical/TVQ_VXMediaAccessStatData.h"
#include "providers/velora/physical/TVQ_VXStorageEnclosureProcessor.h"
#include "providers/velora/physical/TVQ_VXStorageExtent.h"

namespace TVQ {

// Physical drives.

using TVQ_VXArraySystemDiskDrive = Association<"TVQ_VXArraySystemDiskDrive", End<TVQ_VXArraySystem, "GroupComponent">,
                                               End<TVQ_VXDiskDrive, "PartComponent">>;

using TVQ_VXArraySystemStorageExtent =
    Association<"TVQ_VXArraySystemStorageExtent", End<TVQ_VXArraySystem, "GroupComponent">,
                End<TVQ_VXStorageExtent, "PartComponent">>;

using TVQ_VXDiskDriveStorageExtent = Association<"TVQ_VXDiskDriveStorageExtent", End<TVQ_VXDiskDrive, "Antecedent">,
                                                 End<TVQ_VXStorageExtent, "Dependent">>;

using TVQ_VXDiskDriveDiskDriveFirmware =
    Association<"TVQ_VXDiskDriveDiskDriveFirmware", End<TVQ_VXDiskDrive, "Dependent">,
                End<TVQ_VXDiskDriveFirmware, "Antecedent">, KeyOrder::FirstEndFirst, addCurrentSoftwareStatus>;

using TVQ_VXDiskPhysicalPackageDiskDrive =
    Association<"TVQ_VXDiskPhysicalPackageDiskDrive", End<TVQ_VXDiskPhysicalPackage, "Antecedent">,
                End<TVQ_VXDiskDrive, "Dependent">, KeyOrder::SecondEndFirst>;

using TVQ_VXDiskPhysicalPackageDiskDriveLocation =
    Association<"TVQ_VXDiskPhysicalPackageDiskDriveLocation", End<TVQ_VXDiskPhysicalPackage, "Element">,
                End<TVQ_VXDiskDriveLocation, "PhysicalLocation">, KeyOrder::SecondEndFirst>;

using TVQ_VXDiskDriveMediaAccessStatData =
    Association<"TVQ_VXDiskDriveMediaAccessStatData", End<TVQ_VXDiskDrive, "ManagedElement">,
                End<TVQ_VXMediaAccessStatData, "Stats">>;

// Drive carriers.

using TVQ_VXBeaconDrvCarrierAppElementFirmwareIdentity =
    Association<"TVQ_VXBeaconDrvCarrierAppElementFirmwareIdentity", End<TVQ_VXDiskDrive, "Dependent">,
                End<TVQ_VXBeaconDriveCarrierAppFirmware, "Antecedent">, KeyOrder::FirstEndFirst,
                addCurrentSoftwareStatus>;

using TVQ_VXBeaconDrvCarrierAppInstalledFirmwareIdentity =
    Association<"TVQ_VXBeaconDrvCarrierAppInstalledFirmwareIdentity", End<TVQ_VXArraySystem, "System">,
                End<TVQ_VXBeaconDriveCarrierAppFirmware, "InstalledSoftware">>;

using TVQ_VXBeaconDrvCarrierBootldrElementFirmwareIdentity =
    Association<"TVQ_VXBeaconDrvCarrierBootldrElementFirmwareIdentity", End<TVQ_VXDiskDrive, "Dependent">,
                End<TVQ_VXBeaconDriveCarrierBootldrFirmware, "Antecedent">, KeyOrder::FirstEndFirst,
                addCurrentSoftwareStatus>;

using TVQ_VXBeaconDrvCarrierBootldrInstalledFirmwareIdentity =
    Association<"TVQ_VXBeaconDrvCarrierBootldrInstalledFirmwareIdentity", End<TVQ_VXArraySystem, "System">,
                End<TVQ_VXBeaconDriveCarrierBootldrFirmware, "InstalledSoftware">>;

// Enclosures and their drive cages.

using TVQ_VXPhysicalPackageStorageEnclosure =
    Association<"TVQ_VXPhysicalPackageStorageEnclosure", End<TVQ_VXPhysicalPackage, "GroupComponent">,
                End<TVQ_VXStorageEnclosure, "PartComponent">, KeyOrder::SecondEndFirst>;

using TVQ_VXStorageEnclosureEnclosureLocation =
    Association<"TVQ_VXStorageEnclosureEnclosureLocation", End<TVQ_VXStorageEnclosure, "Element">,
                End<TVQ_VXStorageEnclosureLocation, "PhysicalLocation">, KeyOrder::SecondEndFirst>;

using TVQ_VXStorageEnclosureStorageEnclosureProcessor =
    Association<"TVQ_VXStorageEnclosureStorageEnclosureProcessor", End<TVQ_VXStorageEnclosure, "Antecedent">,
                End<TVQ_VXStorageEnclosureProcessor, "Dependent">, KeyOrder::SecondEndFirst>;

using TVQ_VXArraySystemStorageEnclosureProcessor =
    Association<"TVQ_VXArraySystemStorageEnclosureProcessor", End<TVQ_VXArraySystem, "GroupComponent">,
                End<TVQ_VXStorageEnclosureProcessor, "PartComponent">>;

using TVQ_VXStorageEnclosureProcessorEnclosureFirmware =
    Association<"TVQ_VXStorageEnclosureProcessorEnclosureFirmware", End<TVQ_VXStorageEnclosureProcessor, "Dependent">,
                End<TVQ_VXEnclosureFirmware, "Antecedent">, KeyOrder::FirstEndFirst, addCurrentSoftwareStatus>;

using TVQ_VXDriveCageDriveCageLocation =
    Association<"TVQ_VXDriveCageDriveCageLocation", End<TVQ_VXDriveCage, "Element">,
                End<TVQ_VXDriveCageLocation, "PhysicalLocation">, KeyOrder::SecondEndFirst>;

using TVQ_VXStorageEnclosureDriveCage =
    Association<"TVQ_VXStorageEnclosureDriveCage", End<TVQ_VXStorageEnclosure, "GroupComponent">,
                End<TVQ_VXDriveCage, "PartComponent">, KeyOrder::SecondEndFirst>;

using TVQ_VXDriveCageDiskPhysicalPackage =
    Association<"TVQ_VXDriveCageDiskPhysicalPackage", End<TVQ_VXDriveCage, "GroupComponent">,
                End<TVQ_VXDiskPhysicalPackage, "PartComponent">, KeyOrder::SecondEndFirst>;

}  // namespace TVQ
