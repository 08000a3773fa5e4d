// What each class shows of a given piece of hardware. The broker holds every value against its declared type.
#include "tests/velora/ModelTest.h"

namespace TVQ::Testing {
namespace {

using Classes = ModelTest;

// The result follows the order of the members in the data, which OrderedJson keeps and plain Json
// would sort by name. The order checks below rest on this.
std::vector<std::string> namesIn(const OrderedJson& object) {
    std::vector<std::string> names;
    for (const auto& member : object.items()) {
        names.push_back(member.key());
    }
    return names;
}

// Names come in the order in which the path holds its keys, so a comparison with a list checks
// that order too.
std::vector<std::string> keyNamesOf(const CmpiCpp::CmpiObjectPath& path) {
    std::vector<std::string> names;
    for (const auto& key : path.getKeys()) {
        names.push_back(key.name.str());
    }
    return names;
}

TEST_F(Classes, ElementsHaveTheirKeysAndPropertiesInOrder) {
    loadEveryValue();
    // The data needs a variable of its own: items() refers to the object it is called on, and a
    // temporary could be gone before the loop body runs.
    const auto elements = testData("elements");
    for (const auto& [className, expected] : elements.items()) {
        SCOPED_TRACE(className);
        const auto instance = first(className);
        const auto& properties = expected["properties"];
        // The values are compared through plain Json, which says nothing about order; the next
        // line compares the names in sequence.
        EXPECT_THAT(instance, HasProperties(Json(properties)));
        EXPECT_EQ(propertyNamesOf(instance), namesIn(properties));
        EXPECT_EQ(OrderedJson(keyNamesOf(instance.getPath())), expected["keys"]);
        for (const auto& [name, value] : instance.getPath().getKeys()) {
            // A key must repeat the property of the same name. The fallback text makes a key
            // without such a property fail with a readable message. The expected value has to be a
            // string, because value() with a text default throws for another type.
            EXPECT_EQ(value.str(), properties.value(name.str(), "no such property"));
        }
    }
}

TEST_F(Classes, AssociationsHaveTheirEndsAndPropertiesInOrder) {
    loadEveryValue();
    const auto associations = testData("associations");
    for (const auto& [className, expected] : associations.items()) {
        SCOPED_TRACE(className);
        const auto instance = first(className);
        auto ends = OrderedJson::object();
        for (const auto& [role, end] : instance.getPath().getKeys()) {
            ends[role.str()] = end.getReference().getClassName().str();
            // Each end is present twice, as a key of the path and as a property of the instance,
            // and both must refer to the same object.
            EXPECT_EQ(instance.getProperty(role.str()).getReference(), end.getReference());
        }
        // This has to come before update() below, which adds the other properties to `ends`.
        // Comparing OrderedJson objects also compares the order of the roles.
        EXPECT_EQ(ends, expected["ends"]);

        const auto properties = expected.value("properties", OrderedJson::object());
        EXPECT_THAT(instance, HasProperties(Json(properties)));
        // update() appends the remaining properties behind the ends, which gives the expected
        // sequence: first the ends, then the data's own properties. An association without any may
        // leave out "properties" in the data.
        ends.update(properties);
        EXPECT_EQ(propertyNamesOf(instance), namesIn(ends));
    }
}

TEST_F(Classes, ThePciAddressHasADecimalDeviceNumber) {
    // The address is a patch on the example, so parts that it does not name keep their values: the
    // second case gives no function, and its path still ends in ".1".
    const auto pciDevice = [this](const Json& address) {
        loadEveryValue({{"controller", {{"PCIInfo", address}}}});
        return only("TVQ_VXPortControllerPCIDevice").getProperty("SystemElement").getReference().str();
    };
    // The text stops inside the quoted DeviceID, so each expectation adds the closing quote
    // itself.
    const std::string start = R"(root/qxr:TVQ_PCIDevice.CreationClassName="TVQ_PCIDevice",)"
                              R"(SystemCreationClassName="TVQ_ComputerSystem",SystemName="host01",)"
                              R"(DeviceID="QXR:TVQ_PCIDevice:)";
    EXPECT_EQ(pciDevice(Json::object()), start + "0000:1b:12.1\"");
    // Segment and bus are hexadecimal, padded to four and two digits, and the device is decimal:
    // 0xabcde gives "abcde", which is not cut to four digits, 3 gives "03" and 255 gives "255"
    // rather than "ff".
    EXPECT_EQ(pciDevice({{"Segment", 0xabcde}, {"Bus", 3}, {"Device", 255}}), start + "abcde:03:255.1\"");
    EXPECT_EQ(pciDevice(nullptr), start + "NO PCI DATA\"");
}

TEST_F(Classes, AFailingLocationServiceFailsInstancesButNotNames) {
    host.description["Faults"] = {{"createLocationInfoVectors", "fail"}};
    const struct {
        const char* className;
        const char* logged;
        const char* thrown;
    } cases[] = {
        {"TVQ_VXArraySystemLocation", "lengths do not match for indexed arrays locationInfo and LocationInfoDesc.",
         "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc."},
        {"TVQ_VXArrayControllerLocation", "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.",
         "lengths do not match for index arrays LocationInfo and LocationInfoDesc."},
    };
    // The logged and thrown texts differ in small ways, such as "locationInfo" against
    // "LocationInfo" and "indexed" against "index". They are matched as they stand, so they must
    // not be unified here.
    for (const auto& [className, logged, thrown] : cases) {
        // The path is fetched with the fault already in force, which shows that names do not need
        // the location service. It also comes before the LogCapture, so that the captured lines
        // belong to get().
        const auto path = names(className).at(0);
        LogCapture log;
        EXPECT_THAT([&] { broker().get(path); },
                    ::testing::Throws<CmpiCpp::CmpiStatus>(::testing::AllOf(
                        ::testing::Property(&CmpiCpp::CmpiStatus::getRC, CMPI_RC_ERROR_SYSTEM),
                        ::testing::Property(&CmpiCpp::CmpiStatus::getMsg, ::testing::HasSubstr(thrown)))))
            << className;
        EXPECT_THAT(log.take(), ::testing::Contains(::testing::EndsWith(logged))) << className;
        EXPECT_EQ(names(className).size(), 2U) << className;
    }
}

TEST_F(Classes, AControllerLocationThatCannotBeReadIsLoggedWithItsPath) {
    const auto logged = [this](const Json& location) {
        loadEveryValue({{"controller", {{"Physloc", location}}}});
        host.description["Settings"]["LogLevel"] = "info";
        // This enumeration runs before the capture begins, which keeps whatever it logs out of the
        // result.
        names("TVQ_VXArraySystem");
        LogCapture log;
        names("TVQ_VXArrayControllerLocation");
        return log.take();
    };
    const auto line = ::testing::Contains(::testing::EndsWith(
        ":TVQ_VXArrayControllerLocation: MRA function call 'getPhysloc' returned as unknown location"));
    EXPECT_THAT(logged(nullptr), line);
    // Eight zeros are a location that was read, however empty it looks, so the line must not
    // appear. A null stands for a getter that fails.
    EXPECT_THAT(logged({0, 0, 0, 0, 0, 0, 0, 0}), ::testing::Not(line));
}

TEST_F(Classes, OnlyViewsAndRemainingSpaceFollowTheHardwareBetweenWork) {
    loadEveryValue();
    // Every object is read once before the hardware changes, so that the checks below can tell
    // kept values from those read again.
    broker().dump();
    controller(1)["ControllerOperationalStatus"] = 3;
    controller(1)["PhysicalDisks"][0].update({{"Status", 3}, {"TotalBlocks", 0}, {"RemainingBlocks", 0}});
    controller(1)["LogicalDisks"][0]["Status"] = 3;
    // There is no work() in this test: the changed hardware is saved, and the objects are then
    // fetched directly.
    host.save();

    for (const char* className : {"TVQ_VXArrayController", "TVQ_VXDiskDrive", "TVQ_VXStorageVolume"}) {
        EXPECT_THAT(first(className), HasProperties({{"HealthState", 5}}));
    }
    for (const std::string view : {"QXLN_VXController", "QXLN_VXStorageExtent", "QXLN_VXStorageVolume"}) {
        EXPECT_THAT(first("root/cimv2:" + view), HasProperties({{"HealthState", 20}}));
    }
    // The total still counts the first drive, although its TotalBlocks is now 0, while the
    // remaining space has dropped to the 1000 blocks of 4096 bytes outside it. The ULL is needed
    // because 20971520 * 512 is 10737418240, too large for a 32-bit int.
    EXPECT_THAT(only("TVQ_VXStoragePool"), HasProperties({{"TotalManagedSpace", 20971520ULL * 512 + 3000ULL * 4096},
                                                          {"RemainingManagedSpace", 1000 * 4096}}));
}

TEST_F(Classes, OnlyTheDriveCageLocationKeepsThePortsOfItsEnclosuresFirstPaths) {
    loadEveryValue();
    broker().dump();
    // The whole list is replaced, so the ports 1I and 2E both give way to the single port 3E.
    controller(1)["Enclosures"][0]["Paths"] = R"([{"Port": "3E"}])"_json;
    work();

    // Even after work() the location shows the two old ports, while the cage itself and the
    // enclosure's objects below already show 3E.
    EXPECT_THAT(only("TVQ_VXDriveCageLocation"),
                HasProperties({{"LocationInformation", {"1I", "2E"}}, {"LocationInfoDesc", {13, 13}}}));
    EXPECT_THAT(only("TVQ_VXDriveCage"), HasProperties({{"ElementName", "Port: 3E"}}));
    EXPECT_THAT(only("TVQ_VXStorageEnclosure"), HasProperties({{"Name", "Port:3E Box:9"}, {"Location", 2}}));
    EXPECT_THAT(only("TVQ_VXStorageEnclosureLocation"),
                HasProperties({{"Caption", "Port:3E Box:9"}, {"ElementLocationTag", "External"}}));
    EXPECT_THAT(only("TVQ_VXStorageEnclosureProcessor"), HasProperties({{"OtherIdentifyingInfo", {"3E:9"}}}));
}

TEST_F(Classes, ValuesTakenWhenAnObjectIsMadeStayAfterWork) {
    loadEveryValue();
    broker().dump();
    controller(1)["LogicalDisks"][0].update({{"AcceleratorStatus", 7}, {"LogicalVolumeNumber", 9}});
    // The ports stay the same and the path statuses alone change, so the endpoints below would
    // show 50 and 51 if they took the new values. They are expected to keep 47 and 48.
    controller(1)["PhysicalDisks"][0]["Paths"] = R"([{"Port": "1I", "Status": 50}, {"Port": "2E", "Status": 51}])"_json;
    work();

    EXPECT_THAT(first("TVQ_VXStorageVolume"),
                HasProperties({{"Accelerator", 61}, {"ElementName", "Logical Volume 10 (RAID 1)"}}));
    EXPECT_THAT(first("TVQ_VXSCSIProtocolControllerStorageVolume"), HasProperties({{"DeviceNumber", "5"}}));
    EXPECT_EQ(column(instances("TVQ_VXTSASSCSIProtocolEndpoint"), "Path"), Json({47, 48}));
    EXPECT_EQ(column(instances("TVQ_VXSCSIInitiatorTargetLogicalUnitPath"), "State"), Json({47, 48}));
}

/// A case of data/variants.json: `given` these patches, `then` the first instance of each class has these properties.
/// Null stands for a getter that fails, a property that is left out, or a class without instances.
class Variant : public ModelTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Variant, ShowsInTheClasses) {
    // Both "given" and "then" must be present in a case, because reading a missing member of a
    // const Json is not allowed.
    const Json variant = testData("variants")[GetParam()];
    loadEveryValue(variant["given"]);
    for (const auto& [className, expected] : variant["then"].items()) {
        if (expected.is_null()) {
            // Names are enough to show that a class is empty; first() would need an instance.
            EXPECT_THAT(names(className), ::testing::IsEmpty());
        } else {
            EXPECT_THAT(first(className), HasProperties(expected));
        }
    }
}

// The cases are read from the data when the tests are registered, before any fixture exists, so a
// new case needs no code. Its key becomes part of the test's name and must therefore be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hardware, Variant, ::testing::ValuesIn(namesIn(testData("variants"))),
                         [](const auto& variant) { return variant.param; });

}  // namespace
}  // namespace TVQ::Testing
