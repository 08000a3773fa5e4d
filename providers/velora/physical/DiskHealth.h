// What a physical drive's status means to the two classes that show it.
#pragma once

#include "platform/hardware/VeloraDisks.h"
#include "providers/common/Health.h"

namespace TVQ {

/// An extended status that the extent does not know is degraded.
Health extentHealthOf(DiskStatus status);

/// The drive also knows wear-out and failed authentication, where the hardware can tell them. An extended status that
/// it does not know is unknown.
Health driveHealthOf(const VeloraPhysicalDisk& disk, bool authenticatesCarriers);

}  // namespace TVQ
