/*
 * Maps each known fault tolerance to its redundancy through a fixed table. A level without a row
 * gives an empty optional, and callers have to handle that before they read the figures.
 */
#include "providers/velora/logical/Redundancy.h"

#include "platform/util/Table.h"

namespace TVQ {
namespace {

// Raid6, for example, keeps one copy of the data and survives two failed drives. A new level needs
// a row here before its redundancy can be reported.
constexpr Row<FaultTolerance, Redundancy> kRedundancies[] = {
    {FaultTolerance::Raid0, {.data = 1, .package = 0}},        {FaultTolerance::Raid1, {.data = 2, .package = 1}},
    {FaultTolerance::Raid10, {.data = 2, .package = 1}},       {FaultTolerance::Raid4, {.data = 1, .package = 1}},
    {FaultTolerance::Raid5, {.data = 1, .package = 1}},        {FaultTolerance::Raid51, {.data = 2, .package = 1}},
    {FaultTolerance::Raid6, {.data = 1, .package = 2}},        {FaultTolerance::Raid50, {.data = 1, .package = 2}},
    {FaultTolerance::Raid60, {.data = 1, .package = 2}},       {FaultTolerance::Raid1Triple, {.data = 2, .package = 1}},
    {FaultTolerance::Raid10Triple, {.data = 2, .package = 1}},
};

}  // namespace

std::optional<Redundancy> redundancyOf(FaultTolerance tolerance) {
    return lookUp(kRedundancies, tolerance);
}

}  // namespace TVQ
