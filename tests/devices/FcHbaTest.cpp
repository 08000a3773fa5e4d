// The Fibre Channel library, through the system's HBA API and the vendor library in HbaVendor.cpp.
#include <dlfcn.h>

#include <thread>

#include "common/ManagedResourceInterfaces/FcHbaMRA/FcHbaMRA.h"
#include "common/ManagedResourceInterfaces/FcHbaMRA/HbaApi.h"
#include "platform/hardware/HostDescription.h"
#include "tests/devices/DeviceTest.h"

namespace {

constexpr std::string_view kHbaConfiguration = "/etc/hba.conf";

}  // namespace

// The HBA API knows no other place for its configuration, so this program moves that one file under the host's root.
extern "C" std::FILE* fopen(const char* path, const char* mode) {
    static const auto next = reinterpret_cast<decltype(&fopen)>(dlsym(RTLD_NEXT, "fopen"));
    return next(path == kHbaConfiguration ? TVQ::hostPath(path).c_str() : path, mode);
}

namespace TVQ::Testing {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;

using Adapter = std::unique_ptr<FcHbaAdapter>;

std::vector<std::int64_t> countersOf(const FcHbaPort& port) {
    return {port.getSecondsSinceLastReset(),
            port.getTxFrames(),
            port.getTxWords(),
            port.getRxFrames(),
            port.getRxWords(),
            port.getLIPCount(),
            port.getNOSCount(),
            port.getErrorFrames(),
            port.getDumpedFrames(),
            port.getLinkFailureCount(),
            port.getLossOfSyncCount(),
            port.getLossOfSignalCount(),
            port.getPrimitiveSeqProtocolErrCount(),
            port.getInvalidTxWordCount(),
            port.getInvalidCRCCount()};
}

class FcHba : public DeviceTest {
protected:
    FcHba() { root.write(kHbaConfiguration, "com.example.hba " TVQ_HBA_VENDOR "\n"); }

    Adapter first(FcHbaMRA& hbas) {
        root.save();
        return Adapter(hbas.getFirstData(status));
    }

    FcHbaAdapterStatusEnum status = FcHbaAdapterNotAllocated;
};

TEST_F(FcHba, ReadsAnAdapterAndItsPort) {
    FcHbaMRA hbas(caller);
    EXPECT_THAT(log.take(), ElementsAre("[info] caller:FcHbaMRA: ctor()", EndsWith("HBA API Library version is 2"),
                                        EndsWith("Calling HBA_LoadLibrary()..."), EndsWith("Found 5 Adapters")));
    const auto adapter = first(hbas);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(log.take(), Contains("[info] caller:FcHbaMRA:FcHbaAdapter:FcHbaPort: cxtor()"));

    EXPECT_THAT((std::array{adapter->getManufacturer(), adapter->getSerialNumber(), adapter->getModelDescription(),
                            adapter->getHardwareVersion(), adapter->getOptionROMVersion(), adapter->getFWVersion()}),
                ElementsAre(std::string(64, 'M'), "SN 01", "Dual port adapter", "B2", "3.1", "8.07"));
    // These are not cleaned.
    EXPECT_THAT((std::array{adapter->getName(), adapter->getModel(), adapter->getNodeSymbolicName(),
                            adapter->getDriverVersion(), adapter->driverName}),
                ElementsAre("fc0", "FC  16 ", "node ", "11.4 ", "nvfc"));
    EXPECT_EQ(adapter->nodeWWNtoString(), "2000000AAB010203");

    ASSERT_EQ(adapter->ports.size(), 1U);
    const auto& port = adapter->ports[0];
    EXPECT_THAT(
        (std::array{port.portWWNtoString(), port.fabricNametoString(), port.getPortTypeStr(), port.getPortStateStr(),
                    port.getSymbolicName(), port.getOSDeviceName()}),
        ElementsAre("21:00:00:0A:AB:01:02:04", "10:00:00:00:00:00:00:FE", "Fabric", "Online", "port", "vmhba2"));
    EXPECT_EQ(std::tuple(port.getPortFcID(), port.getPortSupportedSpeed(), port.getPortSpeed(),
                         port.getPortMaxFrameSize(), port.supportedFc4Types[0], port.activeFc4Types[0]),
              std::tuple(0x010200U, 0x38U, 0x10U, 2048U, 3, 1));
    EXPECT_THAT(countersOf(port), ElementsAre(testing::Gt(0), 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}

TEST_F(FcHba, WalksOnPastEveryKindOfFault) {
    host["HBAs"][1] = Json::object();
    host["HBAs"][2] = host["HBAs"][0];
    host["HBAs"][2]["Handle"] = 3;
    FcHbaMRA hbas(caller);
    std::vector<std::tuple<int, std::string, std::string, std::string>> seen;
    for (auto adapter = first(hbas); adapter; adapter.reset(hbas.getNextData(adapter.get(), status))) {
        seen.emplace_back(status, adapter->getName(), adapter->getFWVersion(), adapter->getPCISlot());
    }
    EXPECT_THAT(seen, ElementsAre(std::tuple(0, "fc0", "8.07", "12"), std::tuple(1, "fc1", "8.07", "-1"),
                                  std::tuple(1, "fc2", "Undefined", "12"), std::tuple(1, "fc3", "Undefined", "-1"),
                                  std::tuple(1, "Undefined", "Undefined", "-1")));
    EXPECT_EQ(hbas.getNextData(nullptr, status), nullptr);
    EXPECT_EQ(status, 1) << "the end leaves the status";

    const std::string error = "[error] caller:FcHbaMRA:FcHbaAdapter: ";
    EXPECT_THAT(log.take(),
                IsSupersetOf({error + "HBA_GetAdapterPortAttributes() fc1 Failed()",
                              error + "HBA_GetPortStatistics() fc1 Failed()",
                              error + "tessel access failed: the adapter has no library path",
                              error + "HBA_GetAdapterAttributes() fc2 Failed()",
                              error + "HBA_OpenAdapter() fc3 Failed()", error + "HBA_GetAdapterName() Failed()"}));
}

TEST_F(FcHba, SkipsAPortWithoutAttributesAndKeepsOneWithoutCounters) {
    FcHbaMRA hbas(caller);
    const Adapter adapter(hbas.getNextData(first(hbas).get(), status));
    EXPECT_EQ(adapter->getNumberOfPorts(), 3U);
    ASSERT_EQ(adapter->ports.size(), 2U);
    EXPECT_EQ(adapter->ports[0].getPortNumber(), 1);
    EXPECT_THAT(countersOf(adapter->ports[0]), Each(0));
    EXPECT_EQ(adapter->ports[1].getTxFrames(), 2);
}

TEST_F(FcHba, TwoThreadsRefreshOneAdapterInTurn) {
    constexpr int kRounds = 100;
    FcHbaMRA hbas(caller);
    const auto adapter = first(hbas);
    const auto before = adapter->ports.at(0).getSecondsSinceLastReset();
    const auto refresh = [&] {
        for (int round = 0; round < kRounds; ++round) {
            EXPECT_EQ(hbas.getAdapterData(adapter.get()), 0);
        }
    };
    std::thread other(refresh);
    refresh();
    other.join();
    ASSERT_EQ(adapter->ports.size(), 1U);
    EXPECT_EQ(adapter->ports[0].getSecondsSinceLastReset() - before, 2 * kRounds);
}

TEST_F(FcHba, AsksForThePciAddressUntilItIsKnown) {
    FcHbaMRA hbas(caller);
    host["HBAs"][0]["Handle"] = 2;
    const auto adapter = first(hbas);
    pcidev_t address{};
    EXPECT_EQ(status, 0);
    EXPECT_EQ(adapter->getPCIInfo(address), 1);
    EXPECT_EQ(adapter->getPhysloc(), BMC_physloc_NULL);

    host["HBAs"][0]["Handle"] = 1;
    for (const int bus : {10, 11}) {
        host["HBAs"][0]["TesselPCIInfo"]["Bus"] = bus;
        root.save();
        adapter->updateAll();
        EXPECT_EQ(adapter->getPCIInfo(address), 0);
        EXPECT_EQ(address, (pcidev_t{0, 10, 3, 1}));
        EXPECT_EQ(adapter->getPhyslocStr(), "85-FF-0C-FF-FF-FF-FF-FF");
    }
}

// The HBA API lists the adapters of the library that its file names last first, and puts the library's number in the
// high half of their handles.
TEST_F(FcHba, TheVendorLibraryKnowsItsAdapterByTheLowHalfOfTheHandle) {
    root.write(kHbaConfiguration, "com.example.hba " TVQ_HBA_VENDOR "\ncom.example.hba2 " TVQ_HBA_VENDOR2 "\n");
    FcHbaMRA hbas(caller);
    ASSERT_EQ(hbas.numAdapters, 10);
    FcHbaAdapter adapter(caller);
    EXPECT_EQ(adapter.updateAll(), 0);
    EXPECT_EQ(adapter.getName(), "fd0");
    expectLogged("updateAll adapterName is fd0, hba_handle is 0x10001...");
    EXPECT_EQ(adapter.getPCISlot(), "12");
}

TEST_F(FcHba, KnowsPartNumbersOnlyOnStormwing) {
    FcHbaMRA hbas(caller);
    EXPECT_EQ(first(hbas)->getPartNumber(), "");
    host["ComputerSystem"]["isStormwing"] = true;
    EXPECT_EQ(first(hbas)->getPartNumber(), "FC0401-001");

    auto& device = host["PCIDevices"][2];
    device.update({{"VendorId", 0xfc02}, {"DeviceId", 0x1620}, {"SubDeviceId", 0x0122}});
    EXPECT_EQ(first(hbas)->getPartNumber(), "FC1602-002");
    device["SubVendorId"] = 0xa;
    EXPECT_EQ(first(hbas)->getPartNumber(), "");
    expectLogged("key doesnot exist..partnumberkeystr is fc021620000a0122 and partNumber is  ");
}

TEST_F(FcHba, FreesTheApiOnlyWhenItLoadedIt) {
    for (int round = 0; round < 2; ++round) {
        FcHbaMRA hbas(caller);
        {
            FcHbaMRA second(caller);
            EXPECT_THAT(log.take(), Contains("[warn] caller:FcHbaMRA: Could not load HBA library"));
            status = FcHbaAdapterUpdateFailed;
            EXPECT_EQ(first(second), nullptr);
            EXPECT_EQ(status, 0);
        }
        ASSERT_NE(first(hbas), nullptr);
        EXPECT_EQ(status, 0);
    }
}

TEST_F(FcHba, CleansTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {" ", " "}, {"\n\n", "\n"}, {"a  b   c  ", "a b c"}, {"  aa}~", " aa}"}, {"a\t\tb\xe9", "a\t\tb"},
    };
    for (auto [text, cleaned] : cases) {
        cleanStr(text.data());
        EXPECT_STREQ(text.c_str(), cleaned.c_str());
    }
}

TEST_F(FcHba, APortKeepsACounterThatIsNotSupported) {
    FcHbaPort port(caller);
    port.loadStatistics({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    port.loadStatistics({5, 5, -1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, -1});
    EXPECT_THAT(countersOf(port), ElementsAre(5, 5, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 15));
}

TEST_F(FcHba, APortNamesItsCodes) {
    FcHbaPort port(caller);
    EXPECT_EQ(
        std::tuple(port.getPortTypeStr(), port.getPortStateStr(), port.getSymbolicName(),
                   port.FcHbaPortSpeedToStr(port.getPortSpeed()), port.portWWNtoString(), port.fabricNametoString()),
        std::tuple("Unknown", "Unknown", "Undefined", "Unknown", "00:00:00:00:00:00:00:00", "00:00:00:00:00:00:00:00"));
    EXPECT_THAT(countersOf(port), Each(0));

    const std::tuple<std::uint32_t, const char*, const char*> codes[] = {
        {4, "Unknown", "Bypassed"},
        {6, "Public Loop", "Link Down"},
        {9, "Fabric expansion port", "Unknown"},
        {21, "Point to Point", "Unknown"},
    };
    for (const auto& [code, type, state] : codes) {
        HBA_PORTATTRIBUTES attributes{};
        attributes.PortType = attributes.PortState = code;
        port.loadAttributes(attributes, 0);
        EXPECT_EQ(port.getPortTypeStr(), type);
        EXPECT_EQ(port.getPortStateStr(), state);
    }

    const std::pair<std::uint32_t, const char*> speeds[] = {
        {0x803f, "Not Negotiated"},
        {0x3f, "16 GB"},
        {0x1f, "10 GB"},
        {0x1b, "8 GB"},
        {0xb, "4 GB"},
        {0x3, "2 GB"},
        {0x41, "1 GB"},
        {0x40, "Unknown"},
    };
    for (const auto& [mask, text] : speeds) {
        EXPECT_EQ(port.FcHbaPortSpeedToStr(FcHbaPortSpeedEnum{mask}), text);
    }
}

}  // namespace
}  // namespace TVQ::Testing
