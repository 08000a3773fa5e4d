/*
 * Resets, interprets and prints the record of one NIC. The constructor puts the defaults in place,
 * other code fills the public members, and `print` writes them to standard output, with the
 * counters taken from a table. Values out of range are turned into the "unknown" ones, for the
 * speed when it is set and for the link status when its text is asked for.
 */
#include "common/ManagedResourceInterfaces/EthernetMRI/net_if.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "platform/hardware/HostDescription.h"
#include "platform/util/Table.h"

// The index is the `LinkStatus` value, so the order must follow that enumeration: 2 is `LinkDown`
// and gives "down".
const char link_status_text[5][20] = {"unknown", "up", "down", "failed", "degraded"};

namespace {

// Pointers to members let `print` go through the counters in one loop, in the order of the rows. A
// counter without a row is not printed.
constexpr TVQ::Row<const char*, std::uint64_t net_if::*> kCounterLabels[] = {
    {"Bytes Received", &net_if::bytesReceived},
    {"Bytes Transmitted", &net_if::bytesTransmitted},
    {"Packets Received", &net_if::packetsReceived},
    {"Packets Transmitted", &net_if::packetsTransmitted},
    {"Alignment Errors", &net_if::alignmentErrors},
    {"Deferred Transmissions", &net_if::deferredTransmissions},
    {"Excessive Collisions", &net_if::excessiveCollisions},
    {"FCS Errors", &net_if::fcsErrors},
    {"Internal MAC Receive Errors", &net_if::internalMACReceiveErrors},
    {"Internal MAC Transmit Errors", &net_if::internalMACTransmitErrors},
    {"Late Collisions", &net_if::lateCollisions},
    {"Multiple Collision Frames", &net_if::multipleCollisionFrames},
    {"Single Collision Frames", &net_if::singleCollisionFrames},
};

void printIdentity(const net_if& nic) {
    std::printf("interface name:  %s\n", nic.ifname.c_str());
    std::printf("driver:          %s\n", nic.driver.c_str());
    std::printf("driver version:  %s\n", nic.driverVersion.c_str());
    std::printf("fw version:      %s\n", nic.fwVersion.c_str());
    std::printf("bus info string: %s\n", nic.busInfo.c_str());
    std::printf("bus info values: \n");
    std::printf("  domain= %u, bus= %u, slot= %u, func= %u\n", nic.domain, nic.bus, nic.slot, nic.func);
    std::printf("Module name: %s\n", nic.moduleName.c_str());
    std::printf("Current MAC address:   %s\n", nic.currMAC.c_str());
    std::printf("Permanent MAC address: %s\n", nic.permMAC.c_str());
}

void printLink(const net_if& nic) {
    std::printf("physical link status: %d %s\n", nic.linkStatus, nic.linkStatusText());
    if (nic.linkStatus == net_if::LinkDown) {
        std::printf("link Speed is UNKNOWN\n");
    } else {
        std::printf("link Speed is %d Mb/s\n", nic.link_speed);
    }
    // Must be tested before the value is taken as a flag, since 255 is not 0 and would print as
    // "Full".
    if (nic.duplex == net_if::kUnknownDuplex) {
        std::printf("Duplex is UNKNOWN\n");
    } else {
        std::printf("Duplex  = %s\n", nic.duplex != 0 ? "Full" : "Half");
    }
    std::printf("port    = %d\n", nic.port_type);
    std::printf("autoneg = %d\n", nic.auto_neg);
    std::printf("wakeOnLanSupported = %d\n", nic.wakeOnLanSupported);
    std::printf("wakeOnLanEnabled   = %d\n", nic.wakeOnLanEnabled);
    std::printf("mtu = %u\n", nic.mtu);
    std::printf("sample Interval = %u\n", nic.sampleInterval);
}

}  // namespace

void net_if_data::setSpeed(std::uint64_t megabits) {
    // The limit comes before the cast, which would wrap: 100000 would become 34464, a believable
    // but false speed. Limited, it becomes 65535, which is `kUnknownSpeed`, while 10000 stays as
    // it is.
    link_speed = static_cast<std::uint16_t>(std::min<std::uint64_t>(megabits, kUnknownSpeed));
}

const char* net_if_data::linkStatusText() const {
    // `std::ssize` is signed, which suits the signed status. Values such as -1 and 5 fall back to
    // row 0.
    const bool named = linkStatus >= 0 && linkStatus < std::ssize(link_status_text);
    return link_status_text[named ? linkStatus : LinkUnknown];
}

net_if::net_if(Logger& parent) : logger(parent) {
    TVQ::applyLogLevel();
    logger.info("net_if cxtor()");
    _init_netif_data();
}

net_if::~net_if() {
    logger.info("net_if dxtor()");
}

void net_if::_init_netif_data() {
    logger.info("_init_netif_data");
    // Assigns only the base part, so `logger` is kept. `fd` becomes -1 without being closed, so an
    // open one must be closed or saved first.
    net_if_data::operator=({});
}

void net_if::print() const {
    std::printf("net_if print()\n");
    std::printf("Number of u64s returned for GSTATS: %u\n", numStats);
    printIdentity(*this);
    printLink(*this);
    std::printf("Statistics\n");
    for (const auto& [label, counter] : kCounterLabels) {
        std::printf("%s = %" PRIu64 "\n", label, this->*counter);
    }
}
