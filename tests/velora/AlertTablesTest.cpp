// Which status raises which event, and with which trap.
#include "tests/velora/AlertTest.h"

namespace TVQ::Testing {
namespace {

using testing::IsEmpty;

// Changes and fresh loads have separate tables because the same value can differ between them: a
// drive Status of 32776 raises event 5 when a running provider meets it, but nothing when the
// provider starts with it.
class AlertTablesTest : public AlertTest {
protected:
    /// Each row is a value of `key`, then the event that it raises, its trap, flags and `columns`; or the value alone
    /// when it raises none. One running provider meets the values in their order.
    void expectOnChange(Json& device, const char* key, std::vector<std::string> columns, const Json& rows) {
        // The first run takes the device as the test left it and must be silent, so that the first
        // row is a change from that value. ASSERT leaves this function alone: a failure skips the
        // rows, not the rest of the calling test.
        ASSERT_THAT(start(), IsEmpty());
        expectRows(device, key, std::move(columns), rows, [this] { return run(); });
    }

    /// The same with a fresh load for each value.
    void expectAtStart(Json& device, const char* key, std::vector<std::string> columns, const Json& rows) {
        expectRows(device, key, std::move(columns), rows, [this] { return start(); });
    }

private:
    void expectRows(Json& device, const char* key, std::vector<std::string> columns, const Json& rows,
                    const std::function<Alerts()>& step) {
        // summarise() puts the event before these columns, so the row [3, 2, 3015, 16, 3] reads as
        // value 3, event 2, trap 3015, flags 16 and then the test's own column.
        columns.insert(columns.begin(), {"TrapID", "zrqHoTrapFlags"});
        const auto original = device[key];
        for (const auto& row : rows) {
            device[key] = row[0];
            // A row of one element expects an empty list. A longer one expects exactly one alert:
            // [1, 1, 3015, 8, 2] becomes [[1, 3015, 8, 2]], so a second alert in the same run
            // fails the row. A null matches a property that the alert lacks, since summarise()
            // falls back to null.
            const auto expected = row.size() > 1 ? Json::array({Json(row.begin() + 1, row.end())}) : Json::array();
            EXPECT_EQ(summarise(step(), columns), expected) << key << " " << row[0];
        }
        // Several tables may run on one device, and the next must begin from the original value. A
        // key that was absent stays behind as null, because reading it through device[key] has
        // created it.
        device[key] = original;
    }
};

TEST_F(AlertTablesTest, Board) {
    expectOnChange(controller(), "ControllerOperationalStatus", {"zrqDaCtrlrBoardStatus"},
                   R"([[3, 2, 3015, 16, 3], [2], [1, 1, 3015, 8, 2], [4]])"_json);
}

TEST_F(AlertTablesTest, BatteryAndEncryption) {
    // Both values must be in place before the first load, because the tables below start from them
    // and expect that start to be silent.
    controller().update({{"EncryptionSelfTestStatus", 1}, {"EncryptionCSPNvramStatus", 1}});
    // Nulls for trap and flags mean an alert without a trap. Here the change to 2 sends trap 3040,
    // while 3 and 1 raise an event alone.
    expectOnChange(controller(), "BatteryStatus", {"VariableValues"}, R"([
        [2, 8, 3040, 16, ["ControllerBatteryStateChange", "1073741824", "CCH0000001"]],
        [3, 7, null, null, ["ControllerBatteryStateChange", "1073741824", "CCH0000001"]],
        [1, 6, null, null, ["ControllerBatteryStateChange", "1073741824", "CCH0000001"]], [4]])"_json);
    // The return to 1 is silent here, whereas the NVRAM status below reports it as event 15.
    expectOnChange(controller(), "EncryptionSelfTestStatus", {"VariableValues"}, R"([
        [3, 14, null, null, ["ControllerEncryptionSelfTest", "1073741824", "CCH0000001"]], [1]])"_json);
    expectOnChange(controller(), "EncryptionCSPNvramStatus", {"VariableValues"}, R"([
        [3, 16, null, null, ["ControllerEncryptionCSPNVRAM", "1073741824", "CCH0000001"]],
        [1, 15, null, null, ["ControllerEncryptionCSPNVRAM", "1073741824", "CCH0000001"]], [2]])"_json);
}

TEST_F(AlertTablesTest, Cache) {
    // The error code depends on CacheState as well as CacheStatus, so the state is held at 2 while
    // the table varies the status: the code is 15 for status 2 and 3, but 2 for 4 and 1.
    controller()["CacheState"] = 2;
    expectOnChange(controller(), "CacheStatus", {"zqqDaAccelStatus", "zrqDaAccelErrCode"}, R"([
        [2, 10, 3038, 8, 4, 15], [3, 11, 3038, 12, 5, 15], [4, 12, 3038, 16, 9, 2], [1, 9, 3038, 8, 3, 2], [5]])"_json);

    int state = 0;
    // The position in this list is the CacheState: state 2 gives 15, state 3 gives 12 and the
    // last, 21, gives 1. A new code must go in at its state's position.
    for (const int error : {2, 2, 15, 12, 4, 6, 9, 5, 5, 13, 10, 3, 8, 17, 2, 21, 25, 26, 27, 28, 29, 1}) {
        // The status alternates between 2 and 3 so that each run sees a change and raises an
        // alert. The table above ended on status 5, so the first pass, with status 2, is a change
        // too.
        controller().update({{"CacheState", state}, {"CacheStatus", 2 + state % 2}});
        EXPECT_EQ(column(run(), "zrqDaAccelErrCode"), Json::array({error})) << state;
        ++state;
    }
}

TEST_F(AlertTablesTest, Enclosure) {
    expectOnChange(enclosure(), "FanStatus", {"zrqSsBoxFanorPowerSupplyStatus"},
                   R"([[32770, 5, 8029, 12, 5], [32771, 6, 8029, 16, 3], [32769, 4, 8029, 8, 2], [32768]])"_json);
    // 32773 and 32775 share trap, flags and status; the event number alone, 1 or 3, tells them
    // apart.
    expectOnChange(enclosure(), "PowerSupplyStatus", {"zrqSsBoxFanorPowerSupplyStatus"},
                   R"([[32773, 1, 8031, 12, 3], [32775, 3, 8031, 12, 3], [32774, 2, 8031, 8, 2], [32772]])"_json);
    // Unlike the fans and power supplies, which keep one trap each, the temperature sensor has a
    // different trap for each of its three reported values.
    expectOnChange(enclosure(), "TempSensorStatus", {"zrqVXEncTempTrapStatus"},
                   R"([[32778, 8, 8010, 12, 3], [32779, 9, 8009, 16, 4], [32777, 7, 8011, 8, 2], [32776]])"_json);
}

TEST_F(AlertTablesTest, EnclosureAtStart) {
    expectAtStart(enclosure(), "FanStatus", {}, R"([[32771]])"_json);  // the overall status is OK
    // This stays set for the three tables below. The fan value 32771, silent a line above, now
    // raises event 6.
    enclosure()["OverallStatus"] = 3;
    expectAtStart(enclosure(), "FanStatus", {}, R"([[32770, 5, 8029, 12], [32771, 6, 8029, 16]])"_json);
    // 32773 is silent at the start even now, although as a change it raises event 1.
    expectAtStart(enclosure(), "PowerSupplyStatus", {}, R"([[32773], [32775, 3, 8031, 12]])"_json);
    expectAtStart(enclosure(), "TempSensorStatus", {}, R"([[32778, 8, 8010, 12], [32779, 9, 8009, 16]])"_json);
}

// What a status raises can depend on the one before it: 32771 is silent as the first row, but
// raises event 5 after 32770. The failure code is 0 or 2, and 2 matches the LastFailureReason that
// the fixture gives the drive.
TEST_F(AlertTablesTest, DriveStatus) {
    // The first two rows: losing one path and getting it back is withheld from a healthy drive.
    expectOnChange(disk(), "Status", {"zrqDaPhyDrvStatus", "zrqDaPhyDrvFailureCode"}, R"([
        [32771], [1],
        [2, 4, 3046, 12, 4, 0], [3, 2, 3046, 16, 3, 2], [4, 2, 3046, 16, 3, 2], [32768, 5, 3046, 12, 7, 2],
        [32769, 13, 3046, 12, 5, 0], [32770, 14, 3046, 12, 6, 0], [32771, 5, 3046, 8, 2, 0], [32772, 5, 3046, 12, 1, 2],
        [32773, 3, null, null, null, null], [32774, 5, 3046, 12, 1, 2], [32775, 5, 3046, 12, 1, 2],
        [32776, 5, 3046, 12, 1, 2], [5], [1, 1, 3046, 8, 2, 0]])"_json);
}

TEST_F(AlertTablesTest, DriveStatusAtStart) {
    // 32774 and 32775 raise events 6 and 7 here, but event 5 as changes.
    expectAtStart(disk(), "Status", {"zrqDaPhyDrvStatus"}, R"([
        [2, 4, 3046, 12, 4], [3, 2, 3046, 16, 3], [4, 2, 3046, 16, 3], [32768, 5, 3046, 12, 7],
        [32769, 13, 3046, 12, 5], [32770, 14, 3046, 12, 6], [32771], [32772, 5, 3046, 12, 1],
        [32773, 3, null, null, null], [32774, 6, 3049, 12, 8], [32775, 7, 3046, 16, 9], [32776]])"_json);
}

TEST_F(AlertTablesTest, DriveWear) {
    // The wear column is null for value 0 because that alert leaves the property out.
    expectOnChange(disk(), "SSDWearStatus", {"zrqDaPhyDrvStatus", "zrqDaPhyDrvFailureCode", "zrqDaPhyDrvSSDWearStatus"},
                   R"([[2, 11, 3049, 16, 4, 0, 2], [3, 10, 3049, 16, 4, 0, 3], [4, 9, 3049, 16, 4, 0, 4],
                       [5, 6, 3049, 12, 8, 0, 5], [0, 12, 3046, 8, 2, 0, null], [1, 8, 3049, 16, 4, 0, 1], [6]])"_json);

    // Only at the start does it matter whether the drive has a wear gauge.
    expectAtStart(disk(), "SSDWearStatus", {}, R"([[5]])"_json);
    disk()["SupportsGasGauge"] = true;
    expectAtStart(disk(), "SSDWearStatus", {"VariableValues"},
                  R"([[1], [5, 6, 3049, 12, ["DiskDriveSSDWearOutStatusChange", "3", "Hardware Error"]]])"_json);
}

TEST_F(AlertTablesTest, Volume) {
    // The order of the rows is part of the expectation, since the last column describes the status
    // before. It is not always a copy of the current column one row up: 4 is shown as [6, 4], but
    // as [6, 32781] once it is the previous one. The silent 32783 and 5 are followed by a previous
    // status of [0]. The row 32788 shows that an event is raised even where both columns read [2].
    expectOnChange(volume(), "Status",
                   {"zrqDaLogDrvStatus", "DeviceOperationalStatus", "DeviceOperationalStatusPrevious"}, R"([
        [3,      2, 3034, 16,  1, [6],        [2]],
        [4,      2, 3034, 16,  3, [6, 4],     [6]],
        [32768,  3, 3034, 12,  9, [3, 32768], [6, 32781]],
        [32769,  5, 3034, 12, 12, [3, 32769], [3, 32768]],
        [32770,  3, 3034, 12, 10, [3, 32770], [3, 32769]],
        [32771,  3, 3034, 12, 11, [3, 32771], [3, 32770]],
        [32772,  3, 3034, 12,  5, [3, 32772], [3, 32771]],
        [32773,  3, 3034, 12,  4, [3, 32773], [3, 32772]],
        [32774,  7, 3034, 12, 13, [3, 32774], [3, 32773]],
        [32775,  6, 3034, 12, 14, [3, 32775], [3, 32774]],
        [32776,  3, 3034, 12,  6, [3, 32776], [3, 32775]],
        [32777,  3, 3034, 12,  7, [3, 32777], [3, 32776]],
        [32778,  3, 3034, 12,  8, [3, 32778], [3, 32777]],
        [32779,  3, 3034, 12, 16, [3, 32779], [3, 32778]],
        [32780,  3, 3034, 12,  1, [3, 32780], [3, 32779]],
        [32781,  4, 3034, 12, 15, [3, 32781], [3, 32780]],
        [32783],
        [32782,  8, 3034, 16, 20, [6, 32782], [0]],
        [32784, 10, 3034, 16, 24, [6, 32784], [6, 32781]],
        [32785,  9, 3034, 12,  1, [3, 32785], [6, 32781]],
        [32786, 13, 3034, 12,  1, [3, 32786], [3, 32785]],
        [32787,  1, 3034,  8,  2, [2],        [3, 32786]],
        [32788,  1, 3034,  8,  2, [2],        [2]],
        [32789,  3, 3034, 12,  1, [3, 32789], [2]],
        [32790,  3, 3034, 12,  1, [3, 32790], [3, 32789]],
        [32791, 11, 3034, 12, 18, [3, 32791], [3, 32790]],
        [32792, 12, 3034, 12, 19, [3, 32792], [3, 32791]],
        [32793], [1], [5],
        [2,      1, 3034,  8,  2, [2],        [0]]])"_json);

    // At the start there is no earlier status, so the previous column is null. 32787 raises event
    // 1 even then, while 1 is silent.
    expectAtStart(volume(), "Status", {"DeviceOperationalStatus", "DeviceOperationalStatusPrevious", "VariableValues"},
                  R"([
        [1], [3, 2, 3034, 16, [6], null, ["LogicalVolumeStateChange"]],
        [32787, 1, 3034, 8, [2], null, ["LogicalVolumeStateChange"]]])"_json);
}

}  // namespace
}  // namespace TVQ::Testing
