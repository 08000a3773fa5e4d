// When alerts go out and in which order, and what a failure on the way does to them.
#include <regex>

#include "tests/velora/AlertTest.h"

namespace TVQ::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The cases compare the event IDs as one string, so a wrong order fails just as a missing alert
// does. An ID has a meaning only together with its kind of element: 2 occurs for a controller, a
// drive and a volume.
class MonitorTest : public AlertTest {
protected:
    // Changes the description and nothing else; the effect shows at the next run. From the healthy
    // example it leads to eleven alerts: five for the controller, three for the enclosure, two for
    // the drive and one for the volume.
    void breakEverything() {
        controller().update({{"ControllerOperationalStatus", 3},
                             {"ControllerStatus", 3},
                             {"CacheStatus", 4},
                             {"BatteryStatus", 2},
                             {"EncryptionSelfTestStatus", 3},
                             {"EncryptionCSPNvramStatus", 3}});
        enclosure().update(
            {{"OverallStatus", 6}, {"FanStatus", 32771}, {"PowerSupplyStatus", 32775}, {"TempSensorStatus", 32779}});
        // Status 3 leads to event 2 and SSDWearStatus 3 to event 10, in that order.
        disk().update({{"Status", 3}, {"SSDWearStatus", 3}, {"SupportsGasGauge", true}});
        volume()["Status"] = 32781;
    }

    // Keeps the order in which the alerts arrived, and an empty list becomes an empty string.
    static std::string eventsOf(const Alerts& alerts) {
        return join(alerts, " ", [](const auto& alert) { return alert.getProperty("EventID").str(); });
    }

    /// Each of `lines` ends a line of the log, in this order.
    static void expectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
        // The position moves past each match, so lines must follow one another in the log, while
        // others may lie between. A failed ASSERT ends this helper but not the test that called
        // it.
        auto next = log.begin();
        for (const auto& line : lines) {
            next = std::find_if(next, log.end(), [&](const std::string& logged) { return logged.ends_with(line); });
            ASSERT_NE(next++, log.end()) << line;
        }
    }

    /// The same with patterns, each of which must match the whole end of its line.
    static void expectMatchingInOrder(const std::vector<std::string>& log, const std::vector<std::string>& patterns) {
        auto next = log.begin();
        for (const auto& pattern : patterns) {
            // regex_search lets a pattern start anywhere in the line, and the added '$' ties it to
            // the end. With alternatives at the top level of a pattern, '$' would bind to the last
            // one alone, so such a pattern needs a group around it.
            const std::regex expression(concat(pattern, '$'));
            next = std::find_if(next, log.end(),
                                [&](const std::string& logged) { return std::regex_search(logged, expression); });
            ASSERT_NE(next++, log.end()) << pattern;
        }
    }

    // Controller, enclosure, drive, volume.
    static constexpr const char* kEveryChange = "2 8 12 14 16 6 3 9 2 10 4";
};

TEST_F(MonitorTest, TheFirstRunReportsWhatIsBadAlready) {
    breakEverything();
    // A first run has its own order: cache (12) comes before battery (8), and the volume (4)
    // before the drive (2 10). For later changes both pairs are the other way round, as in
    // kEveryChange.
    EXPECT_EQ(eventsOf(start()), "2 12 8 14 16 6 3 9 4 2 10");
    // The bad state just reported is now the one to compare with, so a second run finds no change.
    EXPECT_THAT(run(), IsEmpty());
}

TEST_F(MonitorTest, TheFirstRunNamesEachElementItReports) {
    auto& enclosures = controller()["Enclosures"];
    // The second enclosure starts as a copy of the first and then gets its own numbers, serial,
    // model and path, so that each alert can be traced to one of them.
    enclosures.push_back(enclosure());
    // The expected row shows how these come out: EnclosureBoxNumber 5 gives index 6, one higher,
    // while port 2I and BoxNumber 2 are used as they are in "Port:2I Box:2".
    enclosures[1].update({{"EnclosureBoxNumber", 5},
                          {"BoxNumber", 2},
                          {"SerialNumber", "ENC0000002"},
                          {"Model", "Cage 12"},
                          {"Paths", {{{"Port", "2I"}, {"Status", 2}}}}});
    // A different part is broken in each enclosure, fan here and power supply in the next, so
    // events 6 and 3 can't be exchanged unnoticed.
    enclosures[0].update({{"OverallStatus", 3}, {"FanStatus", 32771}});
    enclosures[1].update({{"OverallStatus", 3}, {"PowerSupplyStatus", 32775}});
    auto& volumes = controller()["LogicalDisks"];
    volumes.push_back(volume());
    // LogicalVolumeNumber 8 is shown as "Logical Volume 9", one higher. The drives, spares and
    // replaced drives are overwritten so that the copy doesn't claim those of the first volume.
    volumes[1].update({{"SerialNumber", "VOL0000002"},
                       {"LogicalVolumeNumber", 8},
                       {"Status", 3},
                       {"DataDisks", {3}},
                       {"SpareDisks", Json::array()},
                       {"ReplacedDiskID", Json::object()}});
    // Status 32781 gives event 4 for this volume, and the 3 of the other gives event 2.
    volumes[0]["Status"] = 32781;
    const auto alerts = start();
    // The enclosure columns are null for the volumes and the location has another form, so one
    // table checks both kinds of alert.
    EXPECT_EQ(summarise(alerts, {"HWSerialNumber", "zrqSsBoxBusIndex", "zrqSsBoxModel", "HWLogicalLocation"}), R"x([
        [6, "Velora Enclosure:ENC0000001", 5, "Cage 8", "Port:1I Box:1"],
        [3, "Velora Enclosure:ENC0000002", 6, "Cage 12", "Port:2I Box:2"],
        [4, null, null, null, "Logical Volume 7 (RAID 1)"],
        [2, null, null, null, "Logical Volume 9 (RAID 1)"]])x"_json);
    // Stops the test before the fixed indices below could reach past the end of a shorter list.
    ASSERT_THAT(alerts, SizeIs(4));
    // The two enclosures must not share one managed element; for the volumes the serial number
    // shows which is meant.
    EXPECT_NE(alerts[0].getProperty("AlertingManagedElement").str(),
              alerts[1].getProperty("AlertingManagedElement").str());
    EXPECT_THAT(alerts[2].getProperty("AlertingManagedElement").str(), HasSubstr("VOL0000001"));
    EXPECT_THAT(alerts[3].getProperty("AlertingManagedElement").str(), HasSubstr("VOL0000002"));
}

TEST_F(MonitorTest, TheFirstRunPassesOverAControllerThatDoesNotSayItIsInTrouble) {
    breakEverything();
    // With status 1 or 4 the five controller events "2 12 8 14 16" are missing, although battery,
    // cache and encryption are as broken as before. The enclosure, volume and drive are still
    // reported.
    for (const int status : {1, 4}) {
        controller()["ControllerOperationalStatus"] = status;
        EXPECT_EQ(eventsOf(start()), "6 3 9 4 2 10") << status;
    }
    // A status that isn't there counts like 1 and 4 here: the controller is passed over.
    controller().erase("ControllerOperationalStatus");
    EXPECT_EQ(eventsOf(start()), "6 3 9 4 2 10");
}

TEST_F(MonitorTest, TheFirstRunSaysNothingOfWhatIsGood) {
    // breakEverything gives both fields the value 3, which is reported as events 2 and 16; the
    // values here raise nothing.
    controller().update({{"ControllerOperationalStatus", 2}, {"EncryptionCSPNvramStatus", 1}});
    EXPECT_THAT(start(), IsEmpty());
}

TEST_F(MonitorTest, AFirstRunWithoutSubscribersIsNotMadeUpFor) {
    breakEverything();
    // The run takes the broken state as its snapshot although nobody is listening. The run after
    // subscribe() then sees no difference and has nothing to report.
    EXPECT_THAT(run(), IsEmpty());
    broker().subscribe();
    EXPECT_THAT(run(), IsEmpty());
}

TEST_F(MonitorTest, EachChangeIsReportedOnce) {
    // Gives the next run a healthy snapshot to compare with. Without it the order of a first run
    // would apply instead of kEveryChange.
    start();
    breakEverything();
    EXPECT_EQ(eventsOf(run()), kEveryChange);
    EXPECT_THAT(run(), IsEmpty());
}

TEST_F(MonitorTest, WithoutSubscribersOnlyTheAcceleratorSendsTraps) {
    // This first run takes the snapshot of the healthy host, so that the second one sees changes
    // and not a first state.
    work();
    breakEverything();
    work();
    const auto sent = host.takeHardwareEvents();
    // The indices below need both entries. Trap 3040 is the one that goes with a failed battery
    // (event 8), and it comes before 3038.
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0]["trap"], 3040);
    EXPECT_EQ(sent[1]["trap"], 3038);
    // The changes were used up by the run without subscribers, so a later subscriber doesn't hear
    // of them.
    broker().subscribe();
    EXPECT_THAT(run(), IsEmpty());
}

TEST_F(MonitorTest, AStatusThatCannotBeReadRaisesNothing) {
    breakEverything();
    start();
    // Taking a value away is a change as well, but one that must not be reported.
    for (const char* key : {"ControllerOperationalStatus", "CacheStatus", "BatteryStatus", "EncryptionSelfTestStatus",
                            "EncryptionCSPNvramStatus"}) {
        controller().erase(key);
    }
    EXPECT_THAT(run(), IsEmpty());
    // The battery had the value 2 before it became unreadable and is reported again with the same
    // value. The snapshot therefore holds the gap and not the last value that could be read.
    controller()["BatteryStatus"] = 2;
    EXPECT_EQ(eventsOf(run()), "8");
}

TEST_F(MonitorTest, AChangedBusCountRepeatsTheCacheAlert) {
    start();
    // CacheStatus stays at the example's 1. Its other values give other events, 10 for 2 and 12
    // for 4, so 9 repeats the unchanged state.
    controller()["NumberOfSCSIBuses"] = 2;
    EXPECT_EQ(eventsOf(run()), "9");
}

TEST_F(MonitorTest, AnAlertNamesItsDriveWhileOthersComeAndGo) {
    start();
    auto& disks = controller()["PhysicalDisks"];
    // Copied while disks still has its old order. The new drive has the bad status 3 from the
    // outset, yet is not reported, since it has no earlier state to differ from.
    auto newcomer = disks[0];
    newcomer.update({{"Id", 4}, {"SerialNumber", "DSK0000004"}, {"Bay", 4}, {"Status", 3}});
    disk()["Status"] = 2;
    // Drops the first drive and moves the changed one from the last place to the first. Comparing
    // by position would set unrelated drives against each other, so the single event 4 shows that
    // drives are matched by identity.
    disks = {disks[2], newcomer, disks[1]};
    const auto alerts = run();
    ASSERT_EQ(eventsOf(alerts), "4");
    EXPECT_THAT(alerts[0].getProperty("AlertingManagedElement").str(), HasSubstr("Spindle600-DSK0000003"));
}

TEST_F(MonitorTest, ARefusedTrapStopsNothing) {
    start();
    // Set after the first run, so the fault meets the traps of the changes below.
    host.description["Faults"]["sentSnmpTrapPassThrough"] = "fail";
    breakEverything();
    EXPECT_EQ(eventsOf(work()), kEveryChange);
    // A refused trap leaves no hardware event, while the alerts to subscribers went out in full.
    EXPECT_THAT(host.takeHardwareEvents(), IsEmpty());
}

TEST_F(MonitorTest, AFailedDeliveryStopsNothing) {
    start();
    broker().failDeliveries();
    breakEverything();
    LogCapture log;
    EXPECT_THAT(work(), IsEmpty());
    // One failure is logged for each of the eleven alerts, so a failed delivery doesn't end the
    // loop over the rest.
    EXPECT_THAT(log.take(), Contains(HasSubstr("indication send failure: ")).Times(11));
    // Nine traps for eleven alerts: not each alert has one. They are sent although the deliveries
    // fail.
    EXPECT_THAT(host.takeHardwareEvents(), SizeIs(9));
    broker().failDeliveries(false);
    // Deliveries work again, but the lost alerts are not repeated, because the failed run still
    // brought the snapshot up to date.
    EXPECT_THAT(run(), IsEmpty());
}

TEST_F(MonitorTest, AThrowingTrapIsARefusedOne) {
    host.description["Settings"]["LogLevel"] = "info";
    start();
    host.description["Faults"]["sentSnmpTrapPassThrough"] = "throw";
    breakEverything();
    LogCapture log;
    EXPECT_EQ(eventsOf(work()), kEveryChange);
    // Nine failures match the nine traps that go out when the board accepts them, so each attempt
    // was made despite the exception before it.
    EXPECT_THAT(log.take(), Contains(HasSubstr("Failed sending snmp trap to Vigil ")).Times(9));
    EXPECT_THAT(host.takeHardwareEvents(), IsEmpty());
    // The run went on to the end after the exceptions: the drive's instance already shows its new
    // state.
    EXPECT_THAT(instances("TVQ_VXDiskDrive"),
                Contains(HasProperties({{"HealthState", 25}, {"OperationalStatus", {6}}})));

    // A further change while the fault is still set. Going from 3 to 1 gives the single event 1,
    // which shows that the earlier run had kept the 3 as its snapshot.
    disk()["Status"] = 1;
    EXPECT_EQ(eventsOf(work()), "1");
    host.description.erase("Faults");
    // With the fault gone, the traps that failed don't bring their alerts back.
    EXPECT_THAT(run(), IsEmpty());
}

TEST_F(MonitorTest, ChangesAreLoggedItemByItem) {
    host.description["Settings"]["LogLevel"] = "info";
    LogCapture log;
    start();
    // Drops the lines of the first run, so the expected list begins with the run that sees the
    // changes.
    log.take();
    // Of these three changes the battery alone raises an alert, event 8 with trap 3040; the
    // firmware and the parity errors are just logged.
    controller().update({{"FWVersion", "3.15"}, {"BatteryStatus", 2}, {"CacheParityReadErrors", 7}});
    // The new path is added to the ports of the enclosure, which turns "Port:1I Box:1" into
    // "Port:1I,2I Box:1".
    enclosure()["Paths"].push_back({{"Port", "2I"}});
    // 5000000000 doesn't fit into 32 bits and would be logged as 705032704 if it were cut down to
    // them.
    disk().update({{"Configuration", 2}, {"RemainingBlocks", 5000000000}, {"IsActiveSpare", true}});
    // Drives are told apart by serial number, so a new number on the same drive is logged as one
    // drive removed and another added.
    controller()["PhysicalDisks"][0]["SerialNumber"] = "DSK0000009";
    // The status change to 3 raises event 2 with trap 3034, whereas the tolerance is logged
    // without an alert of its own.
    volume().update({{"Tolerance", 5}, {"Status", 3}});
    run();
    restart();  // while the log is still captured
    expectInOrder(log.take(), {
                                  "Controller Data count changed: Old: 0 New: 1",
                                  "Controller data changed",
                                  "VX CTL0000001 Data FW Change Old: 3.14, New: 3.15",
                                  "VX CTL0000001 Data Battery Status Change Old: OK (1), New: Failed (2)",
                                  "Creating Velora Indication DB",
                                  "Send Indication 8",
                                  "Send Velora indication: 8",
                                  "calling sentSnmpTrapPassThrough pass the trap 3040 to Vigil",
                                  "Sent snmp trap to Vigil 3040",
                                  "VX CTL0000001 Data Parity Cache Read Errors Change Old: 0, New: 7",
                                  "after controller check",
                                  "Disk vector count changed: Old: 0 New: 1",
                                  "VX CTL0000001 Changed Enclosure : ENC0000001",
                                  "VX Enclosure Path Change Old: Port:1I Box:1, New: Port:1I,2I Box:1",
                                  "after enclosure check",
                                  "VX CTL0000001 Removed Physical Disk: DSK0000001",
                                  "VX CTL0000001 Added Physical Disk: DSK0000009",
                                  "VX CTL0000001 Changed Physical Disk: DSK0000003",
                                  "VX Physical Disk Config Change Old: 3, New: 2",
                                  "VX Physical Disk Remaining Blocks Change Old: 0, New: 5000000000",
                                  "VX Physical Disk Active Spare Change Old: 0, New: 1",
                                  "after physical disk check",
                                  "VX CTL0000001 Logical Disk 0 last physicals start: 3",
                                  "VX Logical Disk Tolerance Change Old: RAID 1 (2), New: RAID 5 (5)",
                                  "Creating Velora Indication Storage Volume DB",
                                  "Send Velora Storage Volume indication: 2",
                                  "Sent snmp trap to Vigil 3034",
                                  "Velora Storage Volume sending SNMP trap info",
                                  "VX CTL0000001 Logical Disk 0 last physicals end: 3",
                                  "return manageDynamic",
                              });
}

TEST_F(MonitorTest, EveryControllerItemIsLoggedInItsOrder) {
    host.description["Settings"]["LogLevel"] = "info";
    // Gives these items a known value before the first run, so that the later change has a
    // definite old value in the log, such as 2 SAS ports before 4.
    controller().update({{"KVRSupportedType", 1},
                         {"CacheBoardPresent", 1},
                         {"RebuildPriority", 1},
                         {"ExpandPriority", 1},
                         {"NumberOfSASPorts", 2},
                         {"NumberOfSCSIBuses", 1},
                         {"EncryptionSelfTestStatus", 1},
                         {"EncryptionCSPNvramStatus", 1}});
    LogCapture log;
    start();
    log.take();
    // Changes eighteen items in a single run, so the log shows the order in which they are
    // compared and not the order in which they were made.
    controller().update({{"ControllerOperationalStatus", 2},
                         {"FWVersion", "3.15"},
                         {"Manufacturer", "Tessane"},
                         {"Model", "Velora V9"},
                         {"KVRSupportedType", 2},
                         {"BatteryStatus", 3},
                         {"CacheBoardPresent", 2},
                         {"CacheHasBattery", 2},
                         {"CacheStatus", 2},
                         {"CacheParityReadErrors", 7},
                         {"CacheParityWriteErrors", 8},
                         {"RebuildPriority", 2},
                         {"ExpandPriority", 3},
                         {"NumberOfSASPorts", 4},
                         {"NumberOfSCSIBuses", 2},
                         {"CacheState", 3},
                         {"EncryptionSelfTestStatus", 3},
                         {"EncryptionCSPNvramStatus", 3}});
    // Four of the eighteen changes raise an event: battery, cache and the two encryption states.
    // The operational status going from 1 to 2 writes its log line but raises none.
    EXPECT_EQ(eventsOf(run()), "7 10 14 16");
    // Under a new serial number the controller counts as another one: the log has the count going
    // from 1 to 2 and the old number with change mask 0x1. Neither raises an alert.
    controller()["ControllerSerialNumber"] = "CTL0000009";
    EXPECT_THAT(run(), IsEmpty());
    restart();
    // A status that is no news to the board sends nothing, and each alert follows its line.
    expectMatchingInOrder(log.take(), {
                                          R"(Controller Data count changed: Old: 0 New: 1)",
                                          R"(Controller data changed)",
                                          R"(VX CTL0000001 Data Op Status Change Old: .* \(1\), New: .* \(2\))",
                                          R"(send controller operational status changed indication)",
                                          R"(VX CTL0000001 Data FW Change Old: 3\.14, New: 3\.15)",
                                          R"(VX CTL0000001 Data Mfg Change Old: Norvane, New: Tessane)",
                                          R"(VX CTL0000001 Data Model Change Old: Velora V8, New: Velora V9)",
                                          R"(VX CTL0000001 Data Model Change Old: .* \(1\), New: .* \(2\))",
                                          R"(VX CTL0000001 Data Battery Status Change Old: .* \(1\), New: .* \(3\))",
                                          R"(Send Indication 7)",
                                          R"(Data Cache Board Present Change Old: .* \(1\), New: .* \(2\))",
                                          R"(Data Cache Has Battery Change Old: .* \(1\), New: .* \(2\))",
                                          R"(VX CTL0000001 Data Cache Status Change Old: .* \(1\), New: .* \(2\))",
                                          R"(Send Indication 10)",
                                          R"(VX CTL0000001 Data Parity Cache Read Errors Change Old: 0, New: 7)",
                                          R"(VX CTL0000001 Data Parity Cache Write Errors Change Old: 0, New: 8)",
                                          R"(VX CTL0000001 Data Rebuild Priority Change Old: .* \(1\), New: .* \(2\))",
                                          R"(VX CTL0000001 Data Expand Priority Change Old: .* \(1\), New: .* \(3\))",
                                          R"(VX CTL0000001 Data Number of SAS Ports Change Old: 2, New: 4)",
                                          R"(VX CTL0000001 Data Number of SCSI Buses Change Old: 1, New: 2)",
                                          R"(VX CTL0000001 Data Cache State Change Old: .* \(0\), New: .* \(3\))",
                                          R"(VX CTL0000001 Data Encrypt Self Test Status Change Old: 1, New: 3)",
                                          R"(Send Indication 14)",
                                          R"(VX CTL0000001 Data Encrypt CSPNvram Status Change Old: 1, New: 3)",
                                          R"(Send Indication 16)",
                                          R"(after controller check)",
                                          R"(Controller Data count changed: Old: 1 New: 2)",
                                          R"(Unexpected VX CTL0000001 Data Changed ChangeMask: 0x1)",
                                          R"(after controller check)",
                                      });
}

TEST_F(MonitorTest, EveryDeviceItemIsLoggedInItsOrder) {
    host.description["Settings"]["LogLevel"] = "info";
    LogCapture log;
    start();
    log.take();
    // Each status value has its own event: fan 32770 gives 5 where 32771 gives 6, and temperature
    // 32778 gives 8 where 32779 gives 9. The changed box number is logged without an event.
    enclosure().update(
        {{"BoxNumber", 2}, {"FanStatus", 32770}, {"PowerSupplyStatus", 32775}, {"TempSensorStatus", 32778}});
    // Status 2 gives event 4 and SSDWearStatus 2 gives event 11; box, bay and hasMNPData appear in
    // the log alone.
    disk().update({{"Box", 2}, {"Bay", 5}, {"Status", 2}, {"SSDWearStatus", 2}, {"hasMNPData", true}});
    // 6000000000 is beyond 32 bits as well, so the block count has to be compared and printed at
    // 64 bits.
    volume().update({{"TotalBlocks", 6000000000}, {"DriveLabel", "data"}, {"Status", 3}});
    // Three enclosure events come first, then two for the drive and one for the volume, the same
    // order as the log lines below.
    EXPECT_EQ(eventsOf(run()), "5 3 8 4 11 2");
    restart();
    expectMatchingInOrder(log.take(),
                          {
                              R"(VX CTL0000001 Changed Enclosure : ENC0000001)",
                              R"(VX Enclosure Box Change Old: 1, New: 2)",
                              R"(VX Enclosure Fan Status Change Old: .* \(32769\), New: .* \(32770\))",
                              R"(Send Indication 5)",
                              R"(VX Enclosure Power Supply Status Change Old: .* \(32774\), New: .* \(32775\))",
                              R"(Send Indication 3)",
                              R"(VX Enclosure Temp Sensor Status Change Old: .* \(32777\), New: .* \(32778\))",
                              R"(Send Indication 8)",
                              R"(after enclosure check)",
                              R"(VX CTL0000001 Changed Physical Disk: DSK0000003)",
                              R"(VX Physical Disk Box Change Old: 1, New: 2)",
                              R"(VX Physical Disk Bay Change Old: 3, New: 5)",
                              R"(VX Physical Disk Status Change Old: .* \(1\), New: .* \(2\))",
                              R"(Send Indication 4)",
                              R"(VX Physical Disk SSD Status Change Old: .* \(1\), New: .* \(2\))",
                              R"(Send Indication 11)",
                              R"(VX Physical Disk Has MNP Change Old: 0, New: 1)",
                              R"(after physical disk check)",
                              R"(VX CTL0000001 Changed Logical Disk: VOL0000001)",
                              R"(VX Logical Disk Total Blocks Change Old: 1172058032, New: 6000000000)",
                              R"(VX Logical Disk Drive Label Change Old: , New: data)",
                              R"(VX Logical Disk Status Change Old: .* \(2\), New: .* \(3\))",
                              R"(Send Indication 2)",
                          });
}

}  // namespace
}  // namespace TVQ::Testing
