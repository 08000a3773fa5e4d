// The NIC library over the management call, the PCI inventory and the list file.
#include <sys/stat.h>

#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"
#include "tests/devices/DeviceTest.h"
#include "tests/support/Fifo.h"

namespace TVQ::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

std::string printed(const net_if& nic) {
    testing::internal::CaptureStdout();
    nic.print();
    return testing::internal::GetCapturedStdout();
}

class Ethernet : public DeviceTest {
protected:
    net_if firstNic() {
        root.save();
        EthernetMRI nics(caller);
        EXPECT_EQ(nics.get_network_data(), 0);
        return nics.netIfs.at(0);
    }

    /// Makes the inventory `count` functions of one Broadcom adapter, and two neighbours.
    void splitAdapter(int count) {
        const auto function = [](int bus, int device, int number) {
            return Json{{"Address", {{"Bus", bus}, {"Device", device}, {"Function", number % 8}}},
                        {"VendorId", 0x14e4},
                        {"DeviceId", 0x1650}};
        };
        host["PCIDevices"] = {function(7, 3, 0), function(8, 2, 0)};
        for (int number = 0; number < count; ++number) {
            host["PCIDevices"].push_back(function(kAdapter.bus, kAdapter.device, number));
        }
        root.save();
    }

    static constexpr pcidev_t kAdapter{0, 7, 2, 0};
};

/// A member of a record: where it lies and how wide it is.
struct Placed {
    std::ptrdiff_t offset;
    std::size_t width;
    std::size_t alignment;
};

// Outside callers read the members in this order and these widths, each at its natural alignment.
TEST_F(Ethernet, ARecordLaysOutItsMembersInOrder) {
    const net_if nic(caller);
    const auto at = [&nic](const auto& member) {
        return Placed{reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&nic), sizeof member,
                      alignof(decltype(member))};
    };
    constexpr std::size_t kText = sizeof(std::string);
    const std::pair<Placed, std::size_t> members[] = {
        {at(nic.fd), 4},
        {at(nic.numStats), 4},
        {at(nic.ifname), kText},
        {at(nic.driver), kText},
        {at(nic.driverVersion), kText},
        {at(nic.fwVersion), kText},
        {at(nic.busInfo), kText},
        {at(nic.domain), 4},
        {at(nic.bus), 4},
        {at(nic.slot), 4},
        {at(nic.func), 4},
        {at(nic.linkStatus), 4},
        {at(nic.link_speed), 2},
        {at(nic.reserved), 2},
        {at(nic.duplex), 1},
        {at(nic.port_type), 1},
        {at(nic.auto_neg), 1},
        {at(nic.wakeOnLanSupported), 1},
        {at(nic.wakeOnLanEnabled), 1},
        {at(nic.mtu), 4},
        {at(nic.sampleInterval), 4},
        {at(nic.bytesReceived), 8},
        {at(nic.bytesTransmitted), 8},
        {at(nic.packetsReceived), 8},
        {at(nic.packetsTransmitted), 8},
        {at(nic.alignmentErrors), 8},
        {at(nic.deferredTransmissions), 8},
        {at(nic.excessiveCollisions), 8},
        {at(nic.fcsErrors), 8},
        {at(nic.internalMACReceiveErrors), 8},
        {at(nic.internalMACTransmitErrors), 8},
        {at(nic.lateCollisions), 8},
        {at(nic.multipleCollisionFrames), 8},
        {at(nic.singleCollisionFrames), 8},
        {at(nic.currMAC), kText},
        {at(nic.permMAC), kText},
        {at(nic.vendorId), 4},
        {at(nic.deviceId), 4},
        {at(nic.pciDeviceText), kText},
        {at(nic.moduleName), kText},
        {at(nic.logger), sizeof(Logger)},
    };
    std::size_t end = 0;
    for (std::size_t position = 0; position < std::size(members); ++position) {
        const auto& [placed, width] = members[position];
        const auto alignment = placed.alignment;
        EXPECT_EQ(placed.width, width) << "member " << position + 1;
        EXPECT_EQ(placed.offset, static_cast<std::ptrdiff_t>((end + alignment - 1) / alignment * alignment))
            << "member " << position + 1;
        end = static_cast<std::size_t>(placed.offset) + placed.width;
    }
}

TEST_F(Ethernet, ListsTheExampleHost) {
    EthernetMRI nics(caller);
    EXPECT_THAT(log.take(), ElementsAre("[info] caller:EthernetMRI: cxtor()", HasSubstr(" Unable to open file "),
                                        EndsWith("NicListread is 0")));
    ASSERT_EQ(nics.get_network_data(), 0);
    ASSERT_EQ(nics.numNetIfs, 2);
    EXPECT_EQ(printed(nics.netIfs[0]),
              "net_if print()\n"
              "Number of u64s returned for GSTATS: 0\n"
              "interface name:  vmnic0\n"
              "driver:          nvge\n"
              "driver version:  2.1.0\n"
              "fw version:      1.46\n"
              "bus info string: 0000:02:01.3\n"
              "bus info values: \n"
              "  domain= 0, bus= 2, slot= 1, func= 3\n"
              "Module name: \n"
              "Current MAC address:   00:00:5e:00:53:01\n"
              "Permanent MAC address: 00:00:5e:00:53:01\n"
              "physical link status: 1 up\n"
              "link Speed is 1000 Mb/s\n"
              "Duplex  = Full\n"
              "port    = 0\n"
              "autoneg = 1\n"
              "wakeOnLanSupported = 1\n"
              "wakeOnLanEnabled   = 0\n"
              "mtu = 1500\n"
              "sample Interval = 4\n"
              "Statistics\n"
              "Bytes Received = 9100000000\n"
              "Bytes Transmitted = 5200000000\n"
              "Packets Received = 81000\n"
              "Packets Transmitted = 64000\n"
              "Alignment Errors = 0\n"
              "Deferred Transmissions = 0\n"
              "Excessive Collisions = 0\n"
              "FCS Errors = 27\n"
              "Internal MAC Receive Errors = 10\n"
              "Internal MAC Transmit Errors = 17\n"
              "Late Collisions = 0\n"
              "Multiple Collision Frames = 0\n"
              "Single Collision Frames = 0\n");

    // The second NIC has more ports and modes than the first call has room for.
    EXPECT_THAT(log.take(), IsSupersetOf({EndsWith("Ports: 3"), EndsWith("Links: 2"), EndsWith("Options: 0"),
                                          EndsWith("Success getting Props")}));
    auto& second = nics.netIfs[1];
    EXPECT_EQ(std::tie(second.vendorId, second.deviceId, second.pciDeviceText, second.fd),
              std::tuple(64512U, 4112U, "Norvane 10Gb Ethernet", -1));
    EXPECT_THAT(printed(second),
                HasSubstr("2 down\nlink Speed is UNKNOWN\nDuplex  = Half\nport    = 3\nautoneg = 0\n"));
    second.linkStatus = 5;
    EXPECT_THAT(printed(second), HasSubstr("physical link status: 5 unknown\n"));
}

TEST_F(Ethernet, MapsTheLinkProperties) {
    const struct {
        const char* state;
        const char* duplexText;
        const char* medium;
        std::uint64_t speed;
        std::tuple<int, int, int, int> expected;
    } cases[] = {
        {"Down, then Up again", "Full duplex", "Fibre", 65534, {1, 255, 3, 65534}},
        {"Link is Down", "Half", "fibre", 100000, {2, 0, 0, 65535}},
        {"up", "", "Twisted Pair", (1ULL << 32U) + 10, {0, 255, 0, 65535}},
    };
    for (const auto& row : cases) {
        host["NICs"][0]["Properties"] = {
            {"LinkState", row.state}, {"Duplex", row.duplexText}, {"Medium", row.medium}, {"Speed", row.speed}};
        const auto nic = firstNic();
        EXPECT_EQ(std::tie(nic.linkStatus, nic.duplex, nic.port_type, nic.link_speed), row.expected) << row.state;
    }
}

TEST_F(Ethernet, ATextThatFillsItsFieldEndsThere) {
    host["NICs"][0]["DriverInfo"]["Driver"] = std::string(128, 'd');
    EXPECT_EQ(firstNic().driver, std::string(128, 'd'));
}

TEST_F(Ethernet, KeepsANicWhoseStepsFail) {
    host["NICs"][0] = {{"Name", "vmnic0"}};
    host.erase("PCIDevices");
    const auto nic = firstNic();
    EXPECT_THAT(
        log.take(),
        IsSupersetOf({EndsWith("ERROR finding any PCI Devices from PCIMRI!!!"),
                      EndsWith("NICMGMT_GET_PROPERTIES rc nonZero: "), EndsWith("NICMGMT_GET_DRIVER_INFO failed"),
                      EndsWith("NICMGMT_GET_NORMAL_COALESCE_PARAMS failed"), EndsWith("NICMGMT_GET_STATS failed")}));
    net_if defaults(caller);
    defaults.ifname = "vmnic0";
    EXPECT_EQ(printed(nic), printed(defaults));
    EXPECT_THAT(printed(nic), HasSubstr("0 unknown\nlink Speed is 65535 Mb/s\nDuplex is UNKNOWN\n"));
}

TEST_F(Ethernet, FindsItsPciRecordByName) {
    host["PCIDevices"][1]["InterfaceName"] = "vmnic0";
    auto nic = firstNic();
    EXPECT_EQ(std::tie(nic.bus, nic.slot, nic.func, nic.deviceId, nic.pciDeviceText),
              std::tuple(5U, 0U, 0U, 4112U, "Norvane 10Gb Ethernet"))
        << "the last record of the name holds";

    host["PCIDevices"][0]["InterfaceName"] = host["PCIDevices"][1]["InterfaceName"] = "vmnic00";
    nic = firstNic();
    EXPECT_EQ(std::tie(nic.domain, nic.bus, nic.slot, nic.func, nic.vendorId, nic.deviceId, nic.pciDeviceText),
              std::tuple(0U, 0U, 0U, 0U, 0U, 0U, ""));
}

TEST_F(Ethernet, AFailedListIsNotAHostWithoutNics) {
    EthernetMRI nics(caller);
    for (const char* call : {"NicMgmtCall", "NICMGMT_GET_NIC_LIST"}) {
        host["Faults"] = {{call, "fail"}};
        root.save();
        EXPECT_EQ(nics.get_network_data(), 1) << call;
        EXPECT_THAT(nics.netIfs, IsEmpty());
        expectLogged("NICMGMT_GET_NIC_LIST failed ");

        host.erase("Faults");
        root.save();
        EXPECT_EQ(nics.get_network_data(), 0);
    }
    host.erase("NICs");
    root.save();
    EXPECT_EQ(nics.get_network_data(), 0);
    EXPECT_EQ(nics.numNetIfs, 0);
    EXPECT_THAT(nics.netIfs, IsEmpty());
}

TEST_F(Ethernet, TheSharedPlatformNamesItselfInTheLineOfABadDescription) {
    EthernetMRI nics(caller);
    log.take();
    host["NICs"][0]["Colour"] = "red";
    root.save();
    nics.get_network_data();
    const auto error = root.path(HostRoot::kDescriptionFile).string() + ": NICs[0].Colour: unknown key";
    EXPECT_THAT(log.take(), Contains("[error] tvqplatform:HostDescription: " + error));
}

TEST_F(Ethernet, RefreshesOneNicByName) {
    EthernetMRI nics(caller);
    nics.get_network_data();
    auto& described = host["NICs"][1];
    described["Properties"]["LinkState"] = "Up";
    described["Stats"] = {5};
    root.save();

    const net_if* nic = &nics.netIfs[1];
    EXPECT_EQ(nics._get_eth_stats("vmnic1"), nic);
    EXPECT_EQ(std::tie(nic->packetsReceived, nic->linkStatus), std::tuple(5U, 2));
    EXPECT_EQ(nics._get_link_status("vmnic1"), nic);
    EXPECT_EQ(nic->linkStatus, 1);

    described["Properties"]["MTU"] = 1400;
    described.erase("Stats");
    root.save();
    EXPECT_EQ(nics._get_eth_settings("vmnic1")->mtu, 1400U);
    EXPECT_EQ(nics._get_eth_stats("vmnic1")->packetsReceived, 5U);

    log.take();
    EXPECT_EQ(nics._get_eth_stats("vmnic"), nullptr);
    EXPECT_EQ(nics._get_link_status("vmnic10"), nullptr);
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(Ethernet, LocatesAFunction) {
    const auto onBlade = [](int slot, int rootPort) {
        return Json{{"PCIDeviceSlotInfoforSW",
                     {{"Enclosure", 1}, {"Blade", 3}, {"RootComplex", 6}, {"RootPort", rootPort}, {"Slot", slot}}}};
    };
    const char* const kEmbedded = "88-FF-00-FF-FF-FF-FF-FF";
    const std::tuple<bool, Json, const char*> cases[] = {
        {false, {{"PCIDeviceSlotNum", 4}}, "85-FF-04-FF-FF-FF-FF-FF"},
        {false, {{"PCIDeviceSlotNum", 0}}, kEmbedded},
        {false, {{"PCIDeviceSlotNum", -1}}, kEmbedded},
        {false, onBlade(2, 5), kEmbedded},
        {true, onBlade(2, 3), "83-FF-02-03-06-03-00-01"},
        {true, onBlade(2, 5), "84-FF-02-05-06-03-00-01"},
        {true, onBlade(2, 7), "84-FF-02-07-06-03-00-01"},
        {true, onBlade(2, 4), "88-FF-02-04-06-03-00-01"},
        {true, onBlade(0, 5), kEmbedded},
        {true, onBlade(-1, 5), kEmbedded},
        {true, {{"PCIDeviceSlotNum", 4}}, kEmbedded},
    };
    EthernetMRI nics(caller);
    for (auto [stormwing, device, expected] : cases) {
        device["Address"] = {{"Bus", 7}, {"Device", 2}};
        host["PCIDevices"][2] = device;
        host["ComputerSystem"]["isStormwing"] = stormwing;
        root.save();
        EXPECT_EQ(BMC_physloc_to_str(nics.get_dev_loc(kAdapter)), expected) << device;
    }
}

TEST_F(Ethernet, CountsTheFunctionsOfAnAdapter) {
    EthernetMRI nics(caller);
    unsigned partitioned = 9;
    EXPECT_EQ(nics._getBrcmPartitionInfo(0x1651, kAdapter, partitioned), 1);
    EXPECT_EQ(partitioned, 9U);

    for (const int functions : {2, 3, 8, 16}) {
        splitAdapter(functions);
        EXPECT_EQ(nics._getBrcmPartitionInfo(0x1650, kAdapter, partitioned), 0);
        EXPECT_EQ(partitioned, functions == 2 ? 0U : 1U) << functions;
        EXPECT_EQ(nics.isAdapterPartitioned(kAdapter), functions == 8) << functions;
    }

    // Only Broadcom's own rule looks at the ids.
    splitAdapter(8);
    for (std::size_t position = 4; position < 10; ++position) {
        host["PCIDevices"][position][position % 2 == 0 ? "VendorId" : "DeviceId"] = 1;
    }
    root.save();
    EXPECT_EQ(nics._getBrcmPartitionInfo(0x1650, kAdapter, partitioned), 0);
    EXPECT_EQ(partitioned, 0U);
    EXPECT_TRUE(nics.isAdapterPartitioned(kAdapter));

    host.erase("PCIDevices");
    root.save();
    EXPECT_EQ(nics._getBrcmPartitionInfo(0x1650, kAdapter, partitioned), 1);
}

TEST_F(Ethernet, NamesTheDeviceNodesThatTheListFileHas) {
    std::vector<std::string> names{"stale"};
    const auto failsWith = [&](const std::string& line) {
        EXPECT_EQ(EthernetMRI(caller)._get_interface_list(names), 1);
        EXPECT_THAT(names, IsEmpty());
        EXPECT_THAT(log.take(), Contains(HasSubstr(line)));
    };
    failsWith("NetworkList file IS NOT read successfully");
    // A FIFO there waits for a writer that never comes.
    std::filesystem::create_directories(root.path("/opt/tvq"));
    ASSERT_EQ(mkfifo(root.path("/opt/tvq/niclist.txt").c_str(), 0600), 0);
    runWithoutWaitingOn(root.path("/opt/tvq/niclist.txt"),
                        [&] { failsWith("NetworkList file IS NOT read successfully"); });
    std::filesystem::remove(root.path("/opt/tvq/niclist.txt"));
    root.write("/opt/tvq/niclist.txt", "Name vmnic9\n\n");
    failsWith("ifdevnameNicList.size is 0");
    // A line longer than 1023 characters comes in pieces.
    root.write("/opt/tvq/niclist.txt", "Name PCI\n  vmnic2 0000:02\nvmnic10\nvmnic1\t0000:05\nvmnic3\r\n" +
                                           std::string(1023, ' ') + ".vmnic4\nvmnic5");
    failsWith("No file entries in ");
    root.write("/vmfs/devices/char/vmkdriver/vmnic9", "");
    failsWith("No valid interface names found! ");

    for (const std::string node : {"vmnic2", "vmnic1", "vmnic10", ".vmnic4", "Name"}) {
        root.write("/vmfs/devices/char/vmkdriver/" + node, "");
    }
    EthernetMRI nics(caller);
    EXPECT_THAT(nics.ifdevnameNicList, ElementsAre("vmnic2", "vmnic10", "vmnic1", "vmnic3", ".vmnic4", "vmnic5"));
    EXPECT_EQ(nics._get_interface_list(names), 0);
    EXPECT_THAT(names, ElementsAre("vmnic1", "vmnic10", "vmnic2"));
}

// The list is read as the C library's line reading gave it, pieces of at most 1023 characters each ended by a NUL, up
// to 1 MiB: a larger file is no list.
TEST_F(Ethernet, TheListFileIsReadUpTo1MiBAndANulEndsALine) {
    constexpr std::size_t kMiB = 1 << 20;
    const auto padded = [](std::string text, std::size_t size) { return text + std::string(size - text.size(), ' '); };
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string list;
        std::vector<std::string> nics;
    } cases[] = {
        {"a NUL ends its line", "vmnic1\0 vmnic2\n vmnic3\n\0vmnic4\n"s, {"vmnic1", "vmnic3"}},
        {"a NUL ends its piece", "vmnic5\0"s + std::string(1016, ' ') + "vmnic6\n", {"vmnic5", "vmnic6"}},
        {"1 MiB", padded("vmnic7\n", kMiB), {"vmnic7"}},
        {"1 MiB and a byte", padded("vmnic7\n", kMiB + 1), {}},
    };
    for (const auto& [name, list, nics] : cases) {
        root.write("/opt/tvq/niclist.txt", list);
        log.take();
        const EthernetMRI read(caller);
        EXPECT_EQ(read.ifdevnameNicList, nics) << name;
        EXPECT_EQ(read.NicListread, !nics.empty()) << name;
        EXPECT_THAT(log.take(), Contains(HasSubstr(" Unable to open file ")).Times(nics.empty() ? 1 : 0)) << name;
    }
}

TEST_F(Ethernet, OwnsTheDescriptorsOfItsRecords) {
    root.write("/dev/vmnic0", "");
    root.write("/outside", "");
    const auto before = openDescriptors();
    EthernetMRI nics(caller);
    for (int round = 0; round < 2; ++round) {
        nics.get_network_data();
        EXPECT_EQ(nics._get_socket_desc(nics._find_interface("vmnic0")), 0);
        EXPECT_EQ(nics._get_socket_desc(nics._find_interface("vmnic0")), 0);
        EXPECT_EQ(openDescriptors(), before + 1);
    }
    auto& other = nics.netIfs[1];
    for (const char* name : {"vmnic1", "../outside"}) {
        other.ifname = name;
        EXPECT_EQ(nics._get_socket_desc(&other), -1) << name;
        EXPECT_EQ(other.fd, -1);
        expectLogged("ERROR! Cannot open network device!");
    }
}

TEST_F(Ethernet, ADescriptionThatNoPlatformCouldGiveIsRefused) {
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"/NICs/0/Name", "vmnic01234567890", "NICs[0].Name: expected at most 15 characters"},
        {"/HBAs/0/TesselPCIInfo/Function", 8, "HBAs[0].TesselPCIInfo.Function: expected a whole number from 0 to 7"},
        {"/Faults/NicMgmtCall", "throw", R"(Faults.NicMgmtCall: expected "fail")"},
    };
    EthernetMRI nics(caller);
    const auto good = host;
    for (const auto& [place, value, error] : cases) {
        host = good;
        host[Json::json_pointer(place)] = value;
        root.save();
        EXPECT_EQ(nics.get_network_data(), 0);
        expectLogged(error);
    }
}

}  // namespace
}  // namespace TVQ::Testing
