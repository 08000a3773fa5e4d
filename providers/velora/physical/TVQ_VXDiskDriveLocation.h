#pragma once

#include "providers/velora/physical/DiskElement.h"

namespace TVQ {

/// The bay that a physical drive sits in.
class TVQ_VXDiskDriveLocation final : public DiskElement {
public:
    static constexpr const char* kClassName = "TVQ_VXDiskDriveLocation";

    TVQ_VXDiskDriveLocation(const Logger& logger, VeloraController& controller, const VeloraPhysicalDisk& disk)
        : DiskElement(logger, kClassName, controller, disk) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
