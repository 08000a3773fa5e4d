// What an alert of each class carries, and its trap binding by binding.
#include "providers/common/Trap.h"
#include "tests/velora/AlertTest.h"

namespace TVQ::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

// `alertAfter` makes one change and gives the one alert expected from it; `expectTrap` then holds
// the same rows against both the alert's properties and the trap that was sent.
class AlertContentTest : public AlertTest {
protected:
    // Ends in a dot, for OID suffixes to be appended, and must hold the number that the
    // constructor puts in the description.
    static constexpr const char* kEnterprise = "1.3.6.1.4.1.4242.";

    AlertContentTest() { host.description["Settings"]["EnterpriseNumber"] = 4242; }

    Broker::Instance alertAfter(Json& device, const Json& change) {
        start();
        device.update(change);
        const auto alerts = run();
        EXPECT_THAT(alerts, SizeIs(1));
        // `EXPECT_THAT` lets the test go on after a wrong count, and `at` then throws on an empty
        // list.
        return alerts.at(0);
    }

    /// `further` has property, OID under the enterprise and value of each binding after the flags and the host name.
    void expectTrap(const Broker::Instance& alert, int number, int flags, const Json& further, std::size_t oidCount) {
        auto bindings = Json::array({
            {{"oid", concat(kEnterprise, "11.2.11.1")}, {"value", flags}},
            {{"oid", "1.3.6.1.2.1.1.5"}, {"value", "host01.example.com"}},
        });
        // First the trap's own OID, such as 1.3.6.1.4.1.4242.0.3015 for trap 3015, then places for
        // the two bindings above, so the first row of `further` lands at index 3.
        std::vector<std::string> oids{concat(kEnterprise, "0.", number), "", ""};
        Json properties{{"sysName", "host01.example.com"}};
        for (const auto& row : further) {
            oids.push_back(kEnterprise + row[1].get<std::string>());
            bindings.push_back({{"oid", oids.back()}, {"value", row[2]}});
            properties[row[0].get<std::string>()] = row[2];
        }
        // Fills the list up with `-1`: five rows give 3 + 5 = 8 entries, so a count of 10 adds
        // two. A count below 3 plus the rows would cut OIDs off.
        oids.resize(oidCount, "-1");
        properties["IndicationOIDs"] = oids;
        EXPECT_THAT(alert, HasProperties(properties));
        // Compares the whole list, so a second trap, a further binding or another order fails,
        // while `HasProperties` allows further properties.
        EXPECT_EQ(Json(traps), Json::array({{{"trap", number}, {"bindings", bindings}}}));
    }

    static void expectClasses(const Broker::Instance& alert, const char* own, const char* element) {
        EXPECT_EQ(alert.getClassName().str(), own);
        // The dot ends the class name, so a longer name that begins alike does not match.
        EXPECT_THAT(alert.getProperty("AlertingManagedElement").str(),
                    testing::StartsWith(concat("root/qxr:", element, '.')));
    }
};

TEST_F(AlertContentTest, Board) {
    // The firmware version changes along with the status: one alert is expected, and it must carry
    // the new 3.15.
    const auto alert = alertAfter(controller(), {{"ControllerOperationalStatus", 3}, {"FWVersion", "3.15"}});
    expectClasses(alert, "TVQ_VeloraCntlrIndication", "TVQ_VXArrayController");
    EXPECT_THAT(alert, HasProperties(R"({
        "AlertingElementFormat": 2, "PerceivedSeverity": 6, "AlertType": 5, "ProviderName": "TVQVelora",
        "SystemCreationClassName": "TVQ_ComputerSystem", "SystemName": "host01.example.com",
        "NetworkIPAddress": ["host01.example.com"], "HWLogicalLocation": "Velora V8 in Slot 9",
        "HWFirmwareVersion": "Velora Controller:3.15", "HWManufacturer": "Norvane",
        "HWSerialNumber": "Velora Controller:CTL0000001", "DeviceModel": "Velora V8",
        "VariableNames": ["FailureDescription", "CacheSizeTotal", "CacheSerialNumber"], "VariableTypes": [1, 5, 1],
        "VariableValues": ["ControllerStateChange", "1073741824", "CCH0000001"]})"_json));
    expectTrap(alert, 3015, 16, R"([
        ["zrqDaCtrlrSlot", "3.2.2.1.1.5.2", 9], ["zrqDaCtrlrBoardStatus", "3.2.2.1.1.10.2", 3]])"_json,
               5);
}

TEST_F(AlertContentTest, Accelerator) {
    // 3 GiB is more than a signed 32-bit number holds. The alert gives it in bytes, and the trap
    // in KiB: 3221225472 / 1024 = 3145728.
    controller()["CacheSizeInBytes"] = 0xC0000000U;
    auto bindings = R"([
        ["zrqDaCtrlrHwLocation", "3.2.2.1.1.20.2", "Velora V8 in Slot 9"], ["zrqDaCtrlrModel", "3.2.2.1.1.2.2", "27"],
        ["zqrDaAccelCtrlrIndex", "3.2.2.2.1.1.2", 2], ["zrqDaAccelSerialNumber", "3.2.2.2.1.11.2", "CCH0000001"],
        ["zrqDaAccelTotalMemory", "3.2.2.2.1.12.2", 3145728]])"_json;
    expectTrap(alertAfter(controller(), {{"BatteryStatus", 2}}), 3040, 16, bindings, 10);

    const auto alert = alertAfter(controller(), {{"CacheStatus", 4}});
    expectClasses(alert, "TVQ_VeloraIndication", "TVQ_VXArrayController");
    EXPECT_THAT(alert, HasProperties({{"VariableValues", {"ControllerCacheStateChange", "3221225472", "CCH0000001"}}}));
    // The cache alert has the battery alert's five rows and two more, so its 3 + 7 = 10 OIDs need
    // no padding. `CacheStatus` 4 appears in the trap as 9.
    bindings.push_back({"zqqDaAccelStatus", "3.2.2.2.1.2.2", 9});
    bindings.push_back({"zrqDaAccelErrCode", "3.2.2.2.1.5.2", 2});
    expectTrap(alert, 3038, 16, bindings, 10);
}

TEST_F(AlertContentTest, AControllerThatTellsNothingOfItself) {
    // Assigning replaces the whole controller, so the status is its one key. The slot then reads
    // `Unknown` in the text and 0 in the trap's property, and the cache size 0.
    controller() = {{"ControllerOperationalStatus", 1}};
    EXPECT_THAT(alertAfter(controller(), {{"ControllerOperationalStatus", 3}}), HasProperties(R"({
        "HWLogicalLocation": "Velora in Slot Unknown", "HWFirmwareVersion": null, "HWManufacturer": null,
        "HWSerialNumber": null, "DeviceModel": null, "VariableValues": ["ControllerStateChange", "0", ""],
        "zrqDaCtrlrSlot": 0})"_json));
}

TEST_F(AlertContentTest, Drive) {
    auto alert = alertAfter(disk(), {{"Status", 3}});
    expectClasses(alert, "TVQ_VeloraDiskDriveIndication", "TVQ_VXDiskDrive");
    EXPECT_THAT(alert, HasProperties(R"({
        "HWFirmwareVersion": "Velora Physical Drive:1.7", "HWLogicalLocation": "Physical Volume Port:1I Box:1 Bay:3",
        "HWPhysicalLocation": "3", "DeviceControllerLogicalLocation": "Velora V8 in Slot 9",
        "HWSerialNumber": "Velora Physical Disk:DSK0000003", "DeviceModel": "Spindle 600",
        "VariableNames": ["FailureDescription", "DriveInterface", "LastFailureDescription"], "VariableTypes": [1, 4, 1],
        "VariableValues": ["DiskDriveStatusChange", "3", "Hardware Error"]})"_json));
    auto bindings = R"([
        ["zrqDaCntlrHwLocation", "3.2.2.1.1.20.2", "Velora V8 in Slot 9"],
        ["zrqDaPhyDrvCntlrIndex", "3.2.5.1.1.1.2.262147", 2],
        ["zrqDaPhyDrvIndex", "3.2.5.1.1.2.2.262147", 262147],
        ["zrqDaPhyDrvLocationString", "3.2.5.1.1.64.2.262147", "Physical Volume Port:1I Box:1 Bay:3"],
        ["zrqDaPhyDrvType", "3.2.5.1.1.60.2.262147", 4],
        ["zrqDaPhyDrvModel", "3.2.5.1.1.3.2.262147", "Spindle 600"],
        ["zrqDaPhyDrvFWRev", "3.2.5.1.1.4.2.262147", "1.7"],
        ["zrqDaPhyDrvSerialNum", "3.2.5.1.1.51.2.262147", "DSK0000003"],
        ["zrqDaPhyDrvFailureCode", "3.2.5.1.1.55.2.262147", 2],
        ["zrqDaPhyDrvStatus", "3.2.5.1.1.37.2.262147", 3],
        ["zrqDaPhyDrvBusNumber", "3.2.5.1.1.50.2.262147", 4]])"_json;
    // Eleven rows make 14 OIDs, so one `-1` is expected; the wear status below is the twelfth row
    // and takes its place.
    expectTrap(alert, 3046, 16, bindings, 15);

    alert = alertAfter(disk(), {{"SSDWearStatus", 5}, {"Interface", 2}});
    EXPECT_THAT(alert, HasProperties({{"VariableValues", {"DiskDriveSSDStatusChange", "2", "Hardware Error"}}}));
    // Rows count from 0: 4 is the type, 8 the failure code and 9 the status. `Interface` 2 gives
    // type 3, where 3 gave 4 before.
    bindings[4][2] = 3;
    bindings[8][2] = 0;
    bindings[9][2] = 8;
    bindings.push_back({"zrqDaPhyDrvSSDWearStatus", "3.2.5.1.1.73.2.262147", 5});
    expectTrap(alert, 3049, 12, bindings, 15);
}

TEST_F(AlertContentTest, ADriveWithAStandInSerialNumber) {
    // This serial number is kept out of `HWSerialNumber` but still reaches the trap's property as
    // it stands. 65535, the highest 16-bit number, is passed on unchanged.
    disk().update({{"SerialNumber", "xNoSerialNum7"}, {"Interface", 5}, {"LastFailureReason", 65535}});
    EXPECT_THAT(alertAfter(disk(), {{"Status", 3}}), HasProperties(R"({
        "HWSerialNumber": null, "zrqDaPhyDrvSerialNum": "xNoSerialNum7", "zrqDaPhyDrvType": 1,
        "zrqDaPhyDrvFailureCode": 65535})"_json));
}

TEST_F(AlertContentTest, DeviceAlertsPlaceTheControllerAsTheRunFoundIt) {
    start();
    // The controller changes in the same run as the devices. Its own alert tells the new place,
    // but the drive's and the enclosure's still tell the one from before, Slot 9.
    controller().update({{"ControllerOperationalStatus", 3}, {"Model", "Velora V9"}, {"PCISlotNumber", 4}});
    disk()["Status"] = 3;
    enclosure()["FanStatus"] = 32771;
    // The enclosure's alert is expected before the drive's, although the drive is changed first
    // here.
    EXPECT_EQ(summarise(run(), {"HWLogicalLocation", "DeviceControllerLogicalLocation", "zrqDaCntlrHwLocation",
                                "zrqSsBoxCntlrHwLocation"}),
              R"([
        [2, "Velora V9 in Slot 4", null, null, null],
        [6, "Port:1I Box:1", null, null, "Velora V8 in Slot 9"],
        [2, "Physical Volume Port:1I Box:1 Bay:3", "Velora V8 in Slot 9", "Velora V8 in Slot 9", null]])"_json);
}

TEST_F(AlertContentTest, Volume) {
    const auto alert = alertAfter(volume(), {{"Status", 32772}});
    expectClasses(alert, "TVQ_VeloraStorageVolumeIndication", "TVQ_VXStorageVolume");
    // The delimiter `x` is needed because the text has a bracket and a quote after RAID 1, which
    // would end a plain raw string.
    EXPECT_THAT(alert, HasProperties(R"x({
        "HWLogicalLocation": "Logical Volume 7 (RAID 1)", "VariableNames": ["FailureDescription"], "VariableTypes": [1],
        "VariableValues": ["StorageVolumeStateChange"]})x"_json));
    // This location binding carries the volume's text, not the controller's. The volume's OIDs end
    // in controller 2 and volume 7, and `Status` 32772 is sent as 5.
    expectTrap(alert, 3034, 12, R"x([
        ["zrqDaCtrlrHwLocation", "3.2.2.1.1.20.2", "Logical Volume 7 (RAID 1)"],
        ["zrqDaLogDrvCtlrIndex", "3.2.3.1.1.1.2.7", 2], ["zqrDaLogDrvIndex", "3.2.3.1.1.2.2.7", 7],
        ["zrqDaLogDrvStatus", "3.2.3.1.1.4.2.7", 5]])x"_json,
               7);
}

TEST_F(AlertContentTest, Enclosure) {
    const auto hardware = R"({"HWLogicalLocation": "Port:1I Box:1", "HWSerialNumber": "Velora Enclosure:ENC0000001",
                              "DeviceModel": "Cage 8", "HWManufacturer": null, "VariableNames": null})"_json;
    auto bindings = R"([
        ["zrqSsBoxCntlrHwLocation", "8.2.1.1.18.2.5", "Velora V8 in Slot 9"], ["zrqSsBoxCntlrIndex", "8.2.1.1.1.2.5", 2],
        ["zrqSsBoxBusIndex", "8.2.1.1.2.2.5", 5], ["zrqSsBoxVendor", "8.2.1.1.6.2.5", "Norvane"],
        ["zrqSsBoxModel", "8.2.1.1.4.2.5", "Cage 8"], ["zrqSsBoxSerialNumber", "8.2.1.1.17.2.5", "ENC0000001"],
        ["zrqSsBoxFanorPowerSupplyStatus", "8.2.1.1.7.2.5", 3],
        ["zrqSsBoxLocationString", "8.2.1.1.23.2.5", "Port:1I Box:1"]])"_json;
    auto alert = alertAfter(enclosure(), {{"FanStatus", 32771}});
    expectClasses(alert, "TVQ_VeloraStorageEnclosureIndication", "TVQ_VXStorageEnclosureProcessor");
    EXPECT_THAT(alert, HasProperties(hardware));
    expectTrap(alert, 8029, 16, bindings, 11);

    // A power supply trap differs in the OID of its status row, which is row 6 counted from 0; the
    // property's name and the value 3 stay.
    bindings[6][1] = "8.2.1.1.11.2.5";
    expectTrap(alertAfter(enclosure(), {{"PowerSupplyStatus", 32775}}), 8031, 12, bindings, 11);

    alert = alertAfter(enclosure(), {{"TempSensorStatus", 32779}});
    expectClasses(alert, "TVQ_VeloraStorageEnclosureTempIndication", "TVQ_VXStorageEnclosureProcessor");
    EXPECT_THAT(alert, HasProperties(hardware));
    // The temperature trap has its status as the one row, without the enclosure's details, which
    // the alert itself still carries.
    expectTrap(alert, 8009, 16, R"([["zrqVXEncTempTrapStatus", "8.2.1.1.9.2.5", 4]])"_json, 4);
}

TEST_F(AlertContentTest, HeartbeatIsNumberedAndNamesNothing) {
    host.description["Settings"]["HeartBeatIndicationsEnabled"] = true;
    // Heartbeats are switched on, but nothing has subscribed yet, so this run must deliver none.
    EXPECT_THAT(work(), IsEmpty());
    broker().subscribe();
    const auto first = work().at(0);
    EXPECT_EQ(first.getClassName().str(), "TVQ_VeloraIndication");
    EXPECT_THAT(first, HasProperties(R"({
        "EventID": "100", "AlertingManagedElement": null, "AlertingElementFormat": null, "HWLogicalLocation": null,
        "VariableNames": null, "TrapID": null,
        "IndicationOIDs": ["-1", null, null, null, null, null, null, null, null, null]})"_json));
    EXPECT_THAT(first.getProperty("Summary").str(), MatchesRegex(".*#[0-9]+"));
    // The second `work` gives another heartbeat, whose number must differ.
    EXPECT_NE(first.getProperty("Summary").str(), work().at(0).getProperty("Summary").str());
    EXPECT_THAT(host.takeHardwareEvents(), IsEmpty());
}

TEST_F(AlertContentTest, ALongTextIsCutInTheTrapOnly) {
    // The cut falls inside the serial number's last character.
    const auto model = std::string(47, 'm') + "cut";
    // The accented letter takes two bytes in UTF-8, so the serial number has 46 + 2 = 48. A cut
    // after 47 leaves half of it, which reads back as the replacement character.
    const auto serial = std::string(46, 's') + "\u00e9";
    disk().update({{"Model", model}, {"SerialNumber", serial}});
    start();
    disk()["Status"] = 3;
    EXPECT_THAT(work(), ElementsAre(HasProperties({{"zrqDaPhyDrvModel", model}, {"zrqDaPhyDrvSerialNum", serial}})));
    const auto bindings = host.takeHardwareEvents().at(0)["bindings"];
    // These are rows 5 and 7 of the drive's trap, moved up by two for the flags and the host name.
    EXPECT_EQ(bindings[7]["value"], std::string(47, 'm'));
    EXPECT_EQ(bindings[9]["value"], std::string(46, 's') + "\ufffd");
}

TEST(VarbindTest, HoldsEachKindOfValueAndZerosElsewhere) {
    const auto expectRecord = [](const Binding& binding, std::uint32_t type, std::string bytes) {
        const auto record = binding.toVarbind();
        EXPECT_EQ(static_cast<std::uint32_t>(record.type), type);
        EXPECT_EQ(record.oidLength, 2U);
        EXPECT_EQ(record.oid, (std::array<std::uint32_t, 24>{1, 3}));
        EXPECT_EQ(record.valueLength, bytes.size());
        // Filling up with zeros to the buffer's 48 bytes lets the comparison show that nothing
        // else is left behind the value.
        bytes.resize(48);
        EXPECT_EQ(std::string(record.value.begin(), record.value.end()), bytes);
    };
    // The lowest byte comes first: 0x04030201 is held as 01 02 03 04.
    expectRecord({"", {1, 3}, 0x04030201}, 2, "\x01\x02\x03\x04");
    expectRecord({"", {1, 3}, std::uint16_t{65535}}, 2, "\xff\xff");
    // A text of 48 loses its last character, which leaves a zero byte at the end of the buffer.
    expectRecord({"", {1, 3}, std::string(48, 'x')}, 4, std::string(47, 'x'));
}

}  // namespace
}  // namespace TVQ::Testing
