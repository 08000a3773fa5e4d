#pragma once

#include "providers/common/Health.h"
#include "providers/velora/controller/ControllerElement.h"
#include "providers/velora/controller/Identify.h"
#include "providers/velora/identity/ElementPaths.h"

namespace TVQ {

/// The controller with all that is attached to it, as one storage system.
class TVQ_VXArraySystem final : public ControllerElement, public Identifiable {
public:
    static constexpr const char* kClassName = kArraySystemClassName;

    TVQ_VXArraySystem(const Logger& logger, VeloraController& controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& in) const override;

    /// Rolls the statuses of the controller, its logical drives, enclosures and physical drives up into the array's.
    void manageDynamic(bool indicationsEnabled);

    /// OK until the first roll-up.
    operationalStatus getStatus() const { return _health.status; }

private:
    Health _health;
};

}  // namespace TVQ
