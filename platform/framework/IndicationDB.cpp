#include "platform/framework/IndicationDB.h"

#include "platform/framework/AlertEvents.h"
#include "platform/util/Table.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

using enum PerceivedSeverity;

struct Texts {
    PerceivedSeverity severity;
    const char* summary;  // one that ends in "#" gets the alert's id
    const char* description;
    const char* action;
    AlertType type = AlertType::Device;
};

constexpr const char* kNoAction = "No action is needed.";

// clang-format off
constexpr Row<BaseServerEvent, Texts> kBaseServerRecords[] = {
    {BaseServerEvent::ProviderLoaded, {Information, "Server provider loaded",
        "The server's management provider has started to send alerts.", kNoAction, AlertType::Other}},
    {BaseServerEvent::ProviderUnloading, {Warning, "Server provider unloading",
        "The server's management provider is stopping, and sends no alert until it is loaded again.",
        "If the host is not shutting down, restart the object manager.", AlertType::Other}},
    {BaseServerEvent::BootCompleted, {Information, "Boot completed",
        "The operating system has finished starting.", kNoAction, AlertType::Other}},
    {BaseServerEvent::Heartbeat, {Information, "Server heartbeat #",
        "The server's management provider is running.", kNoAction, AlertType::Other}},
    {BaseServerEvent::TestInformation, {Information, "Informational test alert #",
        "This is a test of the alert path at informational severity.", kNoAction, AlertType::Other}},
    {BaseServerEvent::TestWarning, {Warning, "Warning test alert #",
        "This is a test of the alert path at warning severity.", kNoAction, AlertType::Other}},
    {BaseServerEvent::TestCritical, {Critical, "Critical test alert #",
        "This is a test of the alert path at critical severity.", kNoAction, AlertType::Other}},
    {BaseServerEvent::WatchdogReset, {Major, "Server restarted by its watchdog",
        "The server is running again after it stopped responding and was reset.",
        "Look in the hypervisor's and the management processor's logs for the cause."}},
    {BaseServerEvent::ThermalShutdown, {Major, "Server restarted after overheating",
        "The server is running again after it shut down because it was too hot.",
        "Check the fans, the air flow and the room's cooling.", AlertType::Environmental}},
    {BaseServerEvent::PostError, {Minor, "Power-on self-test error",
        "The server reported errors while it was starting.",
        "Look up the error codes that this alert carries, and repair the parts that they name."}},
    {BaseServerEvent::FanShutdown, {Major, "Server restarted after a fan failure",
        "The server is running again after it shut down because a fan failed.", "Replace the failed fan."}},
    {BaseServerEvent::PowerLoss, {Major, "Server restarted after a power loss",
        "The server is running again after it lost power.",
        "Check the power supplies and their feeds.", AlertType::Environmental}},
};

constexpr Row<VeloraCntlrEvent, Texts> kCntlrRecords[] = {
    {VeloraCntlrEvent::Ok, {Information, "Controller OK",
        "The array controller is operating properly.", kNoAction}},
    {VeloraCntlrEvent::Failed, {Critical, "Controller failed",
        "The array controller has failed; its logical drives may be out of reach.",
        "Restart the server. If the controller fails again, replace it."}},
};

constexpr Row<VeloraControllerEvent, Texts> kControllerRecords[] = {
    {VeloraControllerEvent::BatteryOk, {Information, "Cache battery OK",
        "The battery of the controller's cache is charged.", kNoAction}},
    {VeloraControllerEvent::BatteryNotFullyCharged, {Warning, "Cache battery not fully charged",
        "The battery of the controller's cache is charging; writes may be slower until it is full.",
        "Let it charge. If it is not full within a day, replace it."}},
    {VeloraControllerEvent::BatteryFailed, {Major, "Cache battery failed",
        "The battery of the controller's cache has failed, so a power loss would lose cached writes.",
        "Replace the battery."}},
    {VeloraControllerEvent::CacheOk, {Information, "Cache OK",
        "The controller's cache is operating properly.", kNoAction}},
    {VeloraControllerEvent::CacheTemporarilyDisabled, {Warning, "Cache temporarily disabled",
        "The controller has disabled its cache for now, and is slower.",
        "Check the controller's cache state and battery. The cache returns when the cause has passed."}},
    {VeloraControllerEvent::CachePermanentlyDisabled, {Major, "Cache permanently disabled",
        "The controller has disabled its cache for good, and is slower.",
        "Check the controller's cache state, then replace the cache module or its battery."}},
    {VeloraControllerEvent::CacheFailed, {Critical, "Cache failed",
        "The controller's cache has failed; cached writes may have been lost.",
        "Replace the cache module and check the data on the logical drives."}},
    {VeloraControllerEvent::SelfTestFailed, {Critical, "Encryption self-test failed",
        "The controller failed its encryption self-test; encrypted logical drives may be out of reach.",
        "Restart the server. If the test fails again, replace the controller."}},
    {VeloraControllerEvent::CspNvramOk, {Information, "Encryption key memory OK",
        "The memory that holds the controller's critical security parameters is operating properly.", kNoAction}},
    {VeloraControllerEvent::CspNvramFailed, {Critical, "Encryption key memory failed",
        "The memory that holds the controller's critical security parameters has failed.",
        "Replace the controller and restore its encryption keys."}},
    {VeloraControllerEvent::Heartbeat, {Information, "Storage heartbeat #",
        "The storage provider is running.", kNoAction, AlertType::Other}},
};

constexpr Row<VeloraDiskDriveEvent, Texts> kDiskDriveRecords[] = {
    {VeloraDiskDriveEvent::Ok, {Information, "Drive OK",
        "The physical drive is operating properly.", kNoAction}},
    {VeloraDiskDriveEvent::Failed, {Critical, "Drive failed",
        "The physical drive has failed, or no path reaches it.",
        "Check the drive's seating and cables. If it stays failed, replace it."}},
    {VeloraDiskDriveEvent::Rebuilding, {Information, "Drive rebuilding",
        "The data of the physical drive is being rebuilt.",
        "Remove no drive of the array until the rebuild has finished."}},
    {VeloraDiskDriveEvent::PredictiveFailure, {Major, "Drive predicted to fail",
        "The physical drive still works, but is expected to fail.",
        "Make sure that its logical drives are redundant or backed up, then replace the drive."}},
    {VeloraDiskDriveEvent::Degraded, {Minor, "Drive degraded",
        "The physical drive is degraded; its operational status tells how.",
        "Read the drive's status descriptions. Check its cables, or replace it if it is worn out."}},
    {VeloraDiskDriveEvent::WornOut, {Major, "SSD worn out",
        "The solid-state drive has reached the limit of its write endurance.", "Replace the drive now."}},
    {VeloraDiskDriveEvent::NotAuthenticated, {Minor, "Drive not authenticated",
        "The physical drive could not be authenticated, so the controller does not drive its lamps.",
        "Reseat the drive. If that does not help, replace it with a supported one."}},
    {VeloraDiskDriveEvent::WearOk, {Information, "SSD wear OK",
        "The wear of the solid-state drive is within its limits.", kNoAction}},
    {VeloraDiskDriveEvent::TwoPercentLeft, {Major, "SSD has 2 percent of its life left",
        "The solid-state drive has at most 2 percent of its write endurance left.",
        "Replace the drive as soon as possible."}},
    {VeloraDiskDriveEvent::FivePercentLeft, {Minor, "SSD has 5 percent of its life left",
        "The solid-state drive has at most 5 percent of its write endurance left.",
        "Replace the drive at the next opportunity."}},
    {VeloraDiskDriveEvent::FiftySixDaysLeft, {Warning, "SSD has 56 days of its life left",
        "Under its present load, the solid-state drive will wear out within 56 days.",
        "Order a replacement, or lighten the drive's write load."}},
    {VeloraDiskDriveEvent::WearUnknown, {Information, "SSD wear unknown",
        "The wear of the solid-state drive is not known.",
        "If the drive has been in use for long, update its firmware."}},
    {VeloraDiskDriveEvent::Erasing, {Information, "Drive erasing",
        "The physical drive is being erased.", "Leave the drive in place until the erase has finished."}},
    {VeloraDiskDriveEvent::EraseCompleted, {Information, "Drive erased",
        "The physical drive has been erased.", "Remove the drive, or enable it for use again."}},
};

constexpr Row<VeloraStorageVolumeEvent, Texts> kStorageVolumeRecords[] = {
    {VeloraStorageVolumeEvent::Ok, {Information, "Logical drive OK",
        "The logical drive is operating properly.", kNoAction}},
    {VeloraStorageVolumeEvent::Failed, {Critical, "Logical drive failed",
        "The logical drive has failed, and its data is out of reach.",
        "Check the cables and replace the failed drives, then restore the data from a backup."}},
    {VeloraStorageVolumeEvent::Degraded, {Major, "Logical drive degraded",
        "The logical drive is degraded and may not survive another failure; its operational status tells why.",
        "Replace any failed drive, and let the rebuild finish."}},
    {VeloraStorageVolumeEvent::MultipathDegraded, {Minor, "Logical drive lost a path",
        "A redundant path to the drives of the logical drive has failed.",
        "Check the cables and the enclosure's modules."}},
    {VeloraStorageVolumeEvent::Expanding, {Information, "Logical drive expanding",
        "The logical drive is being expanded, and is slower meanwhile.",
        "Remove no drive of the array until the expansion has finished."}},
    {VeloraStorageVolumeEvent::NotAvailable, {Major, "Logical drive not available",
        "The logical drive cannot be used yet.",
        "Let the controller's running operations finish. If it stays so, check its drives."}},
    {VeloraStorageVolumeEvent::QueuedForExpansion, {Information, "Logical drive queued for expansion",
        "The logical drive is waiting to be expanded.", kNoAction}},
    {VeloraStorageVolumeEvent::EncryptionKeyMissing, {Critical, "Encryption key missing",
        "The logical drive is encrypted, and the controller lacks its key.",
        "Give the controller the key, or restore its link to the key manager."}},
    {VeloraStorageVolumeEvent::Encrypting, {Information, "Logical drive encrypting",
        "The data of the logical drive is being encrypted, and is slower to reach meanwhile.", kNoAction}},
    {VeloraStorageVolumeEvent::EncryptedOnPlainController, {Critical,
        "Encrypted logical drive on a controller without encryption",
        "The logical drive is encrypted, and its controller is not set up for encryption.",
        "Enable encryption on the controller, or move the drives back to their former one."}},
    {VeloraStorageVolumeEvent::RapidParityInitRunning, {Information, "Parity initialization in progress",
        "The parity of the logical drive is being initialized.",
        "Wait for it to finish before using the logical drive."}},
    {VeloraStorageVolumeEvent::RapidParityInitPending, {Information, "Parity initialization pending",
        "The parity of the logical drive is waiting to be initialized.",
        "Wait for it to finish before using the logical drive."}},
    {VeloraStorageVolumeEvent::Rekeying, {Information, "Logical drive rekeying",
        "The data of the logical drive is being encrypted with a new key.", kNoAction}},
};

constexpr Row<VeloraEnclosureEvent, Texts> kEnclosureRecords[] = {
    {VeloraEnclosureEvent::PowerNotRedundant, {Minor, "Enclosure power not redundant",
        "The enclosure would not survive the loss of another power supply.",
        "Check that every power supply is fitted and fed."}},
    {VeloraEnclosureEvent::PowerOk, {Information, "Enclosure power OK",
        "The enclosure's power supplies are operating properly.", kNoAction}},
    {VeloraEnclosureEvent::PowerFailed, {Major, "Enclosure power supply failed",
        "A power supply of the enclosure has failed.", "Check its feed. If it has power, replace it."}},
    {VeloraEnclosureEvent::FanOk, {Information, "Enclosure fans OK",
        "The enclosure's fans are operating properly.", kNoAction}},
    {VeloraEnclosureEvent::FanDegraded, {Minor, "Enclosure fan degraded",
        "The enclosure's cooling is degraded.", "Replace the faulty fan."}},
    {VeloraEnclosureEvent::FanFailed, {Critical, "Enclosure fan failed",
        "The enclosure's cooling has failed, and its drives may overheat.", "Replace the failed fan now."}},
};

constexpr Row<VeloraEnclosureTempEvent, Texts> kEnclosureTempRecords[] = {
    {VeloraEnclosureTempEvent::Ok, {Information, "Enclosure temperature OK",
        "The enclosure's temperature is within its limits.", kNoAction, AlertType::Environmental}},
    {VeloraEnclosureTempEvent::Warning, {Major, "Enclosure temperature high",
        "The enclosure is warmer than it should be.",
        "Check the fans, the air flow and the room's cooling.", AlertType::Environmental}},
    {VeloraEnclosureTempEvent::Critical, {Critical, "Enclosure temperature critical",
        "The enclosure is too hot, and may shut down.",
        "Restore the cooling now, or shut the enclosure down.", AlertType::Environmental}},
};
// clang-format on

template <const auto& Records, EventCategory Category>
std::optional<IndDBRec> find(int eventId) {
    const auto texts = lookUp(Records, static_cast<decltype(Records[0].key)>(eventId));
    if (!texts) {
        return std::nullopt;
    }
    return IndDBRec{
        .providerName = Category == EventCategory::Server ? "TVQBaseServer" : "TVQVelora",
        .eventID = concat(eventId),
        .alertInitValue = texts->severity,
        .description = texts->description,
        .summary = texts->summary,
        .eventCategory = Category,
        .alertType = texts->type,
        .probableCause = ProbableCause::Other,
        .probableCauseDescription = texts->description,
        .recommendedActions = texts->action,
    };
}

constexpr Row<std::string_view, std::optional<IndDBRec> (*)(int)> kClasses[] = {
    {kBaseServerIndicationClassName, find<kBaseServerRecords, EventCategory::Server>},
    {kCntlrIndicationClassName, find<kCntlrRecords, EventCategory::Controller>},
    {kControllerIndicationClassName, find<kControllerRecords, EventCategory::Controller>},
    {kDiskDriveIndicationClassName, find<kDiskDriveRecords, EventCategory::Drive>},
    {kStorageVolumeIndicationClassName, find<kStorageVolumeRecords, EventCategory::Volume>},
    {kEnclosureIndicationClassName, find<kEnclosureRecords, EventCategory::Enclosure>},
    {kEnclosureTempIndicationClassName, find<kEnclosureTempRecords, EventCategory::Enclosure>},
};

}  // namespace

IndicationDB::IndicationDB(std::string_view className) : _find(lookUp(kClasses, className).value_or(nullptr)) {}

std::optional<IndDBRec> IndicationDB::getRecord(int eventId) const {
    return _find != nullptr ? _find(eventId) : std::nullopt;
}

}  // namespace TVQ
