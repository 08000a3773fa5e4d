#pragma once

#include "platform/framework/CmpiManagedInstanceCollection.h"
#include "platform/hardware/ServerMRA.h"
#include "platform/logger/Logger.h"
#include "providers/baseserver/BootReport.h"

namespace TVQ {

class TVQ_ComputerSystem;
class TVQ_OperatingSystem;

/// Fills the provider's collection, and owns the data source that the computer system reads afterwards.
class InstanceBuilder {
public:
    InstanceBuilder(const Logger& logger, CmpiManagedInstanceCollection& collection)
        : _logger(logger), _instanceCollection(collection) {}

    /// Only for an empty collection, which stays empty when no data source answers.
    void _cmpiManagedInstanceFactory(CmpiContext context);

    /// Asks the hypervisor again while it has told no identity, as when the up-call of the build failed because the
    /// object manager was itself still starting. The operating system shows the identity from then on.
    void _readMissingHypervisorBootInfo(CmpiContext context);

    const BootReport& bootReport() const { return _bootReport; }

private:
    void _readHypervisorBootInfo(CmpiContext context);
    std::optional<ComputerSystemMRADataObject> _readComputerSystem();
    void _noteLastStart(const ComputerSystemMRADataObject& data);
    void _createComputerSystem(const ComputerSystemMRADataObject& data);
    void _createBlades(const ComputerSystemMRADataObject& data, const TVQ_ComputerSystem& system);
    void _createSystemFirmware();

    template <class Object, class... Arguments>
    Object& _create(const Arguments&... arguments);

    const Logger& _logger;
    CmpiManagedInstanceCollection& _instanceCollection;
    std::unique_ptr<ComputerSystemMRA> _computerSystemMRA;
    TVQ_OperatingSystem* _operatingSystem = nullptr;  // owned by the collection
    std::string _hypervisorCaption;
    BootReport _bootReport;
};

}  // namespace TVQ
