#pragma once

#include "platform/hardware/VeloraCodes.h"

namespace TVQ {

/// What a logical drive's status comes to.
enum class VolumeCondition { Unknown, Ok, Degraded, Failed };

constexpr VolumeCondition conditionOf(VolumeStatus status) {
    using enum VolumeStatus;
    if (status == Ok || status == QueuedForEncryption || status == QueuedForRekeying) {
        return VolumeCondition::Ok;
    }
    if (status == Failed || status == Unconfigured || status == EncryptionKeyMissing ||
        status == EncryptedOnPlainController) {
        return VolumeCondition::Failed;
    }
    const bool known = (status >= WrongDriveReplaced && status <= MultipathDegraded) ||
                       (status >= Encrypting && status <= RapidParityInitPending);
    return known ? VolumeCondition::Degraded : VolumeCondition::Unknown;
}

/// Trouble is reported with the controller's own code, unless all that says is "failed".
constexpr bool isExtendedStatus(VolumeStatus status) {
    return conditionOf(status) > VolumeCondition::Ok && status != VolumeStatus::Failed;
}

}  // namespace TVQ
