// One run of the change monitor, and its three steps.
#pragma once

#include "platform/cmpicpp/CmpiMBService.h"
#include "platform/hardware/VeloraController.h"
#include "platform/logger/Logger.h"
#include "providers/velora/monitor/ChangeLists.h"

namespace TVQ {

struct MonitorRun {
    const Logger& logger;
    int controllerIndex;
    /// The controller's data as the run found it accepted. It names the controller for the whole run.
    const VeloraControllerData& snapshot;
    bool indicationsEnabled;
    CmpiCpp::CmpiContext context;

    std::string serialNumber() const { return snapshot.getControllerSerialNumber().value_or(""); }
};

/// Reports whatever is bad already in the snapshots taken at load.
void runFirstStatusPass(const MonitorRun& run, const VeloraDiskVectors& attached);

// If its counter has moved, each takes a reading, logs and reports how it differs, and then accepts it.
void checkControllerData(const MonitorRun& run, VeloraController& controller);
ChangeLists checkDiskVectors(const MonitorRun& run, VeloraController& controller);

}  // namespace TVQ
