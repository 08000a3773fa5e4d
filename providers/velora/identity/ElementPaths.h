// The paths of the elements that alerts are about. The classes use the same functions, so an alert's path is always
// that of an instance.
#pragma once

#include "platform/cmpicpp/CmpiObjectPath.h"
#include "platform/hardware/VeloraControllerData.h"
#include "providers/velora/identity/DeviceKeys.h"

namespace TVQ {

inline constexpr const char* kArraySystemClassName = "TVQ_VXArraySystem";
inline constexpr const char* kArrayControllerClassName = "TVQ_VXArrayController";
inline constexpr const char* kStorageVolumeClassName = "TVQ_VXStorageVolume";
inline constexpr const char* kDiskDriveClassName = "TVQ_VXDiskDrive";
inline constexpr const char* kStorageEnclosureClassName = "TVQ_VXStorageEnclosure";
inline constexpr const char* kEnclosureProcessorClassName = "TVQ_VXStorageEnclosureProcessor";

/// A drive, an extent or a volume of the controller's array system.
CmpiCpp::CmpiObjectPath makeStorageDevicePath(const char* className, const VeloraControllerData& data, int number,
                                              const std::string& deviceId);

CmpiCpp::CmpiObjectPath makeArrayControllerPath(const VeloraControllerData& data, int number);
CmpiCpp::CmpiObjectPath makeStorageVolumePath(const VeloraControllerData& data, int number,
                                              const std::string& serialNumber);
CmpiCpp::CmpiObjectPath makeDiskDrivePath(const VeloraControllerData& data, int number, const DiskKey& disk);
CmpiCpp::CmpiObjectPath makeStorageEnclosurePath(int number, int enclosureBoxNumber);
CmpiCpp::CmpiObjectPath makeEnclosureProcessorPath(int number, int enclosureBoxNumber);

}  // namespace TVQ
