#pragma once

#include "platform/framework/CmpiManagedInstanceProvider.h"
#include "platform/hardware/TVQPhysloc.h"
#include "providers/baseserver/GroupStatus.h"
#include "providers/baseserver/InstanceBuilder.h"
#include "providers/baseserver/Worker.h"

namespace TVQ {

/// Serves the server itself. It builds its objects at the first request, since that takes an up-call and so a context.
class TVQBaseServerProvider final : public CmpiManagedInstanceProvider {
public:
    TVQBaseServerProvider(CmpiCpp::CmpiBroker broker, const Logger& logger);
    ~TVQBaseServerProvider() override;

    // Only these two add the group status: a computer system reached through an association has none.
    void enumInstances(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    void getInstance(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;

    /// Goes by the method's name alone.
    std::uint32_t invokeMethod(CmpiContext context, const CmpiObjectPath& path, const CmpiName& method,
                               const CmpiArgs& in) override;

    void cleanup(CmpiContext context) override;

private:
    void _ensureInstancesBuilt(CmpiContext context) override;
    /// Whether it built. Only with `Access`.
    bool _buildIfEmpty(CmpiContext context);
    void _backgroundWorker(CmpiContext context);
    BootReport _bootReport();

    TVQPhysloc::Session _physloc;
    InstanceBuilder _builder{_logger, _instanceCollection};  // used only with `Access`
    GroupStatus _groupStatus{_logger};
    Worker _worker{_logger};
};

}  // namespace TVQ
