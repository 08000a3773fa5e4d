#pragma once

#include "providers/velora/physical/DiskElement.h"

namespace TVQ {

/// The blocks of a physical drive, which pools and volumes are built on.
class TVQ_VXStorageExtent final : public DiskElement {
public:
    static constexpr const char* kClassName = "TVQ_VXStorageExtent";

    TVQ_VXStorageExtent(const Logger& logger, VeloraController& controller, const VeloraPhysicalDisk& disk)
        : DiskElement(logger, kClassName, controller, disk) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
