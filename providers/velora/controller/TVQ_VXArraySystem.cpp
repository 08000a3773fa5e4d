/*
 * Presents a controller and what is attached to it as one system with a single health.
 * manageDynamic turns each element's status into a finding, keeps the worst and stores it;
 * getInstance and getStatus just report that stored result. The roll-up reads the controller's
 * last accepted records, so these must be renewed before a pass for it to see a change.
 */
#include "providers/velora/controller/TVQ_VXArraySystem.h"

#include "providers/common/Properties.h"
#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

// Also the health that the system starts with, before any roll-up.
constexpr Health kArrayOk = Health::ok("Array is operating properly");
constexpr Health kArrayUnknown = Health::unknown("Array status is Unknown");

// What each element's status means for the array.

Health findingOf(const VeloraControllerData& data) {
    constexpr StatusRow<ControllerOperationalStatus> kRows[] = {
        {ControllerOperationalStatus::Ok, kArrayOk},
        {ControllerOperationalStatus::Unknown, kArrayOk},  // only a status that cannot be read is unknown here
        {ControllerOperationalStatus::Degraded, Health::degraded("Controller Non-Failure Problem")},
    };
    // A status that was read but has no row, Failed among them, counts as a controller failure.
    // One that could not be read gives an unknown array instead.
    const auto status = data.getControllerOperationalStatus();
    return status ? lookUp(kRows, status).value_or(Health::failed("Controller Failure")) : kArrayUnknown;
}

Health findingOf(const VeloraLogicalDisk& volume) {
    constexpr StatusRow<VolumeStatus> kRows[] = {
        {VolumeStatus::Ok, kArrayOk},
        {VolumeStatus::Failed, Health::failed("Logical Drive Failure")},
    };
    // Tested before the lookup, whose fallback would report these codes as degraded.
    if (volume.getStatus() < VolumeStatus::Ok) {
        return kArrayUnknown;
    }
    return lookUp(kRows, volume.getStatus()).value_or(Health::degraded("Logical Drive Non-Failure Problem"));
}

// No status is unknown here: whatever is neither Ok nor Failed degrades the array.
Health findingOf(const VeloraEnclosure& enclosure) {
    constexpr StatusRow<EnclosureStatus> kRows[] = {
        {EnclosureStatus::Ok, kArrayOk},
        {EnclosureStatus::Failed, Health::failed("Storage Enclosure Failure")},
    };
    return lookUp(kRows, enclosure.getOverallStatus())
        .value_or(Health::degraded("Storage Enclosure Non-Failure Problem"));
}

// Even a failed drive just degrades the array. A rebuilding drive counts as sound.
Health findingOf(const VeloraPhysicalDisk& disk) {
    const bool sound = disk.getStatus() == DiskStatus::Ok || disk.getStatus() == DiskStatus::Rebuilding;
    return sound ? kArrayOk : Health::degraded("Physical Drive Non-Failure Problem");
}

/// The worst finding: of several failures the last, of several lesser ones the first.
Health rollUp(const VeloraController& controller) {
    auto worst = findingOf(controller.getLastVXData());
    const auto consider = [&worst](const auto& records) {
        for (const auto& record : records) {
            const auto finding = findingOf(record);
            // A failure replaces whatever came before; a lesser finding does so only if it makes
            // the status worse. With volumes 2 and 5 failed, volume 5's finding replaces that of
            // volume 2, and a degraded drive found later changes nothing.
            if (finding.status == operationalStatus::Error ||
                updateWorst(worst.status, finding.status) != worst.status) {
                worst = finding;
            }
        }
    };
    // The order decides which text survives. A degraded volume hides a degraded drive, but a
    // failed enclosure replaces a failed volume.
    consider(controller.getLastLogicalDisks());
    consider(controller.getLastAllEnclosures());
    consider(controller.getLastAllPhysicalDisks());
    return worst;
}

}  // namespace

TVQ_VXArraySystem::TVQ_VXArraySystem(const Logger& logger, VeloraController& controller)
    : ControllerElement(logger, kClassName, controller), _health(kArrayOk) {}

CmpiObjectPath TVQ_VXArraySystem::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Name", systemName()}});
}

// Health is the result of the last pass and is not computed here, whereas the element name comes
// from the snapshot.
CmpiInstance TVQ_VXArraySystem::getInstance() const {
    CmpiInstance instance(getPath());
    instance.addKeyProperties({"CreationClassName"});
    instance.addProperty("ElementName", getControllerElementNamePrefix(snapshot()));
    instance.addKeyProperties({"Name"});
    addVendorSpecificName(instance, systemName());
    addHealth(instance, _health);
    addEnabledStates(instance);
    instance.addProperty("Dedicated", uint16Array({3, 15}));  // storage, block server
    return instance;
}

// The lamps of all the controller's physical drives are addressed, and a false result makes the
// call fail.
MethodResult TVQ_VXArraySystem::invokeMethod(const CmpiName& method, const CmpiArgs& in) const {
    return handleIdentify(_logger, method, in, [this](std::uint32_t duration) {
        return getController().identifyAllPhysicalDisks(duration);
    });
}

// Compares just the status, so a new cause with the same status is stored without a log line. As
// the start value is OK, a first pass that finds a problem logs a change.
void TVQ_VXArraySystem::manageDynamic(bool indicationsEnabled) {
    logStatusPass(_logger, indicationsEnabled);
    const auto health = rollUp(getController());
    if (health.status != _health.status) {
        _logger.info("Array System status changed. Old: %d New %d", static_cast<int>(_health.status),
                     static_cast<int>(health.status));
        if (indicationsEnabled) {
            // The array has no alert of its own: the element that changed has raised one.
            _logger.info("Send Array System Status changed indication");
        }
    }
    _health = health;  // the cause can change while the status stays
}

}  // namespace TVQ
