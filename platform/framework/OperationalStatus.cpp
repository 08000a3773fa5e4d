/*
 * Keeps text, health and rank of each status in one table, where a row's position is its rank.
 * Every function goes through `infoOf`, so a status without a row is treated as `Unknown`
 * throughout.
 */
#include "platform/framework/OperationalStatus.h"

#include <algorithm>
#include <iterator>

namespace TVQ {
namespace {

struct StatusInfo {
    operationalStatus status;
    const char* text;
    HealthState health;
};

using enum operationalStatus;

/// From best to worst.
constexpr StatusInfo kStatuses[] = {
    {Ok, "OK", HealthState::Ok},
    {Completed, "Completed", HealthState::Ok},
    {PowerMode, "Power Mode", HealthState::Ok},
    {Dormant, "Dormant", HealthState::Ok},
    {Starting, "Starting", HealthState::Ok},
    {Stopping, "Stopping", HealthState::Ok},
    {InService, "In Service", HealthState::Ok},
    {Other, "Other", HealthState::Unknown},
    {Unknown, "Unknown", HealthState::Unknown},
    {NoContact, "No Contact", HealthState::Unknown},
    {LostCommunication, "Lost Communication", HealthState::Unknown},
    {Stressed, "Stressed", HealthState::Degraded},
    {PredictiveFailure, "Predictive Failure", HealthState::Degraded},
    {Aborted, "Aborted", HealthState::Degraded},
    {SupportingEntityInError, "Supporting Entity in Error", HealthState::Degraded},
    {Degraded, "Degraded", HealthState::Degraded},
    {Stopped, "Stopped", HealthState::Degraded},
    {Error, "Error", HealthState::MajorFailure},
    {NonRecoverableError, "Non-Recoverable Error", HealthState::NonRecoverableError},
};

// Never null, so callers dereference the result unchecked. The recursion ends after one step
// because `Unknown` has a row, which must stay.
const StatusInfo* infoOf(operationalStatus status) {
    const auto* found = std::ranges::find(kStatuses, status, &StatusInfo::status);
    return found != std::end(kStatuses) ? found : infoOf(Unknown);
}

}  // namespace

operationalStatus opstatusFromUint16(std::uint16_t value) {
    // The enum's fixed underlying type lets it hold any 16-bit number, so 99 converts without
    // harm, finds no row and comes back as `Unknown`.
    return infoOf(operationalStatus{value})->status;
}

const char* opstatusToString(operationalStatus status) {
    return infoOf(status)->text;
}

HealthState opstatusToHealthState(operationalStatus status) {
    return infoOf(status)->health;
}

operationalStatus updateWorst(operationalStatus current, operationalStatus next) {
    // Compares addresses within the one table, so the later row wins, not the higher number:
    // `Stressed` (4) and `Degraded` (3) give `Degraded`. Moving a row changes the result.
    return std::max(infoOf(current), infoOf(next))->status;
}

}  // namespace TVQ
