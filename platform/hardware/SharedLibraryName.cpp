// Built into libtvqplatform.so alone: the one copy of the logger and the hardware that the device libraries share.
#include "platform/logger/Logger.h"

namespace {

/// The host description's lines from this copy name it, whichever device library asked for the hardware.
[[gnu::constructor]] void nameThisLibrary() {
    Logger::nameLibrary("tvqplatform");
}

}  // namespace
