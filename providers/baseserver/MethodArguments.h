// Reading the arguments of the provider's methods. A bad one is logged, and thrown as an invalid parameter.
#pragma once

#include <cstdint>
#include <string>

#include "platform/cmpicpp/CmpiData.h"
#include "platform/logger/Logger.h"
#include "providers/baseserver/TVQ_BaseServerIndication.h"

namespace TVQ {

struct StatusPost {
    std::string className;
    std::uint16_t status;
};

/// Those of "PostStatus".
StatusPost readStatusPost(const Logger& logger, const CmpiCpp::CmpiArgs& in);

/// That of "SendTestIndication".
BaseServerEvent readTestEvent(const Logger& logger, const CmpiCpp::CmpiArgs& in);

}  // namespace TVQ
