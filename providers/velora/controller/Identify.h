#pragma once

#include <functional>

#include "platform/cmpicpp/CmpiData.h"
#include "platform/logger/Logger.h"

namespace TVQ {

/// What a method of the storage provider returns.
enum class MethodResult : std::uint32_t { Done = 0, Failed = 2, NotHandled = CMPI_RC_ERR_METHOD_NOT_FOUND };

/// An element whose drives can be made to light their lamps, with the method "Identify".
class Identifiable {
public:
    virtual ~Identifiable() = default;

    /// Never throws.
    virtual MethodResult invokeMethod(const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& in) const = 0;

protected:
    /// Reads the call and hands `identify` the duration in the controller's unit. It gives false for a failure.
    static MethodResult handleIdentify(const Logger& logger, const CmpiCpp::CmpiName& method,
                                       const CmpiCpp::CmpiArgs& in,
                                       const std::function<bool(std::uint32_t duration)>& identify);
};

}  // namespace TVQ
