#pragma once

#include <string>

#include "platform/hardware/PCIMRI.h"
#include "platform/logger/Logger.h"

namespace TVQ {

/// The part number of the adapter model with the device's four ids; empty for an unknown model.
std::string partNumberOf(const PCIDevice& device, const Logger& logger);

}  // namespace TVQ
