#pragma once

#include <cstdint>
#include <string>

#include "platform/logger/Logger.h"

/// The text of each `linkStatus`.
extern const char link_status_text[5][20];

/// What is known of a NIC, with the defaults. Callers rely on the order and the widths of the members.
struct net_if_data {
    enum LinkStatus : std::int32_t { LinkUnknown, LinkUp, LinkDown, LinkFailed, LinkDegraded };

    static constexpr std::uint16_t kUnknownSpeed = 0xffff;
    static constexpr std::uint8_t kUnknownDuplex = 0xff;

    std::int32_t fd = -1;  // of the NIC's device node
    std::uint32_t numStats = 0;
    std::string ifname;
    std::string driver;
    std::string driverVersion;
    std::string fwVersion;
    std::string busInfo;
    std::uint32_t domain = 0;
    std::uint32_t bus = 0;
    std::uint32_t slot = 0;  // the PCI device number
    std::uint32_t func = 0;
    std::int32_t linkStatus = LinkUnknown;
    std::uint16_t link_speed = kUnknownSpeed;  // Mb/s
    std::uint16_t reserved = 0;
    std::uint8_t duplex = kUnknownDuplex;  // 1 full, 0 half
    std::uint8_t port_type = 0;            // as ethtool: 0 twisted pair, 3 fibre
    std::uint8_t auto_neg = 0;
    std::uint8_t wakeOnLanSupported = 0;  // 1 or 0 from the management call, a mask from the interface request
    std::uint8_t wakeOnLanEnabled = 0;
    std::uint32_t mtu = 0;
    std::uint32_t sampleInterval = 0;
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesTransmitted = 0;
    std::uint64_t packetsReceived = 0;
    std::uint64_t packetsTransmitted = 0;
    std::uint64_t alignmentErrors = 0;
    std::uint64_t deferredTransmissions = 0;
    std::uint64_t excessiveCollisions = 0;
    std::uint64_t fcsErrors = 0;
    std::uint64_t internalMACReceiveErrors = 0;
    std::uint64_t internalMACTransmitErrors = 0;
    std::uint64_t lateCollisions = 0;
    std::uint64_t multipleCollisionFrames = 0;
    std::uint64_t singleCollisionFrames = 0;
    std::string currMAC;
    std::string permMAC;
    std::uint32_t vendorId = 0;
    std::uint32_t deviceId = 0;
    std::string pciDeviceText;
    std::string moduleName;

    /// A speed that does not fit `link_speed` is unknown.
    void setSpeed(std::uint64_t megabits);
    /// "unknown" for a `linkStatus` that has no text.
    const char* linkStatusText() const;
};

/// One NIC, as a value. It never closes `fd`: `EthernetMRI` does for its own records, and the caller for any other.
struct net_if : net_if_data {
    explicit net_if(Logger& parent);
    net_if(const net_if&) = default;
    net_if& operator=(const net_if&) = default;
    ~net_if();

    void _init_netif_data();
    /// To standard output.
    void print() const;

    Logger logger;
};
