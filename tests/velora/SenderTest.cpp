// What the senders make of events and arguments that the change monitor never gives them, through a real delivery.
#include "platform/framework/TVQUtil.h"
#include "providers/velora/monitor/TVQ_VeloraDiskDriveIndication.h"
#include "providers/velora/monitor/TVQ_VeloraIndication.h"
#include "providers/velora/monitor/TVQ_VeloraStorageEnclosureIndication.h"
#include "providers/velora/monitor/TVQ_VeloraStorageVolumeIndication.h"
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Event = VeloraStorageVolumeEvent;

StorageVolumeAlert volumeAlert(Event event, VolumeStatus status) {
    return {
        .id = event,
        .hwLogicalLocation = "Logical Volume 1 (RAID 1)",
        .controllerIndex = 1,
        .logicalDriveNumber = 0,
        .statusValue = status,
        .previousStatus = {2},
        .currentStatus = {6},
        .failureDescription = "StorageVolumeStateChange",
        .alertingElementPath = "root/qxr:TVQ_VXStorageVolume.DeviceID=\"VOL1\"",
    };
}

/// A drive that its controller tells nothing of.
DiskDriveAlert blankDiskAlert(VeloraDiskDriveEvent event) {
    return {
        .id = event,
        .previousStatus = 1,
        .currentStatus = 3,
        .firmwareVersion = "",
        .hwLogicalLocation = "",
        .hwPhysicalLocation = "",
        .controllerLocation = "",
        .serialNumber = "",
        .model = "",
        .controllerIndex = 1,
        .driveIndex = 5,
        .interfaceType = 3,
        .lastFailureReason = 0,
        .enclosureBoxNumber = 0,
        .lastFailureText = "",
        .failureDescription = "",
        .alertingElementPath = "",
    };
}

class SenderTest : public ProviderTest {
protected:
    SenderTest() {
        options.libraries = std::vector<std::string>();
        host.description = exampleHost("minimal");
        host.description["Settings"]["LogLevel"] = "info";
        Logger::setLevel(Logger::Level::Info);
    }

    ~SenderTest() override { Logger::setLevel(Logger::Level::Warn); }

    /// Sends one alert as the storage provider would, and gives what was delivered; the traps go to `traps`.
    template <class Sender, class Alert>
    std::vector<Broker::Instance> send(const Alert& alert) {
        broker().subscribe();
        TVQUtil::setBroker(broker().cmpi());
        broker().runAsProvider(
            [&alert](const CMPIContext* context, const CMPIResult* result) {
                Sender(Logger("test")).sendIndication(alert, context);
                result->ft->returnDone(result);
            },
            [](const Broker::Instance&) {});
        traps = host.takeHardwareEvents();
        return broker().takeIndications();
    }

    std::vector<Json> traps;
};

TEST_F(SenderTest, AVolumesTrapStatusGoesByItsEventFirst) {
    // Event, the volume's status, the flags and "zrqDaLogDrvStatus".
    const auto rows = R"([
        [1, 3, 8, 2], [2, 4, 16, 3], [2, 3, 16, 1], [2, 32768, 16, 1],
        [3, 32768, 12, 9], [3, 32770, 12, 10], [3, 32771, 12, 11], [3, 32772, 12, 5], [3, 32773, 12, 4],
        [3, 32776, 12, 6], [3, 32777, 12, 7], [3, 32778, 12, 8], [3, 32779, 12, 16], [3, 32769, 12, 1],
        [3, 32774, 12, 1], [3, 4, 12, 1], [4, 2, 12, 15], [5, 2, 12, 12], [6, 32769, 12, 14], [7, 3, 12, 13],
        [8, 32769, 16, 20], [9, 32773, 12, 1], [10, 2, 16, 24], [11, 2, 12, 18], [12, 2, 12, 19], [13, 32768, 12, 1]
    ])"_json;
    for (const auto& row : rows) {
        const auto alert = volumeAlert(Event{row[0].get<int>()}, VolumeStatus{row[1].get<int>()});
        const auto delivered = send<TVQ_VeloraStorageVolumeIndication>(alert);
        ASSERT_THAT(delivered, SizeIs(1)) << row;
        EXPECT_EQ(Json::array({column(delivered, "TrapID")[0], column(delivered, "zrqHoTrapFlags")[0],
                               column(delivered, "zrqDaLogDrvStatus")[0]}),
                  Json::array({3034, row[2], row[3]}))
            << row;
        ASSERT_THAT(traps, SizeIs(1)) << row;
        EXPECT_EQ(traps[0]["bindings"].back()["value"], row[3]) << row;
    }
}

TEST_F(SenderTest, AnEventWithoutARecordSendsNothing) {
    LogCapture log;
    EXPECT_THAT(send<TVQ_VeloraStorageVolumeIndication>(volumeAlert(Event{14}, VolumeStatus::Ok)), IsEmpty());
    EXPECT_THAT(send<TVQ_VeloraDiskDriveIndication>(blankDiskAlert(VeloraDiskDriveEvent{0})), IsEmpty());
    EXPECT_THAT(traps, IsEmpty());
    const auto lines = log.take();
    EXPECT_THAT(lines, Contains(EndsWith("No DB record for EventID: 14")));
    EXPECT_THAT(lines, Contains(EndsWith("No DB record for EventID: 0")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("indication: "))));
}

TEST_F(SenderTest, WhatIsEmptyIsLeftOut) {
    LogCapture log;
    auto volume = volumeAlert(Event::Failed, VolumeStatus::Failed);
    volume.hwLogicalLocation = volume.failureDescription = volume.alertingElementPath = "";
    volume.currentStatus.clear();
    // The volume's location is set even when it is empty.
    EXPECT_THAT(send<TVQ_VeloraStorageVolumeIndication>(volume), ElementsAre(HasProperties(R"({
        "AlertingManagedElement": null, "AlertingElementFormat": null, "HWLogicalLocation": "",
        "VariableNames": null, "VariableTypes": null, "VariableValues": null,
        "DeviceOperationalStatus": null, "DeviceOperationalStatusPrevious": [2], "zrqDaCtrlrHwLocation": ""})"_json)));
    EXPECT_THAT(log.take(), Contains(EndsWith("set variable names: ")));

    EXPECT_THAT(send<TVQ_VeloraDiskDriveIndication>(blankDiskAlert(VeloraDiskDriveEvent::Failed)),
                ElementsAre(HasProperties(R"({
        "AlertingManagedElement": null, "AlertingElementFormat": null, "HWFirmwareVersion": null,
        "HWLogicalLocation": null, "HWPhysicalLocation": null, "DeviceControllerLogicalLocation": null,
        "HWSerialNumber": null, "DeviceModel": null, "VariableNames": null,
        "TrapID": 3046, "zrqDaPhyDrvModel": "", "zrqDaPhyDrvLocationString": ""})"_json)));

    const EnclosureDetails enclosure{.hwLogicalLocation = "",
                                     .controllerLocation = "",
                                     .serialNumber = "",
                                     .model = "",
                                     .vendor = "",
                                     .controllerIndex = 1,
                                     .enclosureBoxNumber = 0,
                                     .alertingElementPath = ""};
    EXPECT_THAT(send<TVQ_VeloraStorageEnclosureIndication>(EnclosureAlert{VeloraEnclosureEvent::FanFailed, enclosure}),
                ElementsAre(HasProperties(R"({
        "AlertingManagedElement": null, "HWLogicalLocation": null, "HWSerialNumber": null, "DeviceModel": null,
        "TrapID": 8029, "zrqSsBoxBusIndex": 1})"_json)));
}

TEST_F(SenderTest, TheHeartbeatNamesNoElement) {
    ControllerDetails controller;
    controller.controllerIndex = 1;
    controller.model = "Velora V8";
    controller.alertingElementPath = "root/qxr:TVQ_VXArrayController.DeviceID=\"1\"";
    EXPECT_THAT(
        send<TVQ_VeloraIndication>(AcceleratorAlert{VeloraControllerEvent::Heartbeat, controller}),
        ElementsAre(HasProperties(
            R"({"AlertingManagedElement": null, "AlertingElementFormat": null, "DeviceModel": "Velora V8"})"_json)));
    EXPECT_THAT(send<TVQ_VeloraIndication>(AcceleratorAlert{VeloraControllerEvent::CacheOk, controller}),
                ElementsAre(HasProperties({{"AlertingManagedElement", controller.alertingElementPath}})));
}

}  // namespace
}  // namespace TVQ::Testing
