#include <algorithm>

#include "platform/hardware/description/Node.h"
#include "platform/util/Text.h"

namespace TVQ::description {

static void readText(const Node& node, char* field, std::size_t longest) {
    if (node.text().size() > longest) {
        node.fail(concat("expected at most ", longest, " characters"));
    }
    std::ranges::copy(node.text(), field);
}

/// A text may fill its field, as a driver's may.
template <std::size_t Size>
static void read(const Node& node, char (&field)[Size]) {
    readText(node, field, Size);
}

static void read(const Node& node, NicMgmtName& name) {
    readText(node, name.text, sizeof name.text - 1);
}

static void read(const Node& node, NicMgmtEntry& entry) {
    read(node, entry.text);
}

static void read(const Node& node, NicProperties& properties) {
    auto& record = properties.record;
    bool autoNegotiation = false;
    bool wakeOnLanSupported = false;
    readFields(node, {
                         {"Medium", record.medium},
                         {"LinkState", record.linkState},
                         {"Duplex", record.duplex},
                         {"MACAddress", record.macAddress},
                         {"Speed", record.speed},
                         {"MTU", record.mtu},
                         {"AutoNegotiation", autoNegotiation},
                         {"WakeOnLanSupported", wakeOnLanSupported},
                         {"Ports", properties.ports},
                         {"AdvertisedModes", properties.advModes},
                         {"Options", properties.options},
                     });
    record.autoNegotiation = autoNegotiation ? 1 : 0;
    record.wakeOnLanSupported = wakeOnLanSupported ? 1 : 0;
}

static void read(const Node& node, NicMgmtDriverInfo& info) {
    readFields(node, {
                         {"Driver", info.driver},
                         {"DriverVersion", info.driverVersion},
                         {"FirmwareVersion", info.firmwareVersion},
                         {"BusInfo", info.busInfo},
                     });
}

static void read(const Node& node, NicMgmtCoalesceParams& params) {
    readFields(node, {{"SampleInterval", params.sampleInterval}});
}

static void read(const Node& node, NicMgmtStats& stats) {
    read(node, stats.counters);
}

void read(const Node& node, NicDescription& nic) {
    readFields(node, {
                         {"Name", nic.name},
                         {"Properties", nic.properties},
                         {"DriverInfo", nic.driverInfo},
                         {"NormalCoalesceParams", nic.coalesceParams},
                         {"Stats", nic.stats},
                     });
}

/// One number of a PCI address.
struct AddressPart {
    int& number;
    int highest;
};

static void read(const Node& node, AddressPart& part) {
    part.number = static_cast<int>(node.unsignedNumber(static_cast<std::uint64_t>(part.highest)));
}

static void read(const Node& node, pcidev_t& address) {
    AddressPart segment{address.segment, 255};
    AddressPart bus{address.bus, 255};
    AddressPart device{address.device, 31};
    AddressPart function{address.function, kPCIFunctionsPerDevice - 1};
    readFields(node, {{"Segment", segment}, {"Bus", bus}, {"Device", device}, {"Function", function}});
}

static void read(const Node& node, BladeSlot& place) {
    readFields(node, {
                         {"Enclosure", place.enclosure},
                         {"Blade", place.blade},
                         {"RootComplex", place.rootComplex},
                         {"RootPort", place.rootPort},
                         {"Slot", place.slot},
                     });
}

void read(const Node& node, PCIDeviceDescription& described) {
    auto& device = described.device;
    readFields(node, {
                         {"Address", device.address},
                         {"VendorId", device.vendorId},
                         {"DeviceId", device.deviceId},
                         {"SubVendorId", device.subVendorId},
                         {"SubDeviceId", device.subDeviceId},
                         {"InterfaceName", device.interfaceName},
                         {"Text", device.text},
                         {"PCIDeviceSlotNum", described.slotNum},
                         {"PCIDeviceSlotInfoforSW", described.bladeSlot},
                         {"PhyslocFromPCITuple", described.physloc},
                     });
}

void read(const Node& node, HbaDescription& hba) {
    readFields(node, {{"LibraryPath", hba.libraryPath}, {"Handle", hba.handle}, {"TesselPCIInfo", hba.pciInfo}});
}

}  // namespace TVQ::description
