#pragma once

#include "providers/velora/controller/ControllerElement.h"
#include "providers/velora/identity/ElementPaths.h"
#include "providers/velora/monitor/ChangeMonitor.h"

namespace TVQ {

/// The controller itself, with its cache and its encryption.
class TVQ_VXArrayController final : public ControllerElement {
public:
    static constexpr const char* kClassName = kArrayControllerClassName;

    TVQ_VXArrayController(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller), _monitor(_logger, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Sends the alerts for what has changed since the snapshot, and accepts the new one.
    ChangeLists manageDynamic(bool indicationsEnabled, CmpiCpp::CmpiContext context) {
        return _monitor.manageDynamic(indicationsEnabled, context);
    }

private:
    ChangeMonitor _monitor;
};

}  // namespace TVQ
