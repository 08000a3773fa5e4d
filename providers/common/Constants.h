#pragma once

// `kProviderNamespace` and `kComputerSystemClassName` come from here, since the framework needs them too.
#include "platform/framework/TVQUtil.h"

namespace TVQ {

inline constexpr const char* kPerformWork = "PerformWork";

}  // namespace TVQ
