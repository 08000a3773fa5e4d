#pragma once

#include "providers/velora/logical/VolumeElement.h"

namespace TVQ {

/// The data drives of a logical drive that has spares, as the set that those spares stand by for.
class TVQ_VXStorageRedundancySet final : public VolumeElement {
public:
    static constexpr const char* kClassName = "TVQ_VXStorageRedundancySet";

    TVQ_VXStorageRedundancySet(const Logger& logger, VeloraController& controller, const VeloraLogicalDisk& volume)
        : VolumeElement(logger, kClassName, controller, volume) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Takes its status from the snapshot. A change is only logged: no alert is sent, whatever the flag.
    void manageDynamic(bool indicationsEnabled);

private:
    enum class RedundancyStatus : std::uint16_t { FullyRedundant = 2, RedundancyLost = 4 };

    RedundancyStatus _redundancyStatus = RedundancyStatus::FullyRedundant;
};

}  // namespace TVQ
