/*
 * Turns the arguments of two methods into typed values. `readStatusPost` passes both of its
 * arguments through `fetch`, while `readTestEvent` checks the count, the name, the type and the
 * value in turn, and gives up at the first that does not fit.
 */
#include "providers/baseserver/MethodArguments.h"

#include <functional>

namespace TVQ {
namespace {

using CmpiCpp::CmpiArgs;
using CmpiCpp::CmpiData;
using CmpiCpp::CmpiStatus;

// `convert` is a member function of `CmpiData`, which `std::invoke` applies to the argument; its
// return type becomes that of `fetch`. The status thrown names the argument, not the cause, which
// is only logged.
template <class Convert>
auto fetch(const Logger& logger, const CmpiArgs& in, const char* name, Convert convert) {
    try {
        return std::invoke(convert, in.getArg(name));
    } catch (const CmpiStatus& status) {
        logger.error("Error fetching %s arg: %s", name, status.str().c_str());
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, name);
    }
}

// Never returns, which lets `testEventNumber` end in a call to it without a value.
[[noreturn]] void refuse(const Logger& logger, const std::string& problem) {
    const auto text = problem + " in SendTestEvent()";
    logger.error("%s", text.c_str());
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, text);
}

/// Clients know the argument under either of two names.
std::uint32_t testEventNumber(const Logger& logger, const CmpiArgs& in) {
    for (const char* name : {"EventID", "TestIndicationID"}) {
        if (const auto* value = in.values().find(name); value != nullptr && !value->isNull()) {
            // Only the exact type is accepted; a 16-bit number is refused, not widened.
            if (value->getType() != CMPI_uint32) {
                refuse(logger, concat("Invalid type for ", name, " parameter"));
            }
            return value->get<std::uint32_t>();
        }
    }
    refuse(logger, "TestIndicationID parameter not found");
}

}  // namespace

StatusPost readStatusPost(const Logger& logger, const CmpiArgs& in) {
    // Braces evaluate from left to right, so a bad class name is reported before a bad status.
    return {fetch(logger, in, "ClassName", &CmpiData::getString),
            fetch(logger, in, "Status", &CmpiData::get<std::uint16_t>)};
}

BaseServerEvent readTestEvent(const Logger& logger, const CmpiArgs& in) {
    if (in.getArgCount() != 1) {
        logger.error("Incorrect number of arguments in SendTestEvent()");
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
    }
    const auto event = static_cast<BaseServerEvent>(testEventNumber(logger, in));
    // The cast itself checks nothing, so the number has to pass here before it is used as an
    // event.
    if (!isTestEvent(event)) {
        refuse(logger, "Invalid value for EventID parameter");
    }
    return event;
}

}  // namespace TVQ
