/*
 * Publishes a logical drive as a CIM instance and lights its drives on request. getInstance()
 * fetches the record from the last snapshot once and hands it to the add functions, which fill in
 * one group of properties each and leave out some values that don't apply. invokeMethod() looks
 * the record up again and works on the physical disks of that moment, so the two may see different
 * disks.
 */
#include "providers/velora/logical/TVQ_VXStorageVolume.h"

#include "platform/hardware/VeloraTexts.h"
#include "platform/hardware/VolumeCondition.h"
#include "providers/common/Health.h"
#include "providers/common/Properties.h"
#include "providers/velora/logical/Redundancy.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kNaa6NameFormat = 2;

/// The statuses in which the volume's data is being, or is about to be, rebuilt.
constexpr bool isRebuilding(VolumeStatus status) {
    return status == VolumeStatus::InterimRecovery || status == VolumeStatus::ReadyForRebuild ||
           status == VolumeStatus::Rebuilding;
}

constexpr StatusRow<VolumeCondition> kStatusRows[] = {
    {VolumeCondition::Ok, Health::ok("Logical Disk is operating properly")},
    {VolumeCondition::Degraded, Health::degraded("Logical Disk is degraded")},
    {VolumeCondition::Failed, Health::critical("Logical Disk has failed.")},
};

void addSize(CmpiInstance& instance, const VeloraLogicalDisk& volume) {
    instance.addProperty("ConsumableBlocks", std::uint64_t{0});
    // Going through 32 unsigned bits first keeps a negative value from being sign-extended to 64
    // bits, so the size published is at most 4294967295.
    instance.addProperty("BlockSize", std::uint64_t{static_cast<std::uint32_t>(volume.getBlockSize())});
    instance.addProperty("DeltaReservation", std::uint8_t{0});
    instance.addProperty("NumberOfBlocks", volume.getTotalBlocks());
}

void addFaultTolerance(CmpiInstance& instance, const VeloraLogicalDisk& volume) {
    const auto tolerance = volume.getTolerance();
    // Volume number 0 is shown as "Logical Volume 1". Widening to 64 bits before adding keeps the
    // largest 32-bit number from overflowing.
    const auto number = std::int64_t{volume.getLogicalVolumeNumber()} + 1;
    instance.addProperty("IsBasedOnUnderlyingRedundancy", false);
    instance.addProperty("FaultTolerance", tolerance);
    instance.addProperty("ElementName", concat("Logical Volume ", number, " (", toleranceToStr(tolerance), ')'));
    instance.addProperty("NoSinglePointOfFailure", hasNoSinglePointOfFailure(tolerance));
    // A tolerance for which redundancyOf() has no answer leaves both properties out, so clients
    // see no made-up count.
    if (const auto redundancy = redundancyOf(tolerance)) {
        instance.addProperty("DataRedundancy", redundancy->data);
        instance.addProperty("PackageRedundancy", redundancy->package);
    }
}

void addStatus(CmpiInstance& instance, VolumeStatus status) {
    const auto health = healthOf(conditionOf(status), kStatusRows, "Logical Disk Unknown");
    // An extended status adds its own code and text to the health of its condition; without it
    // clients would see just the coarser condition.
    if (isExtendedStatus(status)) {
        addHealthStateLast(instance,
                           health.with(status, concat("Logical Disk Extended Status: ", statusToStr(status))));
    } else {
        addHealthStateLast(instance, health);
    }
    addEnabledStates(instance);
    addExtentStatus(instance, isRebuilding(status));
}

void addProgress(CmpiInstance& instance, const VeloraLogicalDisk& volume) {
    instance.addProperty("RapidParityPercentComplete", volume.getRapidParityPercentComplete());
    // Zero and negative values leave the property out. The test also means that the cast to an
    // unsigned type can't turn a negative value into a large one.
    if (const int percent = volume.getPercentComplete(); percent > 0) {
        instance.addProperty("PercentComplete", static_cast<std::uint16_t>(percent));
    }
}

void addCacheRole(CmpiInstance& instance, const VeloraLogicalDisk& volume) {
    const auto type = volume.getLogicalVolumeType();
    instance.addProperty("LogicalVolumeType", type);
    if (type == VolumeType::Cache || type == VolumeType::Cached) {
        instance.addProperty("RelatedLUN", volume.getRelatedLUN());
        instance.addProperty("CacheVolumeCacheState", volume.getCacheVolumeCacheState());
    }
}

}  // namespace

CmpiObjectPath TVQ_VXStorageVolume::getPath() const {
    // The path uses the stored serial number, not the record, so building it involves no call to
    // record(), which fails when the volume has gone.
    return makeStorageVolumePath(snapshot(), getControllerIndex(), getSerialNumber());
}

CmpiInstance TVQ_VXStorageVolume::getInstance() const {
    const auto& volume = record();
    CmpiInstance instance(getPath());
    instance.addProperty("Accelerator", _acceleratorStatus);
    instance.addKeyProperties();
    instance.addProperty("Name", volume.getSerialNumber());
    instance.addProperty("NameFormat", kNaa6NameFormat);
    addSize(instance, volume);
    addFaultTolerance(instance, volume);
    addStatus(instance, volume.getStatus());
    instance.addProperty("OSName", unlessEmpty(volume.getOSName()));
    instance.addProperty("StripeSize", static_cast<std::uint32_t>(volume.getStripeSize()));
    instance.addProperty("Deleteable", volume.getDeleteable());
    instance.addProperty("EncryptionStatus", volume.getEncryptionStatus());
    addProgress(instance, volume);
    addCacheRole(instance, volume);
    instance.addProperty("SSDBeaconPathStatus", volume.getSSDBeaconPathStatus());

    // The test spares the search through the disks when the line would not be logged.
    if (Logger::infoEnabled()) {
        const auto& controller = getController();
        _logger.info("logical volume instance %zu last physicals %zu",
                     controller.getLastLogicalDisks().positionOf(volume),
                     volume.logicalToAllPhysicals(controller.getLastAllPhysicalDisks()).size());
    }
    return instance;
}

MethodResult TVQ_VXStorageVolume::invokeMethod(const CmpiName& method, const CmpiArgs& in) const {
    return handleIdentify(_logger, method, in, [this](std::uint32_t duration) {
        const auto* volume = findRecord();
        // findRecord() is used here, not record(), so a volume that has gone makes the action
        // return false where getInstance() would fail.
        if (volume == nullptr) {
            return false;
        }
        const auto disks = getController().getAllPhysicalDisks();
        return getController().identifyPhysicalDisks(volume->logicalToAllPhysicals(disks), duration);
    });
}

}  // namespace TVQ
