/*
 * Fills in the associations whose properties go beyond their two ends. The space figures come from
 * the controller's last snapshot, reached through the first end.
 */
#include "providers/velora/logical/Associations.h"

namespace TVQ {

CmpiInstance TVQ_VXSCSIProtocolControllerStorageVolume::getInstance() const {
    auto instance = instanceWithKeys();
    instance.addProperty("DeviceAccess", std::uint16_t{2});  // read and write
    instance.addProperty("DeviceNumber", concat(static_cast<std::uint32_t>(_logicalVolumeNumber)));
    return instance;
}

void addCurrentAndDefault(CmpiInstance& instance) {
    constexpr std::uint16_t kYes = 1;
    instance.addProperty("IsCurrent", kYes);
    instance.addProperty("IsDefault", kYes);
}

CmpiInstance TVQ_VXPrimordialPoolStoragePool::getInstance() const {
    const auto& disks = _first.getController().getLastAllPhysicalDisks();
    auto instance = instanceWithKeys();
    // Both sums run over the same list, so they describe the same moment. The subtraction is
    // unsigned: it relies on no more space remaining than there is in total.
    instance.addProperty("SpaceConsumed", totalSpaceOf(disks) - remainingSpaceOf(disks));
    return instance;
}

CmpiInstance TVQ_VXStoragePoolStorageVolume::getInstance() const {
    auto instance = instanceWithKeys();
    instance.addProperty("SpaceConsumed", _first.getController().getLastConsumedPhysicalBytes());
    return instance;
}

}  // namespace TVQ
