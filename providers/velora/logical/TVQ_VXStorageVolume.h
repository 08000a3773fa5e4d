#pragma once

#include "providers/velora/controller/Identify.h"
#include "providers/velora/identity/ElementPaths.h"
#include "providers/velora/logical/VolumeElement.h"

namespace TVQ {

/// A logical drive.
class TVQ_VXStorageVolume final : public VolumeElement, public Identifiable {
public:
    static constexpr const char* kClassName = kStorageVolumeClassName;

    TVQ_VXStorageVolume(const Logger& logger, VeloraController& controller, const VeloraLogicalDisk& volume)
        : VolumeElement(logger, kClassName, controller, volume), _acceleratorStatus(volume.getAcceleratorStatus()) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Lights those of its data drives and spares that are present now.
    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& in) const override;

private:
    DeviceCode _acceleratorStatus;  // as it was when the volume appeared
};

}  // namespace TVQ
