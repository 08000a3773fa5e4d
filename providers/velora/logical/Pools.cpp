/*
 * Sums drive capacities in bytes and builds the instance that both pool classes share. Total space
 * is taken from the last snapshot, so it stays in step with the other elements.
 */
#include "providers/velora/logical/Pools.h"

#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

std::uint64_t bytesOf(const VeloraPhysicalDisks& disks, Getter<std::uint64_t> VeloraPhysicalDisk::*getBlocks) {
    std::uint64_t bytes = 0;
    for (const auto& disk : disks) {
        // The block count makes this a 64-bit product: 4000000000 blocks of 512 bytes are
        // 2048000000000 bytes, far beyond 32 bits.
        bytes += (disk.*getBlocks)() * static_cast<std::uint32_t>(disk.getBlockSize());
    }
    return bytes;
}

}  // namespace

std::uint64_t totalSpaceOf(const VeloraPhysicalDisks& disks) {
    return bytesOf(disks, &VeloraPhysicalDisk::getTotalBlocks);
}

std::uint64_t remainingSpaceOf(const VeloraPhysicalDisks& disks) {
    return bytesOf(disks, &VeloraPhysicalDisk::getRemainingBlocks);
}

CmpiInstance Pool::poolInstance(std::string_view nameSuffix) const {
    const auto& data = snapshot();
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", concat(getControllerElementNamePrefix(data), nameSuffix));
    // Without a serial number the property is left out; the location id does not stand in for it
    // here.
    if (const auto& serial = data.getControllerSerialNumber()) {
        instance.addProperty("PoolID", *serial + arraySuffix(":"));
    }
    instance.addProperty("TotalManagedSpace", totalSpaceOf(getController().getLastAllPhysicalDisks()));
    // This one value is live: it does not wait for the next snapshot.
    instance.addProperty("RemainingManagedSpace", remainingSpaceOf(getController().getAllPhysicalDisks()));
    return instance;
}

}  // namespace TVQ
