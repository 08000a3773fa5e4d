/*
 * Handles the Identify method for elements that can be identified: it checks the argument,
 * converts the duration and calls the device function that the caller supplies.
 */
#include "providers/velora/controller/Identify.h"

#include <algorithm>
#include <limits>

namespace TVQ {
namespace {

std::uint32_t toTenths(std::uint32_t seconds) {
    // Multiplies in 64 bits and then caps: 3 gives 30, but 500000000 would give 5000000000 and
    // becomes 4294967295 instead of wrapping.
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(std::uint64_t{seconds} * 10, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

MethodResult Identifiable::handleIdentify(const Logger& logger, const CmpiCpp::CmpiName& method,
                                          const CmpiCpp::CmpiArgs& in,
                                          const std::function<bool(std::uint32_t)>& identify) {
    if (method != "Identify") {
        return MethodResult::NotHandled;
    }
    try {
        // A `Duration` of another type skips the call and ends as `NotHandled`, without the
        // warning.
        if (const auto& duration = in.getArg("Duration"); duration.getType() == CMPI_uint32) {
            return identify(toTenths(duration.get<std::uint32_t>())) ? MethodResult::Done : MethodResult::Failed;
        }
    } catch (...) {  // whatever the argument or the device throws: the method is not handled
        logger.warn(":invokeMethod Identify, failed to extract Duration arg");
    }
    return MethodResult::NotHandled;
}

}  // namespace TVQ
