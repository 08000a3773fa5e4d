/*
 * Publishes the counters that a drive really keeps, and leaves out those marked as not counted.
 */
#include "providers/velora/physical/TVQ_VXMediaAccessStatData.h"

namespace TVQ {

CmpiObjectPath TVQ_VXMediaAccessStatData::getPath() const {
    // Clients know the first controller's drives without its number.
    const bool byBayAlone = !key().hasSerialNumber() && getControllerIndex() == 1;
    // A drive without a serial number gets boxAndBay on controller 1 but hostWide on controller 2.
    // A drive with one gets hostWide on both.
    return makePath({{"InstanceID", concat(kClassName, '-', byBayAlone ? key().boxAndBay() : key().hostWide())}});
}

CmpiInstance TVQ_VXMediaAccessStatData::getInstance() const {
    const auto& disk = findDisk(kDriveGone);
    auto instance = instanceWithKeys();
    instance.addProperty("SampleInterval", CmpiCpp::CmpiDateTime{.interval = true});
    instance.addProperty("ElementName", locationText(disk));
    const auto& counters = disk.getDiskStatistics().counters;
    // Names and values are matched by position, so kCounterNames must keep the order of the
    // counters and have a name for each. A counter of zero is still published unless zero is the
    // kNotCounted mark.
    for (std::size_t position = 0; position < counters.size(); ++position) {
        if (counters[position] != VeloraDiskStatistics::kNotCounted) {
            instance.addProperty(VeloraDiskStatistics::kCounterNames[position], counters[position]);
        }
    }
    return instance;
}

}  // namespace TVQ
