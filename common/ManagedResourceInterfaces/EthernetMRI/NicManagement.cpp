// The steps of the enumeration.
#include <linux/ethtool.h>

#include <algorithm>

#include "common/ManagedResourceInterfaces/EthernetMRI/Allocation.h"
#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"
#include "platform/hardware/HostDescription.h"
#include "platform/util/Bytes.h"
#include "platform/util/Table.h"
#include "platform/util/Text.h"

using TVQ::fieldText;

namespace {

// Fills `net_if` records through `NicMgmtCall`. `_get_interface_list_650` supplies the names, and
// the other steps find their NIC by `ifname`, which must be set beforehand. The steps that go
// through `query` write to the record only after the call has succeeded, and return 0 then and 1
// otherwise. Properties need arrays lent by the caller, which `PropertiesRequest` owns and can
// enlarge for a second try.
constexpr TVQ::Row<std::string_view, std::uint8_t> kDuplexModes[] = {{"Full", DUPLEX_FULL}, {"Half", DUPLEX_HALF}};

// Both spellings of fibre lead to the same port value. The values are ethtool's, as `port_type`
// expects.
constexpr TVQ::Row<std::string_view, std::uint8_t> kMedia[] = {
    {"Twisted Pair", PORT_TP},
    {"FIBRE", PORT_FIBRE},
    {"Fibre", PORT_FIBRE},
};

// `record` is untyped, so the compiler can't check it: the caller must pass the structure that
// belongs to `command`.
bool query(NicMgmtCommand command, const net_if& nic, void* record) {
    NicMgmtName name{};
    TVQ::setFieldText(name.text, nic.ifname);
    return NicMgmtCall(command, &name, record) == 0;
}

/// A properties record and the arrays that it points to.
class PropertiesRequest {
public:
    NicMgmtProperties record{};

    /// Gives each list the room that its count asks for, and at least one entry. False when memory is short.
    bool makeRoom(const Logger& logger) {
        // Stops at the first list that gets no memory. It may be called again after a query has
        // changed the counts; each list then gets a new array, and the entries of the old one are
        // not carried over.
        return lend(record.ports, _ports, "ports", logger) && lend(record.advModes, _advModes, "advModes", logger) &&
               lend(record.options, _options, "options", logger);
    }

private:
    using Entries = TVQ::Allocation<NicMgmtEntry>;

    static bool lend(NicMgmtList& list, Entries& entries, const char* name, const Logger& logger) {
        list.count = std::max(list.count, 1U);
        entries = TVQ::allocate<NicMgmtEntry>(list.count * sizeof(NicMgmtEntry));
        // The record only borrows the array that `entries` owns, so it must not be used after the
        // request is gone.
        list.entries = entries.get();
        if (!entries) {
            logger.info("Memory not allocated for %s\n", name);
        }
        return entries != nullptr;
    }

    Entries _ports;
    Entries _advModes;
    Entries _options;
};

}  // namespace

int EthernetMRI::_get_interface_list_650(std::vector<std::string>& names) {
    logger.info("making Initial call to NicMgmtCall\n");
    int count = 0;
    // Having no room for names, this call may fail and still tell the count.
    int result = NicMgmtCall(NICMGMT_GET_NIC_LIST, &count, nullptr);
    logger.info("Number of NICS present: %i\n", count);

    std::vector<NicMgmtName> entries;
    // With room needed, the second call's result replaces the first. With a count of 0 the first
    // result stands, so a host without NICs succeeds with no names if that call did.
    if (count > 0) {
        entries.resize(static_cast<std::size_t>(count));
        result = NicMgmtCall(NICMGMT_GET_NIC_LIST, &count, entries.data());
        // The count may differ from the first one. With room for 4, a new count of 3 keeps 3
        // entries and one of 6 keeps 4. A negative count becomes 0, since the cast would otherwise
        // make it huge.
        entries.resize(std::min(entries.size(), static_cast<std::size_t>(std::max(count, 0))));
    }
    if (result != 0) {
        logger.info("NICMGMT_GET_NIC_LIST failed ");
        return 1;
    }
    for (const auto& entry : entries) {
        // Appends without clearing `names`, unlike `_get_interface_list`.
        names.emplace_back(fieldText(entry.text));
    }
    return 0;
}

// Goes through all devices, so the last one with the NIC's name decides. The result tells whether
// there were devices at all: 0 does not mean that one matched, and without a match `nic` stays as
// it was.
int EthernetMRI::_get_eth_pci_info_650(net_if* nic) {
    const auto devices = pciDevices("Total pci Device Count");
    for (const auto& device : devices) {
        if (device.interfaceName == nic->ifname) {
            nic->pciDeviceText = device.text;
            nic->domain = 0;
            nic->bus = static_cast<std::uint32_t>(device.address.bus);
            nic->slot = static_cast<std::uint32_t>(device.address.device);
            nic->func = static_cast<std::uint32_t>(device.address.function);
            nic->vendorId = device.vendorId;
            nic->deviceId = device.deviceId;
        }
    }
    return devices.empty() ? 1 : 0;
}

int EthernetMRI::_get_eth_properties_650(net_if* nic) {
    const TVQ::HardwareMoment moment;
    PropertiesRequest request;
    auto& properties = request.record;
    if (!request.makeRoom(logger)) {
        return 1;
    }
    // The first try offers one entry for each list. If it fails, the counts now in the record size
    // the arrays for a single second try: counts of 2, 5 and 3 give arrays of 2, 5 and 3 entries.
    if (!query(NICMGMT_GET_PROPERTIES, *nic, &properties)) {
        logger.info("NICMGMT_GET_PROPERTIES post struct init rc nonZero ");
        logger.info("Ports: %u\n", properties.ports.count);
        logger.info("Links: %u\n", properties.advModes.count);
        logger.info("Options: %u\n", properties.options.count);
        if (!request.makeRoom(logger)) {
            return 1;
        }
        if (!query(NICMGMT_GET_PROPERTIES, *nic, &properties)) {
            logger.info("NICMGMT_GET_PROPERTIES rc nonZero: ");
            return 1;
        }
        logger.info("Success getting Props\n");
    }
    _fill_eth_properties_650(nic, &properties);
    return 0;
}

// Takes the plain values and texts and leaves the lists alone. A link state with neither "Up" nor
// "Down" in it leaves `linkStatus` unchanged.
void EthernetMRI::_fill_eth_properties_650(net_if* nic, NicMgmtProperties* properties) {
    nic->setSpeed(properties->speed);
    nic->auto_neg = properties->autoNegotiation != 0 ? 1 : 0;
    nic->wakeOnLanSupported = properties->wakeOnLanSupported != 0 ? 1 : 0;
    if (const auto state = fieldText(properties->linkState); TVQ::contains(state, "Up")) {
        nic->linkStatus = net_if::LinkUp;
    } else if (TVQ::contains(state, "Down")) {
        nic->linkStatus = net_if::LinkDown;
    }
    // A text that the table lacks keeps the value that the record already had, here and for the
    // medium.
    nic->duplex = TVQ::lookUp(kDuplexModes, fieldText(properties->duplex)).value_or(nic->duplex);
    nic->port_type = TVQ::lookUp(kMedia, fieldText(properties->medium)).value_or(nic->port_type);
    nic->permMAC = fieldText(properties->macAddress);
    // One address is read from the properties, so it serves as both the current and the permanent
    // one.
    nic->currMAC = nic->permMAC;
    nic->mtu = properties->mtu;
}

int EthernetMRI::_get_driver_info_650(net_if* nic) {
    NicMgmtDriverInfo info{};
    if (!query(NICMGMT_GET_DRIVER_INFO, *nic, &info)) {
        logger.info("NICMGMT_GET_DRIVER_INFO failed");
        return 1;
    }
    nic->driver = fieldText(info.driver);
    nic->driverVersion = fieldText(info.driverVersion);
    nic->fwVersion = fieldText(info.firmwareVersion);
    nic->busInfo = fieldText(info.busInfo);
    return 0;
}

int EthernetMRI::_get_normal_coalesce_params_info_650(net_if* nic) {
    NicMgmtCoalesceParams params{};
    if (!query(NICMGMT_GET_NORMAL_COALESCE_PARAMS, *nic, &params)) {
        logger.info("NICMGMT_GET_NORMAL_COALESCE_PARAMS failed");
        return 1;
    }
    nic->sampleInterval = params.sampleInterval;
    return 0;
}

int EthernetMRI::_get_eth_stats_650(net_if* nic) {
    NicMgmtStats stats{};
    if (!query(NICMGMT_GET_STATS, *nic, &stats)) {
        logger.info("NICMGMT_GET_STATS failed");
        return 1;
    }
    const auto& counters = stats.counters;
    nic->packetsReceived = counters[NicMgmtStats::RxPackets];
    nic->packetsTransmitted = counters[NicMgmtStats::TxPackets];
    nic->bytesReceived = counters[NicMgmtStats::RxBytes];
    nic->bytesTransmitted = counters[NicMgmtStats::TxBytes];
    nic->internalMACReceiveErrors = counters[NicMgmtStats::RxErrors];
    // CRC and frame errors are counted together: 3 and 2 give 5. `alignmentErrors` and the
    // collision counters are not set here.
    nic->fcsErrors = counters[NicMgmtStats::RxCrcErrors] + counters[NicMgmtStats::RxFrameErrors];
    nic->internalMACTransmitErrors = counters[NicMgmtStats::TxErrors];
    return 0;
}
