// What a logical drive's fault tolerance means in CIM's terms.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/hardware/VeloraCodes.h"

namespace TVQ {

struct Redundancy {
    std::uint16_t data;     // how many whole copies of the data there are
    std::uint16_t package;  // how many drives may fail
};

/// Nothing for a fault tolerance that is not known.
std::optional<Redundancy> redundancyOf(FaultTolerance tolerance);

/// Codes that are not known yet count too: every level after striping has some redundancy.
constexpr bool hasNoSinglePointOfFailure(FaultTolerance tolerance) {
    return tolerance > FaultTolerance::Raid0;
}

}  // namespace TVQ
