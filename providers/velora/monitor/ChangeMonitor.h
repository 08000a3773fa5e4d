#pragma once

#include <utility>

#include "platform/cmpicpp/CmpiMBService.h"
#include "platform/hardware/VeloraController.h"
#include "platform/logger/Logger.h"
#include "providers/velora/monitor/ChangeLists.h"

namespace TVQ {

/// Follows one controller: compares it with its snapshot, sends the alerts, and accepts what it read.
class ChangeMonitor {
public:
    ChangeMonitor(Logger logger, VeloraController& controller) : _logger(std::move(logger)), _controller(controller) {}

    /// The first run also reports what is bad already. A reading is accepted only when all its alerts are out, so after
    /// an exception the next run sees the same change again: its alert may be repeated, but is never lost.
    ChangeLists manageDynamic(bool indicationsEnabled, CmpiCpp::CmpiContext context);

private:
    Logger _logger;
    VeloraController& _controller;
    bool _firstCall = true;
};

}  // namespace TVQ
