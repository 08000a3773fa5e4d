// The operations that ask a NIC's driver, through its device node.
#include <fcntl.h>
#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <system_error>

#include "common/ManagedResourceInterfaces/EthernetMRI/Allocation.h"
#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"
#include "platform/hardware/HostDescription.h"
#include "platform/util/Bytes.h"
#include "platform/util/Table.h"
#include "platform/util/Text.h"

using TVQ::fieldText;

namespace {

/// Drivers name their counters as they like.
constexpr TVQ::Row<std::string_view, std::uint64_t net_if::*> kCounterNames[] = {
    {"rx_bytes", &net_if::bytesReceived},
    {"rx_octets", &net_if::bytesReceived},
    {"rx bytes", &net_if::bytesReceived},
    {"tx_bytes", &net_if::bytesTransmitted},
    {"tx_octets", &net_if::bytesTransmitted},
    {"tx bytes", &net_if::bytesTransmitted},
    {"rx_ucast_packets", &net_if::packetsReceived},
    {"rx_packets", &net_if::packetsReceived},
    {"tx_ucast_packets", &net_if::packetsTransmitted},
    {"tx_packets", &net_if::packetsTransmitted},
    {"rx_align_errors", &net_if::alignmentErrors},
    {"tx_deferred", &net_if::deferredTransmissions},
    {"tx_excess_collisions", &net_if::excessiveCollisions},
    {"tx_excessive_collisions", &net_if::excessiveCollisions},
    {"rx_fcs_errors", &net_if::fcsErrors},
    {"rx_frame_errors", &net_if::fcsErrors},
    {"rx_mac_ctrl_frames", &net_if::internalMACReceiveErrors},
    {"rx_mac_ctrl_rcvd", &net_if::internalMACReceiveErrors},
    {"rx_errors", &net_if::internalMACReceiveErrors},
    {"tx_errors", &net_if::internalMACTransmitErrors},
    {"tx_mac_errors", &net_if::internalMACTransmitErrors},
    {"tx_late_collisions", &net_if::lateCollisions},
    {"tx_multi_collisions", &net_if::multipleCollisionFrames},
    {"tx_mult_collisions", &net_if::multipleCollisionFrames},
    {"tx_multi_coll_ok", &net_if::multipleCollisionFrames},
    {"tx_single_collisions", &net_if::singleCollisionFrames},
    {"tx_single_coll_ok", &net_if::singleCollisionFrames},
};

constexpr std::uint32_t kFixedMtu = 0xffff;

/// Reads the word of a NetXen adapter that tells whether it is partitioned.
struct NetXenPartitionRequest {
    // The number lies in the range that each driver defines for itself, so it has this meaning
    // only for a NetXen adapter.
    static constexpr unsigned long kNumber = SIOCDEVPRIVATE + 1;
    static constexpr std::uint32_t kPartitioned = 1;

    std::uint32_t command = 1;
    std::uint32_t unused = 0;
    std::uint64_t address = 0x82020e0;
    std::uint32_t length = 4;
    std::int32_t adapterResult = 0;
    std::uint32_t data = 0;
    std::uint8_t furtherData[68] = {};
};
// The driver finds the fields by offset, so the size is pinned: 4 + 4 + 8 + 4 + 4 + 4 + 68 = 96,
// with no padding between them.
static_assert(sizeof(NetXenPartitionRequest) == 96);

// What an ioctl returned, with the errno that went with it. The error means something only when
// the request failed; after a success it is whatever an earlier call left.
struct Outcome {
    int result;
    int error;

    bool failed() const { return result != 0; }
    std::string errorText() const { return std::generic_category().message(error); }
};

// The request holds only a pointer to `data`, which must therefore stay alive until the ioctl has
// returned.
ifreq requestFor(const net_if& nic, void* data) {
    ifreq request{};
    TVQ::setFieldText(request.ifr_name, nic.ifname);
    request.ifr_data = static_cast<char*>(data);
    return request;
}

Outcome issue(const net_if& nic, unsigned long number, ifreq& request) {
    const int result = ioctl(nic.fd, number, &request);
    // errno is copied at once, since logging or allocating could overwrite it before the caller
    // looks. A record whose `fd` is -1 needs no check of its own: the ioctl fails with EBADF and
    // takes the ordinary path.
    return {result, errno};
}

template <class Record>
Outcome ethtool(const net_if& nic, std::uint32_t command, Record& record) {
    // Every ethtool record starts with its command, which is where the kernel looks to learn what
    // is asked. It is set here, so callers pass a record without it.
    record.cmd = command;
    auto request = requestFor(nic, &record);
    return issue(nic, SIOCETHTOOL, request);
}

/// An ethtool command, and the words around the NIC's name in the line that tells of its failure.
struct Command {
    std::uint32_t number;
    const char* before;
    const char* after;
};

constexpr Command kDriverInfo{ETHTOOL_GDRVINFO, "ERROR: ETHTOOL_GDRVINFO ioctl to", "failed"};
// `ask` already puts a space on each side of the name, so the one in front of this word makes two
// in the logged line.
constexpr Command kLink{ETHTOOL_GLINK, "ERROR: ETHTOOL_GLINK ioctl to", " failed"};
constexpr Command kStrings{ETHTOOL_GSTRINGS, "ERROR: ETHTOOL_GSTRINGS ioctl to", "failed"};
constexpr Command kStats{ETHTOOL_GSTATS, "ERROR: ETHTOOL_GSTATS ioctl to", "failed"};
constexpr Command kCoalesce{ETHTOOL_GCOALESCE, "ERROR: ETHTOOL_GCOALESCE ioctl to", " failed"};
constexpr Command kWakeOnLan{ETHTOOL_GWOL, "ERROR! ETHTOOL_GWOL ioctl to", "failed"};

/// The request's result; a failure is logged.
template <class Record>
int ask(const net_if& nic, const Command& command, Record& record, const Logger& logger) {
    // The raw ioctl result is passed on, so callers test for anything but 0 and then leave the
    // record's fields as they were.
    const auto outcome = ethtool(nic, command.number, record);
    if (outcome.failed()) {
        logger.info("%s %s %s with errno %d %s\n", command.before, nic.ifname.c_str(), command.after, outcome.error,
                    outcome.errorText().c_str());
    }
    return outcome.result;
}

void parseBusInfo(net_if& nic) {
    // The number of colons tells the form. "0000:04:00.1" has two and gives domain 0, bus 4, slot
    // 0, function 1; "04:00.1" has one and leaves the domain untouched. Text without a colon,
    // empty text included, is no PCI address and sets all four to 0. The parts are hexadecimal, so
    // "1f" is 31, and parts that do not parse keep their old values.
    switch (std::ranges::count(nic.busInfo, ':')) {
        case 0:
            nic.domain = nic.bus = nic.slot = nic.func = 0;
            break;
        case 1:
            std::sscanf(nic.busInfo.c_str(), "%x:%x.%x", &nic.bus, &nic.slot, &nic.func);
            break;
        default:
            std::sscanf(nic.busInfo.c_str(), "%x:%x:%x.%x", &nic.domain, &nic.bus, &nic.slot, &nic.func);
    }
}

/// Of two names for one counter, the later holds.
void storeCounters(net_if& nic, const ethtool_gstrings& names, const ethtool_stats& values) {
    // The names lie end to end in fields of ETH_GSTRING_LEN, 32 bytes, so the name at index 3
    // starts at byte 96.
    const auto* fields = reinterpret_cast<const char*>(names.data);
    // The kernel writes its own counts into both replies, so the smallest of the three is the
    // limit: with 10, 10 and 8, only the first 8 are read.
    for (std::size_t index = 0; index < std::min({nic.numStats, names.len, values.n_stats}); ++index) {
        const auto name = fieldText({fields + index * ETH_GSTRING_LEN, ETH_GSTRING_LEN});
        // Name and value belong together by index alone. A name outside the table is skipped, and
        // a counter that the driver does not report keeps its earlier value.
        if (const auto counter = TVQ::lookUp(kCounterNames, name)) {
            nic.*(*counter) = values.data[index];
        }
    }
}

}  // namespace

int EthernetMRI::_get_socket_desc(net_if* nic) {
    logger.info("get_socket_desc()");
    // What was open is closed even if the new open fails, so `fd` never keeps a descriptor from
    // before the call.
    closeDescriptor(*nic);
    const auto path = TVQ::hostPath("/dev/") + nic->ifname;
    // A name such as "../sda" would lead out of the device directory, so any name with a slash is
    // refused without an open and fails like a missing device.
    const bool leavesDirectory = TVQ::contains(nic->ifname, "/");
    // O_CLOEXEC keeps the descriptor from passing to programs that this process starts.
    nic->fd = leavesDirectory ? -1 : open(path.c_str(), O_RDWR | O_CLOEXEC);
    logger.info("ifname is %s", path.c_str());
    if (nic->fd < 0) {
        logger.info("ERROR! Cannot open network device!");
        return -1;
    }
    return 0;
}

int EthernetMRI::_get_driver_info(net_if* nic) {
    logger.info("get_driver_info()\n");
    ethtool_drvinfo info{};
    // On failure the record is left exactly as it was, as the fields are copied only after a good
    // answer.
    if (const int result = ask(*nic, kDriverInfo, info, logger); result != 0) {
        return result;
    }
    nic->driver = fieldText(info.driver);
    nic->driverVersion = fieldText(info.version);
    nic->fwVersion = fieldText(info.fw_version);
    nic->busInfo = fieldText(info.bus_info);
    nic->numStats = info.n_stats;
    // Reads `busInfo`, so it has to follow the assignment above.
    parseBusInfo(*nic);
    return 0;
}

int EthernetMRI::_get_link_status(net_if* nic) {
    logger.info("get_phys_link_status()\n");
    // Set before asking, so that a failed request leaves the link unknown and not at its last
    // known state.
    nic->linkStatus = net_if::LinkUnknown;
    ethtool_value link{};
    if (const int result = ask(*nic, kLink, link, logger); result != 0) {
        return result;
    }
    nic->linkStatus = link.data != 0 ? net_if::LinkUp : net_if::LinkDown;
    logger.info("linkStatus from ioctl() is %d  (%s)", nic->linkStatus, nic->linkStatusText());
    return 0;
}

int EthernetMRI::_get_eth_settings(net_if* nic) {
    logger.info("get_eth_Settings()\n");
    ethtool_cmd settings{};
    // Asked without `ask`, because this line of the log also shows the result.
    if (const auto outcome = ethtool(*nic, ETHTOOL_GSET, settings); outcome.failed()) {
        logger.info("ERROR: ETHTOOL_GSET ioctl to %s failed with rval %d, errno %d\n", nic->ifname.c_str(),
                    outcome.result, outcome.error);
        return outcome.result;
    }
    // The speed in Mb/s comes in two 16-bit halves. 10000 fits in the low one, but 100000 arrives
    // as 1 and 34464: 1 * 65536 + 34464. Without the high half, fast links would show a wrong
    // speed.
    const std::uint32_t speed = std::uint32_t{settings.speed_hi} << 16U | settings.speed;
    nic->setSpeed(speed);
    nic->duplex = settings.duplex;
    nic->port_type = settings.port;
    nic->auto_neg = settings.autoneg;
    logger.info("ecmd.port    = %d,  pinfo->port_type  = %d", settings.port, nic->port_type);
    logger.info("ecmd.autoneg = %d,  pinfo->auto_neg   = %d", settings.autoneg, nic->auto_neg);
    // The cast makes an unknown speed, which ethtool reports as all bits set, appear as -1.
    logger.info("ecmd.speed   = %d,  pinfo->link_speed = %d", static_cast<int>(speed), nic->link_speed);
    return 0;
}

int EthernetMRI::_get_eth_stats(net_if* nic) {
    // The driver writes as many counters as it has now, whatever room it is given.
    ethtool_drvinfo info{};
    if (const int result = ask(*nic, kDriverInfo, info, logger); result != 0) {
        return result;
    }
    // Stored now because `storeCounters` takes it as one of its limits. It stays updated even when
    // a later request fails.
    nic->numStats = info.n_stats;
    const std::size_t count = info.n_stats;
    // Each block is a header plus room for every counter: for 100 counters, 3200 bytes of names
    // and 800 of values. The owning pointers free both on every return below.
    const auto names = TVQ::allocate<ethtool_gstrings>(sizeof(ethtool_gstrings) + count * ETH_GSTRING_LEN);
    const auto values = TVQ::allocate<ethtool_stats>(sizeof(ethtool_stats) + count * sizeof(std::uint64_t));
    if (!names || !values) {
        logger.info("No memory available for ethtool strings and stats!\n");
        // Unlike a failed ioctl, which gives -1, missing memory gives 1; a caller should test for
        // anything but 0.
        return 1;
    }
    // A driver has several sets of strings, and this one picks the names of the statistics, in the
    // same order as the values.
    names->string_set = ETH_SS_STATS;
    names->len = values->n_stats = info.n_stats;
    if (const int result = ask(*nic, kStrings, *names, logger); result != 0) {
        return result;
    }
    if (const int result = ask(*nic, kStats, *values, logger); result != 0) {
        return result;
    }
    // Reached only with both answers in hand, so a failure of either request leaves all the
    // counters at their earlier values.
    storeCounters(*nic, *names, *values);
    return 0;
}

int EthernetMRI::_get_curr_MAC(net_if* nic) {
    logger.info("_get_currMAC()");
    // No data pointer is needed, since the address comes back inside the request itself, in the
    // same union that holds the pointer for other requests.
    auto request = requestFor(*nic, nullptr);
    request.ifr_hwaddr.sa_family = AF_INET;
    if (const auto outcome = issue(*nic, SIOCGIFHWADDR, request); outcome.failed()) {
        // ENODEV, a device that is not there, is logged as information and not as an error. The
        // result is handed back either way.
        logger.info("%s: ioctl(SIOCGIFHWADDR) for %s: errno=%d, %s, %s,%d\n",
                    outcome.error == ENODEV ? "INFO" : "ERROR", nic->ifname.c_str(), outcome.error,
                    outcome.errorText().c_str(), __FILE_NAME__, __LINE__);
        return outcome.result;
    }
    // sa_data has room for longer addresses; an Ethernet address is its first six bytes.
    nic->currMAC = TVQ::hexPairs({reinterpret_cast<const std::uint8_t*>(request.ifr_hwaddr.sa_data), ETH_ALEN});
    return 0;
}

int EthernetMRI::_get_perm_MAC(net_if* nic) {
    logger.info("get_permMAC_gpermaddr()\n");
    // The record ends in an array without a size of its own, so the six bytes of the address are
    // added to the allocation.
    const auto address = TVQ::allocate<ethtool_perm_addr>(sizeof(ethtool_perm_addr) + ETH_ALEN);
    if (!address) {
        return -1;
    }
    logger.info("permaddr_data addr malloc is 0x%" PRIxPTR "\n", reinterpret_cast<std::uintptr_t>(address.get()));
    // Tells the kernel how much room follows the header.
    address->size = ETH_ALEN;
    const auto [result, error] = ethtool(*nic, ETHTOOL_GPERMADDR, *address);
    const char* name = nic->ifname.c_str();
    // The result is tested before the error, because errno is stale after a success. EOPNOTSUPP
    // comes ahead of the general negative case, which would otherwise swallow it. The failure
    // branches differ only in what they log, and all leave `permMAC` unchanged.
    if (result == 0) {
        nic->permMAC = TVQ::hexPairs({address->data, ETH_ALEN});
    } else if (error == EOPNOTSUPP) {
        logger.info("ERROR: ETHTOOL_GPERMADDR ioctl to %s failed with rval %d, (errno %d) EOPNOTSUPP!\n", name, result,
                    error);
    } else if (result < 0) {
        logger.info("ERROR: ETHTOOL_GPERMADDR ioctl to %s failed, (errno=%d, %d), %s,%d\n", name, error, result,
                    __FILE_NAME__, __LINE__);
    } else {
        logger.info("ERROR: ETHTOOL_GPERMADDR ioctl to %s failed with rval %d, errno %d\n", name, result, error);
    }
    return result;
}

int EthernetMRI::_get_mtu(net_if* nic) {
    nic->mtu = kFixedMtu;
    return 0;
}

int EthernetMRI::_get_coalesce(net_if* nic) {
    logger.info("_get_coalesce()\n");
    ethtool_coalesce coalesce{};
    if (const int result = ask(*nic, kCoalesce, coalesce, logger); result != 0) {
        return result;
    }
    nic->sampleInterval = coalesce.rate_sample_interval;
    return 0;
}

int EthernetMRI::_get_wol_settings(net_if* nic) {
    logger.info("get_wol_settings()\n");
    ethtool_wolinfo wake{};
    if (const int result = ask(*nic, kWakeOnLan, wake, logger); result != 0) {
        return result;
    }
    // Only the low eight bits of each mask are kept: 0x2f stays as it is, while 0x120 would become
    // 0x20.
    nic->wakeOnLanSupported = static_cast<std::uint8_t>(wake.supported);
    nic->wakeOnLanEnabled = static_cast<std::uint8_t>(wake.wolopts);
    logger.info("wolinfo.supported = %x,  pinfo->wakeOnLanSupported = %x", wake.supported, nic->wakeOnLanSupported);
    logger.info("wolinfo.wolopts   = %x,  pinfo->wakeOnLanEnabled   = %x", wake.wolopts, nic->wakeOnLanEnabled);
    return 0;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): outside callers link against this signature
int EthernetMRI::_getNtXnPartitionInfo(std::string name, unsigned& partitioned) {
    logger.info("_getNetXnPartitionInfo for %s", name.c_str());
    const auto* nic = _find_interface(name);
    if (nic == nullptr) {
        logger.info("ERROR finding %s in EthMRI data struct", name.c_str());
        // An unknown name returns before `partitioned` is written, so the caller's value stands.
        // Every later exit leaves 0 or 1 in it.
        return 1;
    }
    partitioned = 0;
    if (nic->fd < 0) {
        logger.info("ERROR opening socket for NetXen ioctl!");
        return 1;
    }
    // Lives on the stack, which is enough because the ioctl has finished with it by the time it
    // returns.
    NetXenPartitionRequest block;
    auto request = requestFor(*nic, &block);
    logger.info("after bcopy: ifname is %s, ifr.ifr_name is %s", name.c_str(), request.ifr_name);
    logger.info("Issuing NetXen ioctl....\n");
    if (const auto outcome = issue(*nic, NetXenPartitionRequest::kNumber, request); outcome.failed()) {
        logger.info("NetXen ioctl failed: %s\n", outcome.errorText().c_str());
        return 1;
    }
    // There are two levels of failure: the ioctl's result tells whether the driver took the
    // request, and this field what the adapter made of it.
    if (block.adapterResult != 0) {
        logger.info("NetXen ioctl rv returns ERROR (0x%x).", static_cast<unsigned>(block.adapterResult));
        return 0;
    }
    logger.info("NetXen ioctl rv returns Success.");
    // For the log only. The bytes are in memory order, so on a little-endian machine the value 1
    // is shown as 01 00 00 00.
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 4>>(block.data);
    logger.info("partitionInfo from NetXen ioctl is (pData)0x%x  ; (iocmd) %02x %02x %02x %02x", block.data, bytes[0],
                bytes[1], bytes[2], bytes[3]);
    // The whole word must equal 1; another value that is not zero, such as 3, counts as not
    // partitioned.
    partitioned = block.data == NetXenPartitionRequest::kPartitioned ? 1 : 0;
    logger.info("Returning partitionInfo value %u", partitioned);
    return 0;
}
