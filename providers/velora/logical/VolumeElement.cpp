/*
 * Finds an element's logical drive by identity in the controller's last snapshot at each call, so
 * a drive that has gone shows up as null in findRecord() and as a failure in record().
 */
#include "providers/velora/logical/VolumeElement.h"

namespace TVQ {

const VeloraLogicalDisk* VolumeElement::findRecord() const {
    return findLogicalDiskInVector(getIdentity(), getController().getLastLogicalDisks());
}

const VeloraLogicalDisk& VolumeElement::record() const {
    const auto* volume = findRecord();
    if (volume == nullptr) {
        fail("getInstance, findLogicalDiskInVector could not find logical based on serial #");
    }
    return *volume;
}

CmpiObjectPath VolumeElement::makeSerialNumberPath() const {
    return makePath({{"InstanceID", concat(getClassName(), '-', _serialNumber)}});
}

}  // namespace TVQ
