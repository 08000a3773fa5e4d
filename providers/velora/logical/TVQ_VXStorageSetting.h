#pragma once

#include "providers/velora/logical/VolumeElement.h"

namespace TVQ {

/// The redundancy that a logical drive is set up for.
class TVQ_VXStorageSetting final : public VolumeElement {
public:
    static constexpr const char* kClassName = "TVQ_VXStorageSetting";

    TVQ_VXStorageSetting(const Logger& logger, VeloraController& controller, const VeloraLogicalDisk& volume)
        : VolumeElement(logger, kClassName, controller, volume) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
