/*
 * Builds the object paths in two shapes. Volumes and drives are devices of an array system, so
 * their paths carry that system's class and name besides their own id; controllers, enclosures and
 * enclosure processors have just a class and one naming key.
 */
#include "providers/velora/identity/ElementPaths.h"

#include "providers/common/Constants.h"
#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

using CmpiCpp::CmpiObjectPath;

CmpiObjectPath makeNamedPath(const char* className, const char* keyName, const std::string& key) {
    return TVQUtil::makeHostPath(kProviderNamespace, className, {{"CreationClassName", className}, {keyName, key}});
}

}  // namespace

CmpiObjectPath makeStorageDevicePath(const char* className, const VeloraControllerData& data, int number,
                                     const std::string& deviceId) {
    // `SystemName` comes from the same function as the "Name" key of the array controller's path,
    // so both change together when a serial number appears or goes missing.
    return TVQUtil::makeHostPath(kProviderNamespace, className,
                                 {
                                     {"SystemCreationClassName", kArraySystemClassName},
                                     {"CreationClassName", className},
                                     {"SystemName", getControllerSystemName(data, number)},
                                     {"DeviceID", deviceId},
                                 });
}

CmpiObjectPath makeArrayControllerPath(const VeloraControllerData& data, int number) {
    return makeNamedPath(kArrayControllerClassName, "Name", getControllerSystemName(data, number));
}

CmpiObjectPath makeStorageVolumePath(const VeloraControllerData& data, int number, const std::string& serialNumber) {
    return makeStorageDevicePath(kStorageVolumeClassName, data, number, serialNumber);
}

CmpiObjectPath makeDiskDrivePath(const VeloraControllerData& data, int number, const DiskKey& disk) {
    return makeStorageDevicePath(kDiskDriveClassName, data, number, disk.hostWide());
}

CmpiObjectPath makeStorageEnclosurePath(int number, int enclosureBoxNumber) {
    // The key rests on the controller's number, not its serial number: box 3 of controller 2 is
    // "2-3". If the controllers are numbered differently, this path changes.
    return makeNamedPath(kStorageEnclosureClassName, "Tag", enclosureKey(number, enclosureBoxNumber));
}

CmpiObjectPath makeEnclosureProcessorPath(int number, int enclosureBoxNumber) {
    return makeNamedPath(kEnclosureProcessorClassName, "Name", enclosureKey(number, enclosureBoxNumber));
}

}  // namespace TVQ
