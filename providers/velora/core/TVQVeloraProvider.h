#pragma once

#include "platform/framework/CmpiManagedInstanceProvider.h"
#include "platform/framework/PostedStatus.h"
#include "platform/hardware/TVQPhysloc.h"
#include "providers/velora/core/ControllerObjects.h"

namespace TVQ {

/// The storage provider. It builds the model of every array controller when it is made; "PerformWork" keeps the model
/// in line with the hardware.
class TVQVeloraProvider final : public CmpiManagedInstanceProvider {
public:
    TVQVeloraProvider(CmpiCpp::CmpiBroker broker, const Logger& logger);
    ~TVQVeloraProvider() override;

    std::uint32_t invokeMethod(CmpiContext context, const CmpiObjectPath& path, const CmpiName& method,
                               const CmpiArgs& in) override;
    void cleanup(CmpiContext /*context*/) override {}

private:
    MethodResult _invokeClassMethod(const CmpiObjectPath& path, const CmpiName& method, const CmpiArgs& in);
    void _backgroundWorker(CmpiContext context);
    std::optional<CmpiInstance> followHardware(CmpiContext context);

    const bool _heartbeatEnabled;
    TVQPhysloc::Session _locationService;
    std::unique_ptr<InternalVeloraControllerMRA> _internalVXControllerMRA;
    StorageModel _model;

    /// Keeps whole runs apart, or an earlier run could post its status after a later one. Taken before `Access`.
    std::mutex _workerMutex;
    StatusFile _statusFile;  // only with `_workerMutex`
};

}  // namespace TVQ
