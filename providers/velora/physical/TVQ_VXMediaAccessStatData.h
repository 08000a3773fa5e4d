#pragma once

#include "providers/velora/physical/DiskElement.h"

namespace TVQ {

/// The error and I/O counters of a physical drive.
class TVQ_VXMediaAccessStatData final : public DiskElement {
public:
    static constexpr const char* kClassName = "TVQ_VXMediaAccessStatData";

    TVQ_VXMediaAccessStatData(const Logger& logger, VeloraController& controller, const VeloraPhysicalDisk& disk)
        : DiskElement(logger, kClassName, controller, disk) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
