#pragma once

#include <cstdint>

namespace TVQ {

/// CIM's value map of `OperationalStatus`.
enum class operationalStatus : std::uint16_t {
    Unknown = 0,
    Other = 1,
    Ok = 2,
    Degraded = 3,
    Stressed = 4,
    PredictiveFailure = 5,
    Error = 6,
    NonRecoverableError = 7,
    Starting = 8,
    Stopping = 9,
    Stopped = 10,
    InService = 11,
    NoContact = 12,
    LostCommunication = 13,
    Aborted = 14,
    Dormant = 15,
    SupportingEntityInError = 16,
    Completed = 17,
    PowerMode = 18,
};

/// CIM's value map of `HealthState`.
enum class HealthState : std::uint16_t {
    Unknown = 0,
    Ok = 5,
    Degraded = 10,
    MajorFailure = 20,
    CriticalFailure = 25,
    NonRecoverableError = 30,
};

/// A number outside the value map is `Unknown`.
operationalStatus opstatusFromUint16(std::uint16_t value);
const char* opstatusToString(operationalStatus status);
HealthState opstatusToHealthState(operationalStatus status);

/// The worse of the two. Everything is worse than `Ok`; nothing but an error is worse than `Degraded` and `Stopped`.
operationalStatus updateWorst(operationalStatus current, operationalStatus next);

}  // namespace TVQ
