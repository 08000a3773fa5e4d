/*
 * Turns two readings of one record into a mask of the items that differ. Each `compare` is a table
 * that pairs a change bit with a getter, and `maskOf` walks that table and joins the bits. The
 * functions hold no state and do not check that both readings belong to the same device, so the
 * caller pairs them first.
 */
#include "platform/hardware/VeloraChanges.h"

namespace TVQ {
namespace {

// One row of a table. `Value` differs from row to row, so the rows are separate types and travel
// as a parameter pack, not as an array.
template <class Record, class Value>
struct Item {
    ChangeMask bit;
    Getter<Value> Record::*getter;
};
// Lets a row be written as `Item{bit, &Record::getter}`, with both types taken from the member
// pointer.
template <class Record, class Value>
Item(ChangeMask, Getter<Value> Record::*) -> Item<Record, Value>;

template <class Record, class... Values>
ChangeMask maskOf(const Record& last, const Record& current, Item<Record, Values>... items) {
    // Compares the stored getters themselves through the member pointers. An equal pair adds 0, a
    // differing one its bit: an enclosure whose fan status (0x4) and paths (0x100) both changed
    // gives 0x104. The fold has no starting value, so a table needs at least one row.
    return ((last.*items.getter == current.*items.getter ? 0 : items.bit) | ...);
}

}  // namespace

// clang-format off
ChangeMask compare(const VeloraControllerData& last, const VeloraControllerData& current) {
    using namespace ControllerDataChangeMask;
    using Data = VeloraControllerData;
    // Fields without a row, such as the temperatures and the driver version, set no bit. A mask of
    // 0 therefore does not prove that the two records are equal.
    return maskOf(last, current,
                  Item{kUnexpected, &Data::getControllerSerialNumber},
                  Item{kOperationalStatus, &Data::getControllerOperationalStatus},
                  Item{kFirmwareVersion, &Data::getFWVersion},
                  Item{kManufacturer, &Data::getManufacturer},
                  Item{kModel, &Data::getModel},
                  Item{kKvrSupport, &Data::getKVRSupportedType},
                  Item{kBatteryStatus, &Data::getBatteryStatus},
                  Item{kCacheBoardPresent, &Data::getCacheBoardPresent},
                  Item{kCacheHasBattery, &Data::getCacheHasBattery},
                  Item{kCacheState, &Data::getCacheState},
                  Item{kParityReadErrors, &Data::getCacheParityReadErrors},
                  Item{kParityWriteErrors, &Data::getCacheParityWriteErrors},
                  Item{kRebuildPriority, &Data::getRebuildPriority},
                  Item{kExpandPriority, &Data::getExpandPriority},
                  Item{kSasPorts, &Data::getNumberOfSASPorts},
                  Item{kCacheStatus, &Data::getCacheStatus},
                  Item{kScsiBuses, &Data::getNumberOfSCSIBuses},
                  Item{kSelfTestStatus, &Data::getEncryptionSelfTestStatus},
                  Item{kCspNvramStatus, &Data::getEncryptionCSPNvramStatus});
}

ChangeMask compare(const VeloraEnclosure& last, const VeloraEnclosure& current) {
    using namespace EnclosureChangeMask;
    // The two box numbers are separate getters with a bit each. `identityOf` builds an enclosure's
    // key from the second one alone.
    return maskOf(last, current,
                  Item{kFanStatus, &VeloraEnclosure::getFanStatus},
                  Item{kPowerSupplyStatus, &VeloraEnclosure::getPowerSupplyStatus},
                  Item{kTempSensorStatus, &VeloraEnclosure::getTempSensorStatus},
                  Item{kBoxNumber, &VeloraEnclosure::getBoxNumber},
                  Item{kEnclosureBoxNumber, &VeloraEnclosure::getEnclosureBoxNumber},
                  Item{kPaths, &VeloraEnclosure::getPaths});
}

ChangeMask compare(const VeloraPhysicalDisk& last, const VeloraPhysicalDisk& current) {
    using namespace PhysicalDiskChangeMask;
    // Model and serial number have no row. They form the key of a drive that has a serial number,
    // so another such drive in the same bay is a removed and a new record, while the same drive in
    // another bay is a change of `kBay`.
    return maskOf(last, current,
                  Item{kBox, &VeloraPhysicalDisk::getBox},
                  Item{kBay, &VeloraPhysicalDisk::getBay},
                  Item{kStatus, &VeloraPhysicalDisk::getStatus},
                  Item{kConfiguration, &VeloraPhysicalDisk::getConfiguration},
                  Item{kHasMnpData, &VeloraPhysicalDisk::hasMNPData},
                  Item{kRemainingBlocks, &VeloraPhysicalDisk::getRemainingBlocks},
                  Item{kActiveSpare, &VeloraPhysicalDisk::getIsActiveSpare},
                  Item{kPaths, &VeloraPhysicalDisk::getPaths},
                  Item{kSsdWearStatus, &VeloraPhysicalDisk::getSSDWearStatus});
}

ChangeMask compare(const VeloraLogicalDisk& last, const VeloraLogicalDisk& current) {
    using namespace LogicalDiskChangeMask;
    // The lists of member drives have no row here; a change in them shows in the controller's
    // third counter instead.
    return maskOf(last, current,
                  Item{kTotalBlocks, &VeloraLogicalDisk::getTotalBlocks},
                  Item{kDriveLabel, &VeloraLogicalDisk::getDriveLabel},
                  Item{kTolerance, &VeloraLogicalDisk::getTolerance},
                  Item{kStatus, &VeloraLogicalDisk::getStatus});
}
// clang-format on

}  // namespace TVQ
