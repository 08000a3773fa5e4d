// What the PCI inventory tells of an adapter: where it sits, and into how many functions it is split.
#include <algorithm>

#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"
#include "platform/hardware/HostDescription.h"
#include "platform/hardware/TVQPhysloc.h"
#include "platform/util/Table.h"

namespace {

using Type = physloc_t::Type;

/// The bytes of a location.
enum Position { kType = 0, kSlot = 2, kRootPort = 3, kRootComplex = 4, kBlade = 5, kUnused = 6, kEnclosure = 7 };

// It is combined with the type by a bitwise or, so type 3 is stored as 0x83.
constexpr int kTypeMark = 0x80;  // the high half of the type's byte
// The starting point for both ways of locating an adapter: slot 0, and 0xff in each later byte.
// Whatever cannot be found out is therefore reported as embedded.
constexpr physloc_t kEmbedded{{kTypeMark | static_cast<int>(Type::Embedded), 0xff, 0, 0xff, 0xff, 0xff, 0xff, 0xff}};

/// On a blade, the root port tells the type of a slot.
constexpr TVQ::Row<int, Type> kTypeByRootPort[] = {{3, Type{3}}, {5, Type{4}}, {7, Type{4}}};

constexpr unsigned kBroadcomVendorId = 0x14e4;
constexpr unsigned kPrism10DeviceId = 0x1650;
constexpr int kPrism10Ports = 2;  // unpartitioned, it has a function for each

void store(physloc_t& location, Position position, int value) {
    // Only the low eight bits survive: -1 is stored as 0xff, and 256 would turn into 0.
    location.bytes[position] = static_cast<std::uint8_t>(value);
}

void storeType(physloc_t& location, Type type) {
    store(location, kType, kTypeMark | static_cast<int>(type));
}

physloc_t locateInServer(const PCIMRI& inventory, const pcidev_t& dev, const Logger& logger) {
    auto location = kEmbedded;
    int slot = 0;
    if (inventory.getPCIDeviceSlotNum(dev.bus, dev.device, dev.function, slot) != 0) {
        // A failed lookup is logged and no more; the caller gets the embedded location and cannot
        // tell the difference.
        logger.info("get_dev_loc: PCIMRI getPCIDeviceSlotNum FAILED!");
    } else {
        logger.info(" slot returned is %d", slot);
        // A slot of 0 or less means that the adapter sits in no slot, so it stays embedded. With
        // slot 5, byte 2 becomes 5 and the type changes with it.
        if (slot > 0) {
            store(location, kSlot, slot);
            storeType(location, Type::PciSlot);
        }
    }
    logger.info("get_dev_loc: Final slot is %u", location.slot());
    return location;
}

physloc_t locateOnBlade(const PCIMRI& inventory, const pcidev_t& dev, const Logger& logger) {
    auto location = kEmbedded;
    TVQ::BladeSlot place;
    if (inventory.getPCIDeviceSlotInfoforSW(dev.bus, dev.device, dev.function, place.enclosure, place.blade,
                                            place.rootComplex, place.rootPort, place.slot) != 0) {
        logger.info("get_dev_loc: PCIMRI getPCIDeviceSlotInfoforSW FAILED!");
        // Returned before any field of `place` is used, since a failed query may not have filled
        // them.
        return location;
    }
    logger.info(" enclosureNum returned is %d", place.enclosure);
    logger.info(" bladeNum returned is %d", place.blade);
    logger.info(" rootComplexNum returned is %d", place.rootComplex);
    logger.info(" rootPortNum returned is %d", place.rootPort);
    logger.info(" slot returned is %d", place.slot);
    // Without a slot, the other numbers are dropped as well, even though the query delivered them.
    if (place.slot > 0) {
        // Root port 5 gives type 4, stored as 0x84. A port outside the table, such as 1, keeps the
        // embedded type, yet its slot and the numbers below are still stored.
        storeType(location, TVQ::lookUp(kTypeByRootPort, place.rootPort).value_or(Type::Embedded));
        store(location, kSlot, place.slot);
        store(location, kRootPort, place.rootPort);
        store(location, kRootComplex, place.rootComplex);
        store(location, kBlade, place.blade);
        // The embedded default has 0xff in this byte, so a location in a slot has to clear it.
        store(location, kUnused, 0);
        store(location, kEnclosure, place.enclosure);
    }
    return location;
}

bool isFunctionOf(const PCIDevice& function, const pcidev_t& adapter) {
    // The function number is left out on purpose: 04:00.0 and 04:00.1 are two functions of one
    // adapter and both have to match.
    return function.address.bus == adapter.bus && function.address.device == adapter.device;
}

}  // namespace

physloc_t EthernetMRI::get_dev_loc(const pcidev_t& dev) {
    const TVQ::HardwareMoment moment;
    logger.info("get_dev_loc: bus %d dev %d func %d", dev.bus, dev.device, dev.function);
    // The kind of host decides which query is made. On a blade, the slot number alone is not
    // enough, so enclosure, blade and root port go into the location too.
    return TVQ::TVQPhysloc::isStormwing() ? locateOnBlade(*pcimri, dev, logger) : locateInServer(*pcimri, dev, logger);
}

int EthernetMRI::_getBrcmPartitionInfo(unsigned deviceId, pcidev_t dev, unsigned& partitioned) {
    if (deviceId != kPrism10DeviceId) {
        logger.info("Ethernet interface is not a Broadcom Prism-10 Capable device.");
        // This return and the one for an empty inventory leave `partitioned` as the caller set it,
        // so it is worth reading only after a result of 0.
        return 1;
    }
    const auto devices = pciDevices("Total pciDeviceCount");
    if (devices.empty()) {
        return 1;
    }
    // The count includes the function asked about. Vendor and device id must match as well as the
    // place on the bus.
    const auto functions = std::ranges::count_if(devices, [&](const PCIDevice& device) {
        return device.vendorId == kBroadcomVendorId && device.deviceId == deviceId && isFunctionOf(device, dev);
    });
    logger.info("Total Functions found %td", functions);
    // Two functions are just the two ports, so the result is 0; from three on, at least one port
    // has been split.
    partitioned = functions > kPrism10Ports ? 1 : 0;
    if (partitioned != 0) {
        logger.info("Ethernet interface is partitioned");
    }
    return 0;
}

bool EthernetMRI::isAdapterPartitioned(pcidev_t dev) {
    const auto devices = pciDevices("isAdapterPartitioned(): Total pciDeviceCount");
    if (devices.empty()) {
        // An empty inventory gives the same answer as an adapter that is not split; only the log
        // tells them apart.
        return false;
    }
    const auto functions =
        std::ranges::count_if(devices, [&](const PCIDevice& device) { return isFunctionOf(device, dev); });
    logger.info("isAdapterPartitioned(): Total Functions found %td", functions);
    // The number must match exactly, unlike the "more than two ports" test in
    // `_getBrcmPartitionInfo`, and the vendor plays no part.
    if (functions != kPCIFunctionsPerDevice) {
        return false;
    }
    logger.info("isAdapterPartitioned(): Ethernet interface is partitioned");
    return true;
}
