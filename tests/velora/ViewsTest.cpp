// The summary views in root/cimv2: which there are, and how they follow the drives.
#include "tests/velora/ModelTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

class Views : public ModelTest {
protected:
    /// Has the provider build its instances from the description as it stands.
    void load() { names("TVQ_VXArraySystem"); }

    /// The views of a class that belong to controller `number`, in the order served.
    std::vector<Broker::Instance> viewsOf(const char* view, int number) {
        auto views = instances(std::string("root/cimv2:") + view);
        const auto label = concat(" on QXVX", number);
        std::erase_if(views, [&label](const Broker::Instance& instance) {
            const auto name = instance.getProperty("ElementName").getString();
            const auto found = name.find(label);
            return found == std::string::npos ||
                   (found + label.size() < name.size() && name[found + label.size()] != ' ');
        });
        return views;
    }

    std::string elementName(const Broker::Instance& view) { return view.getProperty("ElementName").getString(); }

    /// How many views of each kind were made, and which controllers asked for a rescan, since the last call.
    Json rebuilt(LogCapture& log) {
        Json made = {{"rescans", Json::array()}, {"volumes", 0}, {"extents", 0}};
        for (const auto& line : log.take()) {
            if (const auto found = line.find("Internal controller "); found != std::string::npos) {
                made["rescans"].push_back(line.substr(found, line.find(" needs") - found));
            }
            made["volumes"] =
                made["volumes"].get<int>() + (contains(line, "QXLN_VXStorageVolume::QXLN_VXStorageVolume") ? 1 : 0);
            made["extents"] =
                made["extents"].get<int>() + (contains(line, "QXLN_VXStorageExtent::QXLN_VXStorageExtent") ? 1 : 0);
        }
        return made;
    }
};

TEST_F(Views, EachControllerHasItsViewsAndABatteryOnlyWhenItsCacheHasOne) {
    EXPECT_EQ(column(instances("root/cimv2:QXLN_VXController"), "Name"),
              Json({"vmwControllerQXVX1", "vmwControllerQXVX2"}));
    EXPECT_EQ(column(instances("root/cimv2:QXLN_VXControllerFirmware"), "InstanceID"),
              Json({"QXR:Velora Controller QXVX1", "QXR:Velora Controller QXVX2"}));
    EXPECT_EQ(column(instances("root/cimv2:QXLN_VXBattery"), "DeviceID"), Json({"Battery on QXVX1"}));
    EXPECT_EQ(column(viewsOf("QXLN_VXStorageVolume", 2), "DeviceID"), Json({"QXLN_VXStorageVolume-VOL0000201"}));
    EXPECT_EQ(column(viewsOf("QXLN_VXStorageExtent", 2), "Caption"),
              Json({"Disk 1 on QXVX2", "Disk 2 on QXVX2", "Disk 3 on QXVX2", "Disk 4 on QXVX2"}));
    EXPECT_EQ(viewsOf("QXLN_VXStorageExtent", 1).size(), 8U);
    EXPECT_THAT(elementName(viewsOf("QXLN_VXStorageVolume", 2).at(0)), EndsWith(" : Disk 1,2,3"));
    EXPECT_EQ(column(instances("root/cimv2:QXLN_VXController"), "ElementName"),
              Json({"NorvaneVelora V8 Controller : Slot 3 : QXVX1", "NorvaneVelora V4 Controller : Embedded : QXVX2"}));
}

TEST_F(Views, ADeletedLogicalDriveTakesItsViewAlongAndANewOneGetsOne) {
    load();
    auto& volumes = controller(1)["LogicalDisks"];
    auto added = volumes[0];
    added["SerialNumber"] = "VOL0000104";
    volumes[1]["Status"] = 3;
    volumes.erase(0);
    host.save();
    // Until the provider works, the views stand for positions in the live list.
    EXPECT_EQ(elementName(viewsOf("QXLN_VXStorageVolume", 1).at(2)), "Logical Volume 3 on QXVX1");
    EXPECT_THAT(viewsOf("QXLN_VXStorageVolume", 1).at(2), HasProperties({{"HealthState", nullptr}}));

    work();
    auto views = viewsOf("QXLN_VXStorageVolume", 1);
    EXPECT_EQ(column(views, "DeviceID"), Json({"QXLN_VXStorageVolume-VOL0000102", "QXLN_VXStorageVolume-VOL0000103"}));
    EXPECT_EQ(column(views, "HealthState"), Json({20, 5}));
    EXPECT_THAT(elementName(views.at(0)), StartsWith("Logical Volume 1 on QXVX1 : "));
    EXPECT_THAT(elementName(views.at(0)), EndsWith(" : Disk 6,7,8 : Failed"));
    EXPECT_THAT(elementName(views.at(1)), EndsWith(" : Disk 4,5"));

    volumes.push_back(added);
    work();
    views = viewsOf("QXLN_VXStorageVolume", 1);
    EXPECT_EQ(column(views, "DeviceID"), Json({"QXLN_VXStorageVolume-VOL0000102", "QXLN_VXStorageVolume-VOL0000103",
                                               "QXLN_VXStorageVolume-VOL0000104"}));
    EXPECT_THAT(elementName(views.at(2)), StartsWith("Logical Volume 3 on QXVX1 : "));
    EXPECT_THAT(elementName(views.at(2)), EndsWith(" : Disk 1,2,3"));
    EXPECT_EQ(viewsOf("QXLN_VXStorageVolume", 2).size(), 1U);
}

// The views of all controllers share one namespace: a serial number would tell two such drives apart there.
TEST_F(Views, LogicalDrivesWithoutASerialNumberAreKnownByTheirPlace) {
    controller(1)["LogicalDisks"][1]["SerialNumber"] = " \t";
    controller(2)["LogicalDisks"][0].erase("SerialNumber");
    const auto volumes = instances("root/cimv2:QXLN_VXStorageVolume");
    EXPECT_EQ(column(volumes, "DeviceID"), Json({"QXLN_VXStorageVolume-VOL0000101", "Logical Volume2 on QXVX1",
                                                 "QXLN_VXStorageVolume-VOL0000103", "Logical Volume1 on QXVX2"}));
    EXPECT_THAT(elementName(volumes.at(3)), StartsWith("Logical Volume 1 on QXVX2 : "));
    for (const auto& volume : volumes) {
        EXPECT_EQ(broker().get(volume.getPath()).getPath(), volume.getPath());
    }
}

TEST_F(Views, ExtentAndMemberPositionsFollowTheLiveListAfterARescan) {
    load();
    controller(2)["PhysicalDisks"].erase(0);
    host.save();
    const auto gone = viewsOf("QXLN_VXStorageExtent", 2).at(3);
    EXPECT_THAT(gone, HasProperties({{"Caption", "Disk 4 on QXVX2"},
                                     {"ElementName", "Disk 4 on QXVX2"},
                                     {"Name", ""},
                                     {"HealthState", nullptr},
                                     {"BlockSize", nullptr}}));

    work();
    const auto extents = viewsOf("QXLN_VXStorageExtent", 2);
    EXPECT_EQ(column(extents, "DeviceID"),
              Json({"QXLN_VXStorageExtent-Spindle600-DSK0000202", "QXLN_VXStorageExtent-Spindle600-DSK0000203",
                    "QXLN_VXStorageExtent-Spindle600-DSK0000204"}));
    EXPECT_EQ(column(extents, "Caption"), Json({"Disk 1 on QXVX2", "Disk 2 on QXVX2", "Disk 3 on QXVX2"}));
    EXPECT_EQ(elementName(extents.at(0)), "Disk 1 on QXVX2 : Port 1I Box 1 Bay 2 : 558GB : Data Disk");
    EXPECT_THAT(elementName(viewsOf("QXLN_VXStorageVolume", 2).at(0)), EndsWith(" : Disk 1,2"));
    EXPECT_EQ(viewsOf("QXLN_VXStorageExtent", 1).size(), 8U);
}

TEST_F(Views, OnlyAChangeOfTheDrivesOrTheirMembersRebuildsOnlyThatControllersViews) {
    host.description["Settings"]["LogLevel"] = "info";
    load();
    LogCapture log;
    const Json nothing = {{"rescans", Json::array()}, {"volumes", 0}, {"extents", 0}};

    work();
    EXPECT_EQ(rebuilt(log), nothing) << "just after the load";
    controller(1)["PhysicalDisks"][0]["Status"] = 3;
    controller(1)["LogicalDisks"][0]["Status"] = 3;
    work();
    EXPECT_EQ(rebuilt(log), nothing) << "statuses";

    controller(2)["LogicalDisks"][0]["DataDisks"] = {1, 2, 4};
    work();
    EXPECT_EQ(rebuilt(log), Json({{"rescans", {"Internal controller 2"}}, {"volumes", 1}, {"extents", 4}}));
    EXPECT_THAT(elementName(viewsOf("QXLN_VXStorageVolume", 2).at(0)), EndsWith(" : Disk 1,2,4,3"));
    work();
    EXPECT_EQ(rebuilt(log), nothing) << "the same drives again";
}

TEST_F(Views, ARescanThatFailsIsTriedAgain) {
    load();
    controller(2)["PhysicalDisks"].erase(3);
    controller(2)["Faults"] = {{"getPossibleSignificantDiskVectorChangeCount", "throw"}};
    EXPECT_NE(statusOf([this] { work(); }), CMPI_RC_OK);
    EXPECT_EQ(viewsOf("QXLN_VXStorageExtent", 2).size(), 4U);

    controller(2).erase("Faults");
    work();
    EXPECT_EQ(viewsOf("QXLN_VXStorageExtent", 2).size(), 3U);
}

TEST_F(Views, TheBatteryViewIsMadeAtTheLoadOnly) {
    load();
    controller(1)["CacheHasBattery"] = 2;
    controller(2)["CacheHasBattery"] = 1;
    controller(2)["BatteryStatus"] = 1;
    controller(2)["PhysicalDisks"].erase(3);  // a rescan
    work();
    EXPECT_THAT(only("root/cimv2:QXLN_VXBattery"), HasProperties({{"DeviceID", "Battery on QXVX1"}}));
}

}  // namespace
}  // namespace TVQ::Testing
