#pragma once

#include "platform/cmpi/cmpi.h"

namespace TVQ {

class Router;

/// The broker as a provider sees it: the factories of its objects, and the up-calls, which go to `router`.
CMPIBroker makeCmpiBroker(Router& router);

}  // namespace TVQ
