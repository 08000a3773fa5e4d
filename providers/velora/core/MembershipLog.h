#pragma once

#include "platform/logger/Logger.h"
#include "providers/velora/monitor/ChangeLists.h"

namespace TVQ {

/// Tells the log how the members of one of the current logical drives changed.
void logMembership(const Logger& logger, const ChangeLists& lists, const VeloraLogicalDisk& volume,
                   bool hasRedundancySet);

}  // namespace TVQ
