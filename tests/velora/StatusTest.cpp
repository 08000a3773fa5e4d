// From the codes of the hardware to the statuses that clients see.
#include "tests/velora/ModelTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

const Json kUnreadable;

Json health(int state, const std::vector<int>& statuses, const std::vector<std::string>& texts) {
    return {{"HealthState", state}, {"OperationalStatus", statuses}, {"StatusDescriptions", texts}};
}

class Status : public ModelTest {
protected:
    void load(const char* record, const char* key, const Json& code) { loadEveryValue({{record, {{key, code}}}}); }

    std::string viewName(const std::string& view) {
        return first("root/cimv2:" + view).getProperty("ElementName").getString();
    }
};

TEST_F(Status, OfAController) {
    const struct {
        Json code;
        int state;
        int status;
        std::string text;
    } rows[] = {{1, 5, 2, "is operating properly"},
                {2, 10, 3, "Degraded"},
                {3, 20, 6, "Failed"},
                {4, 0, 0, "Unknown"},
                {kUnreadable, 0, 0, "Unknown"}};
    for (const auto& [code, state, status, text] : rows) {
        SCOPED_TRACE(code.dump());
        load("controller", "ControllerOperationalStatus", code);
        EXPECT_THAT(only("TVQ_VXArrayController"),
                    HasProperties(health(state, {status}, {"Array controller " + text})));
        EXPECT_THAT(only("TVQ_VXPortController"), HasProperties(health(state, {status}, {"Port controller " + text})));
        EXPECT_THAT(only("root/cimv2:QXLN_VXController"), HasProperties({{"HealthState", state}}));
    }
}

TEST_F(Status, OfABoardABatteryAndAnEnclosure) {
    const struct {
        const char* record;
        const char* key;
        const char* className;
        std::vector<std::pair<Json, Json>> rows;
    } tables[] = {
        {"controller",
         "ControllerStatus",
         "TVQ_VXDAPort",
         {{3, health(20, {6}, {"Array port Failed"})},
          {1, health(0, {0}, {"Array port Unknown"})},
          {kUnreadable, health(0, {0}, {"Array port Unknown"})}}},
        {"controller",
         "BatteryStatus",
         "root/cimv2:QXLN_VXBattery",
         {{1, R"({"HealthState": 5, "BatteryStatus": 3})"_json},
          {2, R"({"HealthState": 20, "BatteryStatus": 2})"_json},
          {3, R"({"HealthState": 10, "BatteryStatus": 11})"_json},
          {4, R"({"HealthState": 0, "BatteryStatus": 2})"_json},
          {kUnreadable, R"({"HealthState": 0, "BatteryStatus": 2})"_json}}},
        {"enclosure",
         "OverallStatus",
         "TVQ_VXStorageEnclosureProcessor",
         {{3, R"({"HealthState": 10, "OperationalStatus": [3, 32769, 32774, 32777]})"_json},
          {6, R"({"HealthState": 20, "OperationalStatus": [6, 32769, 32774, 32777]})"_json},
          {4, R"({"HealthState": 0, "OperationalStatus": [0, 32769, 32774, 32777]})"_json}}},
    };
    for (const auto& table : tables) {
        for (const auto& [code, expected] : table.rows) {
            load(table.record, table.key, code);
            EXPECT_THAT(only(table.className), HasProperties(expected)) << code;
        }
    }
}

TEST_F(Status, OfALicence) {
    const struct {
        int code;
        int state;
        int status;
        std::string text;
        Json reason;
    } rows[] = {
        {32768, 5, 2, "OK", "Duplicate Feature Name"},
        {32769, 0, 0, "Unknown", nullptr},
        {32770, 10, 15, "Dormant", "Key Expired"},
        {32771, 25, 6, "Error", "Hardware Mismatch"},
        {32772, 25, 6, "Error", "Invalid Key"},
        {32773, 25, 6, "Error", "Unsupported Key"},
        {32774, 25, 6, "Error", "Serial Number Mismatch"},
        // The class keeps 16 bits of the record's status.
        {98306, 10, 15, "Dormant", "Key Expired"},
        {65538, 5, 2, "OK", nullptr},
        {98305, 0, 0, "Unknown", nullptr},
    };
    for (const auto& [code, state, status, text, reason] : rows) {
        SCOPED_TRACE(code);
        load("license", "OperationalStatus", code);
        EXPECT_THAT(only("TVQ_VXLicense"),
                    HasProperties({{"HealthState", state},
                                   {"OperationalStatus", {status, reason.is_null() ? Json() : Json(code & 0xFFFF)}},
                                   {"StatusDescriptions", Json::array({"License Key Status:" + text, reason})}}));
    }
}

const std::string kDiskFailed = "Physical Disk has failed.";
const std::string kDiskWillFail = "Physical Disk is predicted to fail.";
const Json kDiskUnknown = health(0, {0}, {"Physical Disk Unknown"});

Json degradedDisk(int code, const std::string& reason = "unknown extended status.") {
    return health(10, {3, code}, {"Physical Disk is degraded.", "Physical Disk has " + reason});
}

TEST_F(Status, OfADrive) {
    const struct {
        int code;
        Json drive;
        Json extent{};  // where it differs from the drive
        int view = 0;
        std::string viewSuffix{};
    } rows[] = {
        {2, health(10, {5}, {kDiskWillFail}), {}, 10, " : Predictive Failure"},
        {3, health(25, {6}, {kDiskFailed}), {}, 20, " : Disk Error"},
        {4, health(25, {6, 32771}, {kDiskFailed, "Physical Disk has had a failure on all of its paths."})},
        {5, kDiskUnknown},
        {-1, kDiskUnknown},
        {32768, degradedDisk(32768, "secure erase queued.")},
        {32769, degradedDisk(32769, "secure erase in progress.")},
        {32770, degradedDisk(32770, "completed secure erase.")},
        {32771, degradedDisk(32771, "had a failure on one of its paths.")},
        {32772, degradedDisk(32772)},
        {32773, health(5, {2, 32773}, {"Physical Disk is operating properly", "Physical Disk data is being rebuilt."})},
        {32774, health(10, {5, 32774}, {kDiskWillFail, "A Solid State wear out has occurred."}), degradedDisk(32774)},
        {32775,
         health(10, {3, 32775},
                {"Physical Disk has Degraded.",
                 "The physical drive was not able to be authenticated and could not be validated."}),
         degradedDisk(32775)},
        {32776, kDiskUnknown, degradedDisk(32776)},
        // Only the extent cuts a code to 16 bits, and then no longer takes it for a rebuild.
        {98309, kDiskUnknown, degradedDisk(32773)},
    };
    for (const auto& [code, drive, extent, view, viewSuffix] : rows) {
        SCOPED_TRACE(code);
        load("disk", "Status", code);
        EXPECT_THAT(first("TVQ_VXDiskDrive"), HasProperties(drive));
        EXPECT_THAT(first("TVQ_VXStorageExtent"), HasProperties(extent.is_null() ? drive : extent));
        EXPECT_THAT(first("TVQ_VXStorageExtent"), HasProperties({{"ExtentStatus", {code == 32773 ? 11 : 2}}}));
        EXPECT_THAT(first("root/cimv2:QXLN_VXStorageExtent"), HasProperties({{"HealthState", view}}));
        EXPECT_THAT(viewName("QXLN_VXStorageExtent"), ::testing::EndsWith("Data Disk" + viewSuffix));
    }
}

TEST_F(Status, OfADriveIsUnknownWhenTheHardwareCannotMeanIt) {
    loadEveryValue(R"({"disk": {"Status": 32774, "SupportsGasGauge": false}})"_json);
    EXPECT_THAT(first("TVQ_VXDiskDrive"), HasProperties(kDiskUnknown));
    loadEveryValue(R"({"disk": {"Status": 32775}, "controller": {"SupportsBeaconCarrierAuthentication": false}})"_json);
    EXPECT_THAT(first("TVQ_VXDiskDrive"), HasProperties(kDiskUnknown));
}

TEST_F(Status, OfAVolume) {
    const std::string failed = "Logical Disk has failed.";
    const std::string degraded = "Logical Disk is degraded";
    const auto extended = [](const char* reason) { return std::string("Logical Disk Extended Status: ") + reason; };
    const auto ok = health(5, {2}, {"Logical Disk is operating properly"});
    const auto unknown = health(0, {0}, {"Logical Disk Unknown"});
    const struct {
        int code;
        Json volume;
        int view = 10;
        std::string viewSuffix{};
        int extentStatus = 2;
    } rows[] = {
        {1, unknown, 0},
        {3, health(25, {6}, {failed}), 20, " : Failed"},
        {4, health(25, {6, 4}, {failed, extended("Unconfigured")}), 10, " : Unconfigured"},
        {32768, health(10, {3, 32768}, {degraded, extended("Wrong Drive Replaced")}), 10, " : Wrong Drive Replaced"},
        {32772, health(10, {3, 32772}, {degraded, extended("Interim Recovery")}), 10, " : Interim Recovery", 11},
        {32776, health(10, {3, 32776}, {degraded, extended("Ready for Rebuild")}), 10, " : Ready for Rebuild", 11},
        {32777, health(10, {3, 32777}, {degraded, extended("Rebuilding")}), 10, " : Rebuilding", 11},
        {32778, health(10, {3, 32778}, {degraded, extended("Shut Down")}), 10, " : Shut Down"},
        {32779, health(10, {3, 32779}, {degraded, extended("Erasing")})},
        {32781, health(10, {3, 32781}, {degraded, extended("Multipath Access Degraded")}), 10,
         " : Multipath Access Degraded"},
        {32782, health(25, {6, 32782}, {failed, extended("Encryption Key Missing")})},
        {32783, unknown},
        {32784, health(25, {6, 32784}, {failed, extended("Encrypted, on a Controller without Encryption")})},
        {32785, health(10, {3, 32785}, {degraded, extended("Encrypting")})},
        {32786, health(10, {3, 32786}, {degraded, extended("Rekeying")})},
        {32787, ok},
        {32788, ok},
        {32789, health(10, {3, 32789}, {degraded, extended("Parity Initialization Queued")})},
        {32792, health(10, {3, 32792}, {degraded, extended("Rapid Parity Initialization Pending")})},
        {32793, unknown},
        {98306, unknown},
    };
    for (const auto& [code, volume, view, viewSuffix, extentStatus] : rows) {
        SCOPED_TRACE(code);
        load("volume", "Status", code);
        EXPECT_THAT(first("TVQ_VXStorageVolume"), HasProperties(volume));
        EXPECT_THAT(first("TVQ_VXStorageVolume"), HasProperties({{"ExtentStatus", {extentStatus}}}));
        EXPECT_THAT(first("root/cimv2:QXLN_VXStorageVolume"), HasProperties({{"HealthState", view}}));
        EXPECT_THAT(viewName("QXLN_VXStorageVolume"), ::testing::EndsWith("Disk 1,2" + viewSuffix));
    }
}

TEST_F(Status, RedundancyFollowsTheFaultTolerance) {
    auto& volumes = controller(1)["LogicalDisks"] = Json::array();
    for (int tolerance = -1; tolerance <= 12; ++tolerance) {
        volumes.push_back({{"SerialNumber", std::to_string(tolerance)}, {"Tolerance", tolerance}});
    }
    controller(2).erase("LogicalDisks");
    const auto served = instances("TVQ_VXStorageVolume");
    const auto settings = instances("TVQ_VXStorageSetting");

    EXPECT_EQ(column(served, "DataRedundancy"), "[null, null, 1, 2, 2, 1, 1, 2, 1, 1, 1, 2, 2, null]"_json);
    EXPECT_EQ(column(served, "PackageRedundancy"), "[null, null, 0, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, null]"_json);
    EXPECT_EQ(column(settings, "DataRedundancyMin"), "[null, null, 1, 2, 2, 1, 1, 2, 1, 1, 1, null, null, null]"_json);
    EXPECT_EQ(column(settings, "PackageRedundancyMax"),
              "[null, null, 0, 1, 1, 1, 1, 1, 2, 2, 2, null, null, null]"_json);
    Json isSafe(volumes.size(), true);
    isSafe[0] = isSafe[1] = isSafe[2] = false;
    EXPECT_EQ(column(served, "NoSinglePointOfFailure"), isSafe);
    EXPECT_EQ(column(settings, "NoSinglePointOfFailure"), isSafe);
}

TEST_F(Status, CapabilitiesFollowTheNumberOfDataDrives) {
    const struct {
        int data;
        bool isSafe;
        int package;
    } byCount[] = {{2, false, 0}, {1, false, 0}, {2, true, 1}, {1, true, 1}, {2, true, 2}, {1, true, 2}};
    auto& disks = controller(1)["PhysicalDisks"] = R"([{"Configuration": 3}])"_json;
    for (const auto& [data, isSafe, package] : byCount) {
        restart();
        EXPECT_THAT(first("TVQ_VXStorageCapabilities"), HasProperties({{"DataRedundancyDefault", data},
                                                                       {"DataRedundancyMax", data},
                                                                       {"DataRedundancyMin", 1},
                                                                       {"NoSinglePointOfFailure", isSafe},
                                                                       {"NoSinglePointOfFailureDefault", isSafe},
                                                                       {"PackageRedundancyDefault", package},
                                                                       {"PackageRedundancyMax", package},
                                                                       {"PackageRedundancyMin", 0}}))
            << disks.size() - 1 << " data drives";
        disks.push_back({{"Bay", disks.size()}, {"Configuration", 2}});
    }
}

// One provider goes through all rows, so a text that outlived its cause would show.
TEST_F(Status, RollsUpToTheArraySystemAndTheCollection) {
    const auto ok = health(5, {2}, {"Array is operating properly"});
    const auto unknown = health(0, {0}, {"Array status is Unknown"});
    const auto problem = [](const std::string& part) { return health(10, {3}, {part + " Non-Failure Problem"}); };
    const auto failure = [](const std::string& part) { return health(20, {6}, {part + " Failure"}); };
    const struct {
        Json controller;
        int volume;
        int enclosure;
        int disk;
        Json system;
        int consolidated;
    } rows[] = {
        {4, 2, 2, 32773, ok, 2},
        {kUnreadable, 2, 2, 1, unknown, 6},
        {kUnreadable, 5, 3, 3, problem("Logical Drive"), 3},
        {2, 1, 3, 3, problem("Controller"), 3},
        {1, 1, 0, 3, problem("Storage Enclosure"), 3},
        {1, 1, 2, 3, problem("Physical Drive"), 3},
        {1, 1, 2, 1, unknown, 6},
        {3, 5, 3, 3, failure("Controller"), 6},
        {3, 3, 2, 1, failure("Logical Drive"), 6},
        {3, 3, 6, 1, failure("Storage Enclosure"), 6},
        {0, 2, 2, 1, failure("Controller"), 6},
        {1, 2, 2, 1, ok, 2},
    };
    broker().dump();
    for (const auto& row : rows) {
        controller(1).merge_patch({{"ControllerOperationalStatus", row.controller}});
        controller(1)["LogicalDisks"][1]["Status"] = row.volume;
        controller(1)["Enclosures"][1]["OverallStatus"] = row.enclosure;
        controller(1)["PhysicalDisks"][6]["Status"] = row.disk;
        work();
        const auto systems = instances("TVQ_VXArraySystem");
        EXPECT_THAT(systems, ::testing::ElementsAre(HasProperties(row.system), HasProperties(ok)));
        EXPECT_THAT(only("TVQ_VXStorageSpecificCollection"),
                    HasProperties({{"GroupOperationalStatus", {row.consolidated}}}));
    }
}

TEST_F(Status, TheCollectionIsOkUntilTheFirstWorkAndThenShowsTheWorstArray) {
    const auto described = [](const char* text) { return HasProperties({{"GroupStatusDescriptions", {text}}}); };
    host.description["Settings"]["LogLevel"] = "info";
    controller(1)["ControllerOperationalStatus"] = 3;
    controller(2)["ControllerOperationalStatus"] = 2;
    LogCapture log;
    EXPECT_THAT(only("TVQ_VXStorageSpecificCollection"), described("Storage Arrays are operating properly"));
    EXPECT_EQ(column(instances("TVQ_VXArraySystem"), "HealthState"), Json({5, 5}));

    work();
    EXPECT_THAT(only("TVQ_VXStorageSpecificCollection"),
                described("One or more of the Array Controllers have failed, one or more of the Storage Enclosures "
                          "have failed, one or more of the logical drives have failed"));
    EXPECT_THAT(log.take(), ::testing::IsSupersetOf({HasSubstr("Array System status changed. Old: 2 New 6"),
                                                     HasSubstr("Controller Operational Status bad, 6")}));

    controller(1)["ControllerOperationalStatus"] = 1;
    work();
    EXPECT_THAT(only("TVQ_VXStorageSpecificCollection"),
                described("One or more of the Array Controllers are not OK but not failed, one or more of the Storage "
                          "Enclosures are not OK but not failed, one or more of the physical drives are not OK or one "
                          "or more of the logical drives are not OK but not failed"));
    EXPECT_THAT(log.take(), Contains(HasSubstr("Controller Operational Status change, Old: 6 New: 3")));
}

TEST_F(Status, RedundancyIsLostWhileNoSpareIsAvailable) {
    const auto statuses = [this] { return column(instances("TVQ_VXStorageRedundancySet"), "RedundancyStatus"); };
    EXPECT_EQ(statuses(), Json({2, 2}));
    work();
    EXPECT_EQ(statuses(), Json({2, 4}));

    controller(1)["LogicalDisks"][0]["AtLeastOneSpareAvailable"] = false;
    controller(2)["LogicalDisks"][0]["AtLeastOneSpareAvailable"] = true;
    work();
    EXPECT_EQ(statuses(), Json({4, 2}));
}

// Neither class sends an alert: while indications are enabled, a change is only logged a second time.
TEST_F(Status, TheCollectionAndTheRedundancySetsLogEachChangeOnce) {
    // The lines that the two classes log, without their source's common part.
    const auto passesOf = [](LogCapture& log) {
        constexpr std::string_view kSources = "] TVQVelora:TVQ_VXStorage";
        std::vector<std::string> lines;
        for (const auto& line : log.take()) {
            const auto source = line.find(kSources);
            const auto rest = source == std::string::npos ? "" : line.substr(source + kSources.size());
            if (rest.starts_with("SpecificCollection: ") || rest.starts_with("RedundancySet: ")) {
                lines.push_back(rest);
            }
        }
        return lines;
    };
    host.description["Settings"]["LogLevel"] = "info";
    controller(1)["ControllerOperationalStatus"] = 3;
    broker().subscribe();
    LogCapture log;
    work();
    EXPECT_THAT(passesOf(log),
                ::testing::ElementsAre("SpecificCollection: manageDynamic()", "SpecificCollection: indications enabled",
                                       "SpecificCollection: Controller Operational Status bad, 6",
                                       "SpecificCollection: Send Controller Operational Status bad, 6",
                                       "RedundancySet: manageDynamic()", "RedundancySet: indications enabled",
                                       "RedundancySet: manageDynamic()", "RedundancySet: indications enabled",
                                       "RedundancySet: Redundancy State change, Old: 2 New: 4",
                                       "RedundancySet: Send Redundancy State change, Old: 2 New: 4"));
    work();
    EXPECT_THAT(passesOf(log), ::testing::Not(Contains(HasSubstr("change"))));

    broker().unsubscribe();
    controller(1)["ControllerOperationalStatus"] = 1;
    controller(2)["LogicalDisks"][0]["AtLeastOneSpareAvailable"] = true;
    work();
    EXPECT_THAT(passesOf(log),
                ::testing::ElementsAre("SpecificCollection: manageDynamic()",
                                       "SpecificCollection: Controller Operational Status change, Old: 6 New: 2",
                                       "RedundancySet: manageDynamic()", "RedundancySet: manageDynamic()",
                                       "RedundancySet: Redundancy State change, Old: 4 New: 2"));
}

}  // namespace
}  // namespace TVQ::Testing
