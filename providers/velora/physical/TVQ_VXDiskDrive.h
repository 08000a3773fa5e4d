/*
 * Combines the drive lookup of DiskElement with the Identifiable interface, which makes this the
 * drive view that takes method calls.
 */
#pragma once

#include "providers/velora/controller/Identify.h"
#include "providers/velora/identity/ElementPaths.h"
#include "providers/velora/physical/DiskElement.h"

namespace TVQ {

/// A physical drive: its status, abilities and wear.
class TVQ_VXDiskDrive final : public DiskElement, public Identifiable {
public:
    // Shared with the path helpers, since getPath leaves the building of the path to
    // makeDiskDrivePath.
    static constexpr const char* kClassName = kDiskDriveClassName;

    TVQ_VXDiskDrive(const Logger& logger, VeloraController& controller, const VeloraPhysicalDisk& disk)
        : DiskElement(logger, kClassName, controller, disk) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& in) const override;
};

}  // namespace TVQ
