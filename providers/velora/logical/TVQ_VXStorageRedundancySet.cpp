/*
 * Keeps a redundancy status that `manageDynamic` updates from the snapshot and `getInstance`
 * merely reports. Until the first status pass, an instance therefore shows the set as fully
 * redundant.
 */
#include "providers/velora/logical/TVQ_VXStorageRedundancySet.h"

#include "providers/velora/logical/StatusLog.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kNoLoadBalancing = 2;
constexpr std::uint16_t kLimitedSparing = 5;

}  // namespace

CmpiObjectPath TVQ_VXStorageRedundancySet::getPath() const {
    return makeSerialNumberPath();
}

CmpiInstance TVQ_VXStorageRedundancySet::getInstance() const {
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", "Storage Redundancy Set");
    instance.addProperty("RedundancyStatus", _redundancyStatus);
    instance.addProperty("LoadBalanceAlgorithm", kNoLoadBalancing);
    instance.addProperty("MinNumberNeeded", std::uint32_t{0});
    instance.addProperty("MaxNumberSupported", std::uint32_t{0});
    instance.addProperty("TypeOfSet", uint16Array({kLimitedSparing}));
    return instance;
}

void TVQ_VXStorageRedundancySet::manageDynamic(bool indicationsEnabled) {
    const StatusLog log(_logger, indicationsEnabled);
    const auto* volume = findRecord();
    // A volume that is no longer in the snapshot counts as having no spare, so its set turns to
    // lost.
    const bool spareAvailable = volume != nullptr && volume->getAtLeastOneSpareAvailable();
    const auto status = spareAvailable ? RedundancyStatus::FullyRedundant : RedundancyStatus::RedundancyLost;
    // Logs transitions only. As the status starts at 2, a set that has no spare on its first pass
    // logs "Old: 2 New: 4" once, then stays quiet until a spare is available.
    if (status != _redundancyStatus) {
        log.changed("Redundancy State", _redundancyStatus, status);
        _redundancyStatus = status;
    }
}

}  // namespace TVQ
