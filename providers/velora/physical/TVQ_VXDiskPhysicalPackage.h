#pragma once

#include "providers/velora/physical/DiskElement.h"

namespace TVQ {

/// A physical drive as a part that can be taken out.
class TVQ_VXDiskPhysicalPackage final : public DiskElement {
public:
    static constexpr const char* kClassName = "TVQ_VXDiskPhysicalPackage";

    TVQ_VXDiskPhysicalPackage(const Logger& logger, VeloraController& controller, const VeloraPhysicalDisk& disk)
        : DiskElement(logger, kClassName, controller, disk) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
