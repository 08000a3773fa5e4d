// How two readings of a controller differ. `compare` sets a bit exactly when its item differs.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hardware/VeloraControllerData.h"
#include "platform/hardware/VeloraDisks.h"

namespace TVQ {

using ChangeMask = std::uint32_t;

// True when at least one bit is shared, so a `bit` made of several flags asks for any of them, and
// a `bit` of 0 gives false. For example, 0x104 has 0x100 but not 0x8.
constexpr bool maskHasBit(ChangeMask mask, ChangeMask bit) {
    return (mask & bit) != 0;
}

namespace ControllerDataChangeMask {
// A mask does not say which record it came from, and the four namespaces reuse the same values:
// 0x20 is the operational status here, but the box number of an enclosure and the configuration of
// a physical drive. Test a mask only with the constants of its own record type.
inline constexpr ChangeMask kUnexpected = 0x1;  // the serial number
inline constexpr ChangeMask kOperationalStatus = 0x20;
inline constexpr ChangeMask kFirmwareVersion = 0x40;
inline constexpr ChangeMask kManufacturer = 0x80;
inline constexpr ChangeMask kModel = 0x100;
inline constexpr ChangeMask kKvrSupport = 0x200;
inline constexpr ChangeMask kBatteryStatus = 0x400;
inline constexpr ChangeMask kCacheBoardPresent = 0x800;
inline constexpr ChangeMask kCacheHasBattery = 0x1000;
inline constexpr ChangeMask kCacheState = 0x2000;
inline constexpr ChangeMask kParityReadErrors = 0x4000;
inline constexpr ChangeMask kParityWriteErrors = 0x8000;
inline constexpr ChangeMask kRebuildPriority = 0x100000;
inline constexpr ChangeMask kExpandPriority = 0x200000;
inline constexpr ChangeMask kSasPorts = 0x400000;
inline constexpr ChangeMask kCacheStatus = 0x800000;
inline constexpr ChangeMask kScsiBuses = kCacheStatus;  // one bit for both: a change of either reports the two
inline constexpr ChangeMask kSelfTestStatus = 0x2000000;
inline constexpr ChangeMask kCspNvramStatus = 0x4000000;
}  // namespace ControllerDataChangeMask

namespace EnclosureChangeMask {
inline constexpr ChangeMask kFanStatus = 0x4;
inline constexpr ChangeMask kPowerSupplyStatus = 0x8;
inline constexpr ChangeMask kTempSensorStatus = 0x10;
inline constexpr ChangeMask kBoxNumber = 0x20;
inline constexpr ChangeMask kEnclosureBoxNumber = 0x80;
inline constexpr ChangeMask kPaths = 0x100;
}  // namespace EnclosureChangeMask

namespace PhysicalDiskChangeMask {
inline constexpr ChangeMask kBox = 0x2;
inline constexpr ChangeMask kBay = 0x4;
inline constexpr ChangeMask kStatus = 0x10;
inline constexpr ChangeMask kConfiguration = 0x20;
inline constexpr ChangeMask kHasMnpData = 0x40;
inline constexpr ChangeMask kRemainingBlocks = 0x80;
inline constexpr ChangeMask kActiveSpare = 0x100;
inline constexpr ChangeMask kPaths = 0x200;
inline constexpr ChangeMask kSsdWearStatus = 0x400;
}  // namespace PhysicalDiskChangeMask

namespace LogicalDiskChangeMask {
// A new item needs a free bit here and a row in the matching `compare`; a constant alone is not
// reported.
inline constexpr ChangeMask kTotalBlocks = 0x2;
inline constexpr ChangeMask kDriveLabel = 0x4;
inline constexpr ChangeMask kTolerance = 0x8;
inline constexpr ChangeMask kStatus = 0x10;
}  // namespace LogicalDiskChangeMask

// `last` and `current` should be two readings of one device, matched by identity beforehand. Two
// different devices would give a mask too, but a meaningless one.
ChangeMask compare(const VeloraControllerData& last, const VeloraControllerData& current);
ChangeMask compare(const VeloraEnclosure& last, const VeloraEnclosure& current);
ChangeMask compare(const VeloraPhysicalDisk& last, const VeloraPhysicalDisk& current);
ChangeMask compare(const VeloraLogicalDisk& last, const VeloraLogicalDisk& current);

/// The enclosures, physical drives or logical drives of `current` that `last` lacks, in their order.
template <class Record>
std::vector<const Record*> findNewVX(const RecordList<Record>& last, const RecordList<Record>& current) {
    // The pointers lead into the list passed in, so they hold only while that list lives
    // unchanged. Do not pass a temporary list and keep the result.
    std::vector<const Record*> found;
    for (const auto& record : current) {
        // Identity alone decides: a record whose other items changed is not new. With A and B in
        // `last` and B and C in `current`, this finds C, and `findRemovedVX` finds A.
        if (last.find(record.identity) == nullptr) {
            found.push_back(&record);
        }
    }
    return found;
}

/// Those of `last` that `current` lacks.
template <class Record>
std::vector<const Record*> findRemovedVX(const RecordList<Record>& last, const RecordList<Record>& current) {
    // With the roles swapped, the pointers lead into `last`. When that is the controller's
    // accepted snapshot, use them before `setLastDiskVectors` replaces it.
    return findNewVX(current, last);
}

}  // namespace TVQ
