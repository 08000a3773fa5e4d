#pragma once

#include "platform/cmpicpp/CmpiMBService.h"
#include "platform/logger/Logger.h"

namespace TVQ {

/// Tells the subscribers that the storage provider is alive.
void sendHeartbeat(const Logger& logger, CmpiCpp::CmpiContext context);

}  // namespace TVQ
