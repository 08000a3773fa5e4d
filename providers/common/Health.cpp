/*
 * Writes a Health value to an instance as the properties HealthState, OperationalStatus and
 * StatusDescriptions, singly or all together.
 */
#include "providers/common/Health.h"

namespace TVQ {

using CmpiCpp::CmpiInstance;
using CmpiCpp::stringArray;
using CmpiCpp::uint16Array;

void addHealthState(CmpiInstance& instance, const Health& health) {
    instance.addProperty("HealthState", health.state);
}

void addOperationalStatus(CmpiInstance& instance, const Health& health) {
    const auto status = static_cast<std::uint16_t>(health.status);
    // A detail adds a second element here and in StatusDescriptions, so the two arrays have the
    // same length and match by position: the status with the main text, the detail's code with the
    // detail's text.
    instance.addProperty("OperationalStatus",
                         health.detail ? uint16Array({status, health.detail->code}) : uint16Array({status}));
}

void addStatusDescriptions(CmpiInstance& instance, const Health& health) {
    instance.addProperty("StatusDescriptions",
                         health.detail ? stringArray({health.text, health.detail->text}) : stringArray({health.text}));
}

void addHealth(CmpiInstance& instance, const Health& health) {
    addHealthState(instance, health);
    addOperationalStatus(instance, health);
    addStatusDescriptions(instance, health);
}

// Adds the same three properties as addHealth, but with HealthState at the end, for instances
// whose property order has to be that way.
void addHealthStateLast(CmpiInstance& instance, const Health& health) {
    addOperationalStatus(instance, health);
    addStatusDescriptions(instance, health);
    addHealthState(instance, health);
}

}  // namespace TVQ
