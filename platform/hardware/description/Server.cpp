#include "platform/hardware/description/Node.h"

namespace TVQ::description {

void read(const Node& node, ComputerSystemMRADataObject& system) {
    readFields(node, {
                         {"isStormwing", system.get_isStormwing},
                         {"Manufacturer", system.getManufacturer},
                         {"SystemProductName", system.getSystemProductName},
                         {"SystemProductID", system.getSystemProductID},
                         {"SystemSerialNumber", system.getSystemSerialNumber},
                         {"SystemSKUNumber", system.getSystemSKUNumber},
                         {"SystemHWVersion", system.getSystemHWVersion},
                         {"SystemUUID", system.getSystemUUID},
                         {"SystemMACAddress", system.getSystemMACAddress},
                         {"SystemCorrelatableId", system.getSystemCorrelatableId},
                         {"SystemAssetTag", system.getSystemAssetTag},
                         {"SystemVirtualSerialNumber", system.getSystemVirtualSerialNumber},
                         {"SystemVirtualUUID", system.getSystemVirtualUUID},
                         {"PartitionNumber", system.getPartitionNumber},
                         {"ChassisType", system.getChassisType},
                         {"ChassisTypeDescription", system.getChassisTypeDescription},
                         {"TPMStatus", system.getTPMStatus},
                         {"canSystemBeReset", system.canSystemBeReset},
                         {"IncludedInSolution", system.getIncludedInSolution},
                         {"SolutionName", system.getSolutionName},
                         {"PrimaryOwnerName", system.getPrimaryOwnerName},
                         {"PrimaryOwnerContact", system.getPrimaryOwnerContact},
                         {"PrimaryOwnerPager", system.getPrimaryOwnerPager},
                         {"SecondaryOwnerName", system.getSecondaryOwnerName},
                         {"SecondaryOwnerContact", system.getSecondaryOwnerContact},
                         {"SecondaryOwnerPager", system.getSecondaryOwnerPager},
                         {"OSType", system.getOSType},
                         {"OtherTypeDescription", system.getOtherTypeDescription},
                         {"HostOSName", system.getHostOSName},
                         {"HostOSDescription", system.getHostOSDescription},
                         {"HostOSVersion", system.getHostOSVersion},
                         {"CPLDFirmwareVersion", system.getCPLDFirmwareVersion},
                         {"QBChassisCPLD", system.getQBChassisCPLD},
                         {"ShutdownCause", system.getShutdownCause},
                         {"PostErrOccurred", system.getPostErrOccurred},
                         {"PostErrorCodes", system.getPostErrorCodes},
                         {"PostErrorMessages", system.getPostErrorMessages},
                     });
}

void read(const Node& node, ComputerSystemChassisMRADataObject& blade) {
    readFields(node, {
                         {"Manufacturer", blade.getManufacturer},
                         {"ChassisProductName", blade.getChassisProductName},
                         {"ChassisSerialNumber", blade.getChassisSerialNumber},
                         {"ChassisSKUNumber", blade.getChassisSKUNumber},
                         {"ChassisVersion", blade.getChassisVersion},
                         {"ChassisType", blade.getChassisType},
                         {"ChassisOEMInformation", blade.getChassisOEMInformation},
                     });
}

void read(const Node& node, ComputerSystemMRALedDataObject& led) {
    readFields(node, {
                         {"ComputerSystemLedType", led.getComputerSystemLedType},
                         {"ComputerSystemLedState", led.getComputerSystemLedState},
                     });
}

void read(const Node& node, SFWMRADataObject& firmware) {
    readFields(node, {
                         {"SFWElementName", firmware.getSFWElementName},
                         {"SFWCaption", firmware.getSFWCaption},
                         {"SFWVersion", firmware.getSFWVersion},
                         {"SFWMajminVersion", firmware.getSFWMajminVersion},
                         {"SFWIdentityInfo", firmware.getSFWIdentityInfo},
                         {"SFWReleaseDate", firmware.getSFWReleaseDate},
                         {"SFWBootIndicator", firmware.getSFWBootIndicator},
                         {"SFWActive", firmware.getSFWActive},
                     });
}

}  // namespace TVQ::description
