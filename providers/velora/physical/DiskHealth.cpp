#include "providers/velora/physical/DiskHealth.h"

namespace TVQ {
namespace {

constexpr auto kOk = Health::ok("Physical Disk is operating properly");
constexpr auto kDegraded = Health::degraded("Physical Disk is degraded.");
constexpr Health kPredictedToFail = {HealthState::Degraded, operationalStatus::PredictiveFailure,
                                     "Physical Disk is predicted to fail."};
constexpr auto kFailed = Health::critical("Physical Disk has failed.");
constexpr auto kUnknown = Health::unknown("Physical Disk Unknown");

constexpr const char* kUnknownExtendedText = "Physical Disk has unknown extended status.";

constexpr StatusRow<DiskStatus> extended(DiskStatus status, const Health& health, std::string_view text) {
    return {status, health.with(status, text)};
}

constexpr StatusRow<DiskStatus> kStatusRows[] = {
    {DiskStatus::Ok, kOk},
    {DiskStatus::PredictiveFailure, kPredictedToFail},
    {DiskStatus::Failed, kFailed},
    // Clients get the same code for one failed path and for all.
    {DiskStatus::AllPathsFailed,
     kFailed.with(DiskStatus::OnePathFailed, "Physical Disk has had a failure on all of its paths.")},
    extended(DiskStatus::EraseQueued, kDegraded, "Physical Disk has secure erase queued."),
    extended(DiskStatus::Erasing, kDegraded, "Physical Disk has secure erase in progress."),
    extended(DiskStatus::EraseCompleted, kDegraded, "Physical Disk has completed secure erase."),
    extended(DiskStatus::OnePathFailed, kDegraded, "Physical Disk has had a failure on one of its paths."),
    extended(DiskStatus::UnknownExtended, kDegraded, kUnknownExtendedText),
    extended(DiskStatus::Rebuilding, kOk, "Physical Disk data is being rebuilt."),
};

}  // namespace

Health extentHealthOf(DiskStatus status) {
    const bool isExtended = status >= DiskStatus::EraseQueued;
    return lookUp(kStatusRows, status).value_or(isExtended ? kDegraded.with(status, kUnknownExtendedText) : kUnknown);
}

Health driveHealthOf(const VeloraPhysicalDisk& disk, bool authenticatesCarriers) {
    const auto status = disk.getStatus();
    if (status == DiskStatus::WornOut && disk.getSupportsGasGauge()) {
        return kPredictedToFail.with(status, "A Solid State wear out has occurred.");
    }
    if (status == DiskStatus::NotAuthenticated && authenticatesCarriers) {
        return Health::degraded("Physical Disk has Degraded.")
            .with(status, "The physical drive was not able to be authenticated and could not be validated.");
    }
    return lookUp(kStatusRows, status).value_or(kUnknown);
}

}  // namespace TVQ
