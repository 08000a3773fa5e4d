// The NIC library's interface requests: against the kernel, and against a faked driver for what veth cannot show.
#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>
#include <fstream>
#include <functional>

#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"
#include "platform/util/Text.h"
#include "tests/devices/DeviceTest.h"

namespace {

/// While set, it answers in place of the kernel.
std::function<int(unsigned long number, ifreq& request)> fakeDriver;

}  // namespace

extern "C" int ioctl(int fd, unsigned long number, ...) {
    va_list arguments;
    va_start(arguments, number);
    auto* request = va_arg(arguments, ifreq*);
    va_end(arguments);
    return fakeDriver ? fakeDriver(number, *request) : static_cast<int>(syscall(SYS_ioctl, fd, number, request));
}

namespace TVQ::Testing {
namespace {

using testing::HasSubstr;

class InterfaceRequest : public DeviceTest {
protected:
    void SetUp() override {
        ASSERT_EQ(nics.get_network_data(), 0);
        nic = nics._find_interface("vmnic0");
    }

    void TearDown() override {
        fakeDriver = nullptr;
        nics._init_network_data();
        DeviceTest::TearDown();
    }

    /// A socket takes the same requests as a device node, for the interfaces of its network namespace.
    void openSocket() { nic->fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0); }

    EthernetMRI nics{caller};
    net_if* nic = nullptr;
};

bool enterPrivateNetwork() {
    const auto user = getuid();
    if (unshare(CLONE_NEWNET) == 0) {
        return true;
    }
    return unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 && std::ofstream("/proc/self/uid_map")
                                                             << concat("0 ", user, " 1") << std::flush;
}

bool ip(const std::string& arguments) {
    return std::system(("PATH=$PATH:/usr/sbin:/sbin ip " + arguments).c_str()) == 0;
}

template <class Record>
Record& recordOf(ifreq& request) {
    return *reinterpret_cast<Record*>(request.ifr_data);
}

int failWith(int error) {
    errno = error;
    return -1;
}

/// Fakes a driver that answers one ethtool command.
template <class Record>
void answer(std::uint32_t command, std::function<void(Record&)> fill) {
    fakeDriver = [command, fill = std::move(fill)](unsigned long number, ifreq& request) {
        if (number != SIOCETHTOOL || recordOf<Record>(request).cmd != command) {
            return failWith(EOPNOTSUPP);
        }
        fill(recordOf<Record>(request));
        return 0;
    };
}

/// Fakes a driver whose counters have these names and the values 1, 2, 3...
void answerCounters(const std::vector<std::string>& names, std::uint32_t failingCommand = 0) {
    fakeDriver = [=](unsigned long /*number*/, ifreq& request) {
        const auto command = recordOf<std::uint32_t>(request);
        if (command == failingCommand) {
            return failWith(EIO);
        }
        if (command == ETHTOOL_GDRVINFO) {
            recordOf<ethtool_drvinfo>(request).n_stats = static_cast<std::uint32_t>(names.size());
            return 0;
        }
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (command == ETHTOOL_GSTRINGS) {
                std::ranges::copy(names[index], recordOf<ethtool_gstrings>(request).data + index * ETH_GSTRING_LEN);
            } else {
                recordOf<ethtool_stats>(request).data[index] = index + 1;
            }
        }
        return 0;
    };
}

TEST_F(InterfaceRequest, ReadsAVethPairFromTheKernel) {
    if (!enterPrivateNetwork() || !ip("link add vmnic0 address 02:0a:bc:00:53:ff type veth peer name vmnic1")) {
        GTEST_SKIP() << "no veth pair can be made in a private network namespace";
    }
    openSocket();

    // No count is stored yet, and the kernel writes all its counters.
    EXPECT_EQ(nics._get_eth_stats(nic), 0);
    EXPECT_GT(nic->numStats, 0U);

    EXPECT_EQ(nics._get_driver_info(nic), 0);
    EXPECT_EQ(std::tie(nic->driver, nic->busInfo, nic->bus, nic->slot, nic->func), std::tuple("veth", "", 0U, 0U, 0U));
    EXPECT_EQ(nics._get_eth_settings(nic), 0);
    EXPECT_EQ(std::tie(nic->link_speed, nic->duplex, nic->auto_neg), std::tuple(10000, 1, 0));
    EXPECT_EQ(nics._get_curr_MAC(nic), 0);
    EXPECT_EQ(nic->currMAC, "020ABC0053FF");
    EXPECT_EQ(nics._get_perm_MAC(nic), 0);
    EXPECT_EQ(nic->permMAC, "000000000000");

    EXPECT_EQ(nics._get_link_status(nic), 0);
    EXPECT_EQ(nic->linkStatus, 2);
    ASSERT_TRUE(ip("link set vmnic0 up") && ip("link set vmnic1 up"));
    EXPECT_EQ(nics._get_link_status(nic), 0);
    expectLogged("linkStatus from ioctl() is 1  (up)");

    EXPECT_EQ(nics._get_perm_MAC(&nics.netIfs[1]), -1) << "the other record has no descriptor";
    EXPECT_EQ(nics._get_wol_settings(nic), -1);
    expectLogged("ERROR! ETHTOOL_GWOL ioctl to vmnic0 failed with errno 95 Operation not supported");
}

TEST_F(InterfaceRequest, AFailureIsReturnedAndLogged) {
    const std::pair<int (EthernetMRI::*)(net_if*), const char*> requests[] = {
        {&EthernetMRI::_get_driver_info, "ERROR: ETHTOOL_GDRVINFO ioctl to no-such-interface failed with errno 19 No"},
        {&EthernetMRI::_get_link_status, "ERROR: ETHTOOL_GLINK ioctl to no-such-interface  failed with errno 19 No"},
        {&EthernetMRI::_get_eth_settings, "ETHTOOL_GSET ioctl to no-such-interface failed with rval -1, errno 19"},
        {&EthernetMRI::_get_eth_stats, "failed with errno 19"},
        {&EthernetMRI::_get_curr_MAC, "INFO: ioctl(SIOCGIFHWADDR) for no-such-interface: errno=19, No such device, "},
        {&EthernetMRI::_get_perm_MAC, "ERROR: ETHTOOL_GPERMADDR ioctl to no-such-interface failed, (errno=19, -1), "},
        {&EthernetMRI::_get_coalesce, "ERROR: ETHTOOL_GCOALESCE ioctl to no-such-interface  failed with errno 19 No"},
    };
    openSocket();
    nic->ifname = "no-such-interface";  // longer than a request has room for
    for (const auto& [request, line] : requests) {
        EXPECT_EQ((nics.*request)(nic), -1) << line;
        EXPECT_THAT(log.take(), Contains(HasSubstr(line)));
    }
    EXPECT_EQ(std::tie(nic->linkStatus, nic->link_speed, nic->currMAC), std::tuple(0, 1000, "00:00:5e:00:53:01"));
}

TEST_F(InterfaceRequest, ParsesTheBusInformation) {
    const std::pair<std::string, std::array<unsigned, 4>> cases[] = {
        {"001a:0b:1f.7", {0x1a, 0xb, 0x1f, 7}},
        {"c5:02.1", {0x1a, 0xc5, 2, 1}},
        {std::string(ETHTOOL_BUSINFO_LEN, 'b'), {0, 0, 0, 0}},
    };
    for (const auto& row : cases) {
        answer<ethtool_drvinfo>(ETHTOOL_GDRVINFO, [&](ethtool_drvinfo& info) {
            std::ranges::copy(row.first, info.bus_info);
            std::strcpy(info.version, "driver 2");
            std::strcpy(info.fw_version, "firmware 3");
            std::strcpy(info.erom_version, "the next field");
        });
        EXPECT_EQ(nics._get_driver_info(nic), 0);
        EXPECT_EQ(std::tie(nic->busInfo, nic->driverVersion, nic->fwVersion),
                  std::tuple(row.first, "driver 2", "firmware 3"));
        EXPECT_EQ((std::array{nic->domain, nic->bus, nic->slot, nic->func}), row.second);
    }
}

TEST_F(InterfaceRequest, ReadsTheSettingsThatVethLacks) {
    answer<ethtool_cmd>(ETHTOOL_GSET, [](ethtool_cmd& settings) {
        ethtool_cmd_speed_set(&settings, 100000);
        settings.port = PORT_FIBRE;
    });
    EXPECT_EQ(nics._get_eth_settings(nic), 0);
    EXPECT_EQ(std::tie(nic->link_speed, nic->port_type), std::tuple(65535, 3));

    answer<ethtool_wolinfo>(ETHTOOL_GWOL, [](ethtool_wolinfo& wake) {
        wake.supported = 0x12f;
        wake.wolopts = 0x20;
    });
    EXPECT_EQ(nics._get_wol_settings(nic), 0);
    EXPECT_EQ(std::tie(nic->wakeOnLanSupported, nic->wakeOnLanEnabled), std::tuple(0x2f, 0x20));

    answer<ethtool_coalesce>(ETHTOOL_GCOALESCE, [](ethtool_coalesce& params) { params.rate_sample_interval = 12; });
    EXPECT_EQ(nics._get_coalesce(nic), 0);
    EXPECT_EQ(nics._get_mtu(nic), 0);
    EXPECT_EQ(std::tie(nic->sampleInterval, nic->mtu), std::tuple(12U, 65535U));

    EXPECT_EQ(nics._get_perm_MAC(nic), -1);
    expectLogged("failed with rval -1, (errno 95) EOPNOTSUPP!");
}

TEST_F(InterfaceRequest, FindsTheCountersByTheirNames) {
    answerCounters({"rx_octets", "tx bytes", "rx_ucast_packets", "tx_packets", "rx_align_errors", "tx_deferred",
                    "tx_excess_collisions", "rx_frame_errors", "rx_errors", "tx_mac_errors", "tx_late_collisions",
                    "tx_multi_coll_ok", "tx_single_coll_ok", "rx_mac_ctrl_frames", "rx_bytes_queue_0",
                    std::string(ETH_GSTRING_LEN, 'x')});
    const auto counters = [this] {
        return std::array{nic->bytesReceived,
                          nic->bytesTransmitted,
                          nic->packetsReceived,
                          nic->packetsTransmitted,
                          nic->alignmentErrors,
                          nic->deferredTransmissions,
                          nic->excessiveCollisions,
                          nic->fcsErrors,
                          nic->internalMACReceiveErrors,
                          nic->internalMACTransmitErrors,
                          nic->lateCollisions,
                          nic->multipleCollisionFrames,
                          nic->singleCollisionFrames};
    };
    const auto expected = testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 14, 10, 11, 12, 13);
    EXPECT_EQ(nics._get_eth_stats(nic), 0);
    EXPECT_THAT(counters(), expected);

    for (const std::uint32_t failing : {ETHTOOL_GSTRINGS, ETHTOOL_GSTATS}) {
        answerCounters({"tx_bytes"}, failing);
        EXPECT_EQ(nics._get_eth_stats(nic), -1);
        EXPECT_THAT(counters(), expected);
    }
}

TEST_F(InterfaceRequest, AsksANetXenAdapterForItsPartitions) {
    unsigned partitioned = 9;
    EXPECT_EQ(nics._getNtXnPartitionInfo("vmnic7", partitioned), 1);
    EXPECT_EQ(partitioned, 9U);
    EXPECT_EQ(nics._getNtXnPartitionInfo("vmnic0", partitioned), 1);
    expectLogged("ERROR opening socket for NetXen ioctl!");

    openSocket();
    const struct {
        int requestResult;
        std::uint32_t adapterResult;
        std::uint32_t data;
        std::pair<int, unsigned> expected;
    } cases[] = {{0, 0, 1, {0, 1}}, {0, 0, 0x101, {0, 0}}, {0, 5, 1, {0, 0}}, {-1, 0, 1, {1, 0}}};
    for (const auto& row : cases) {
        fakeDriver = [&](unsigned long number, ifreq& request) {
            using Words = std::array<std::uint32_t, 24>;
            auto& block = recordOf<Words>(request);
            EXPECT_EQ(number, 0x89f1U);
            EXPECT_STREQ(request.ifr_name, "vmnic0");
            EXPECT_EQ(block, (Words{1, 0, 0x82020e0, 0, 4}));
            block[5] = row.adapterResult;
            block[6] = row.data;
            return row.requestResult;
        };
        const int result = nics._getNtXnPartitionInfo("vmnic0", partitioned);
        EXPECT_EQ(std::pair(result, partitioned), row.expected);
    }
}

}  // namespace
}  // namespace TVQ::Testing
