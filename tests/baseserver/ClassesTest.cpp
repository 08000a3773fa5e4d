/*
 * Checks what the base server shows for each class it serves, on an ordinary server and on a
 * multi-blade system. A test changes the reported data, through server() for the server itself or
 * host.description for the rest, then asks the broker for instances and compares their properties,
 * either a chosen few or the full ordered list. Most classes keep what they had when the provider
 * was built, so a test restarts before it changes their data a second time. The last test walks
 * the associations from both ends.
 */
#include "platform/broker/Json.h"
#include "tests/baseserver/BaseServerTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ServerClasses = BaseServerTest;

/// These properties in this order, and no other.
void expectExactly(const Broker::Instance& instance, std::string_view properties) {
    // Both sides are compared as text, so the order of the properties counts; ordered_json keeps
    // the order in which the expected text lists them, where plain Json would sort the keys. The
    // indent of 1 puts each property on its own line and evens out the blanks in the expected
    // text.
    EXPECT_EQ(toJson(instance.getProperties()).dump(1), nlohmann::ordered_json::parse(properties).dump(1));
}

TEST_F(ServerClasses, ComputerSystemShowsAllThatTheServerReports) {
    // These values are laid over the fixture's, which still supply the model and serial number.
    // PartitionNumber is given too, but an ordinary server must not show it, and the exact
    // comparison below would report it. The two identifying lists go together by position:
    // "CIM:Model:SerialNumber" is third, and so is "Corvane R200:SRV0000001".
    server().update(R"({
        "PrimaryOwnerName": "Ada", "PrimaryOwnerContact": "ada@example.com", "PrimaryOwnerPager": "11",
        "SecondaryOwnerName": "Bo", "SecondaryOwnerContact": "bo@example.com", "SecondaryOwnerPager": "22",
        "canSystemBeReset": false, "PartitionNumber": "7", "SystemUUID": "uuid", "SystemMACAddress": "mac",
        "SystemCorrelatableId": "correlatable", "SystemProductID": "product", "IncludedInSolution": true,
        "SolutionName": "Cluster"})"_json);
    const auto system = broker().associators(names("TVQ_OperatingSystem").at(0), {.assocClass = "TVQ_RunningOS"}).at(0);
    EXPECT_EQ(system.getPath().str(),
              R"(root/qxr:TVQ_ComputerSystem.CreationClassName="TVQ_ComputerSystem",Name="host01.example.com")");
    // Reached through an association, it has no group status.
    expectExactly(system, R"({
        "CreationClassName": "TVQ_ComputerSystem", "Name": "host01.example.com", "ElementName": "host01.example.com",
        "NameFormat": "DNSName",
        "PrimaryOwnerName": "Ada", "PrimaryOwnerContact": "ada@example.com", "PrimaryOwnerPager": "11",
        "SecondaryOwnerName": "Bo", "SecondaryOwnerContact": "bo@example.com", "SecondaryOwnerPager": "22",
        "Roles": ["not set"], "EnabledState": 5, "RequestedState": 12, "Status": "OK",
        "Description": "host01.example.com", "Caption": "host01.example.com",
        "TimeOfLastStateChange": "00000000000000.000000:000", "ResetCapability": 3, "Dedicated": [0],
        "IdentifyingDescriptions": ["CIM:GUID", "CIM:MAC", "CIM:Model:SerialNumber", "CIM:Tag", "CIM:CorrelatableID",
                                    "QXR:ProductID", "QXR:TVQTarget"],
        "OtherIdentifyingInfo": ["uuid", "mac", "Corvane R200:SRV0000001", "1", "correlatable", "product",
                                 "x86-vmwarehost"],
        "Model": "Corvane R200", "SerialNumber": "SRV0000001", "IdentifyingNumber": "uuid",
        "IncludedInSolution": true, "SolutionName": "Cluster", "LocationIndicator": 3})");
}

TEST_F(ServerClasses, WhatCannotBeReadIsLeftOutOrHasItsFallback) {
    // The assignment drops all the fixture's server data, so everything but these three empty
    // strings is missing. Model and serial number, both empty, still leave their colon in the
    // third identifying text, while the tag "1" and the target at the end do not depend on the
    // data.
    server() = R"({"SolutionName": "", "SystemVirtualSerialNumber": "", "SystemVirtualUUID": ""})"_json;
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({
        "SerialNumber": null, "Model": null, "ResetCapability": null, "SolutionName": null, "IncludedInSolution": null,
        "OtherIdentifyingInfo": ["", "", ":", "1", "", "", "x86-vmwarehost"]})"_json));
    EXPECT_THAT(only("TVQ_OperatingSystem"),
                HasProperties(R"({"Name": "undefined", "ElementName": null, "OSType": 0})"_json));
    // An empty virtual serial number or UUID counts as missing: the property is null, not an array
    // holding an empty string. ElementName falls back to the class name, but Name does not.
    EXPECT_THAT(only("TVQ_ComputerSystemChassis"), HasProperties(R"({
        "ElementName": "TVQ_ComputerSystemChassis", "Name": null, "VirtualSerialNumber": null, "VirtualUUID": null,
        "ChassisPackageType": null, "PackageType": 3, "RackMountable": 2})"_json));
    EXPECT_THAT(only("TVQ_ComputerSystemPackage"), HasProperties(R"({"PlatformGUID": null})"_json));
    EXPECT_THAT(only("TVQ_TVQSoftwareIdentity"), HasProperties(R"({"TargetOSTypes": [0]})"_json));
    // A server that reports nothing about its logic device gets no firmware instance at all, not
    // one filled with nulls.
    EXPECT_THAT(names("TVQ_CPLDFirmware"), IsEmpty());
}

TEST_F(ServerClasses, OnlyTheComputerSystemFollowsChanges) {
    only("TVQ_ComputerSystem");
    server().update({{"SystemSerialNumber", "NEW"}, {"SolutionName", "Cluster"}});
    host.save();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties({{"SolutionName", "Cluster"}}));
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties({{"SerialNumber", "NEW"}}));
    // The chassis is asked for here for the first time, after the change, and still has the old
    // serial number: its data was taken when the provider was built for the computer system.
    EXPECT_THAT(only("TVQ_ComputerSystemChassis"), HasProperties({{"SerialNumber", "SRV0000001"}}));

    // When the source disappears, the last values that were read stay in place and the instance is
    // still served.
    host.description.erase("ComputerSystem");
    host.save();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties({{"SolutionName", "Cluster"}}));
}

TEST_F(ServerClasses, TheLocatorLedGivesTheLocationIndicator) {
    // Marks a type or state that the LED does not report. It is not written to the description:
    // the key is erased below instead.
    constexpr int kUnreadable = -1;
    const struct {
        std::vector<std::pair<int, int>> typesAndStates;
        Json indicator;
    } cases[] = {
        {{}, nullptr},
        {{{2, 1}}, nullptr},
        {{{4, 2}, {1, 1}, {4, 3}}, 2},
        {{{4, 1}, {kUnreadable, 2}, {4, 3}}, 5},
        {{{4, 2}, {1, kUnreadable}, {4, 1}}, 3},
        {{{1, 9}}, 0},
    };
    for (const auto& [typesAndStates, indicator] : cases) {
        // The assignment returns the array inside the description, so the LEDs pushed below land
        // there and not in a copy.
        auto& leds = host.description["Leds"] = Json::array();
        for (const auto& [type, state] : typesAndStates) {
            Json led{{"ComputerSystemLedType", type}, {"ComputerSystemLedState", state}};
            if (type == kUnreadable || state == kUnreadable) {
                led.erase(type == kUnreadable ? "ComputerSystemLedType" : "ComputerSystemLedState");
            }
            leds.push_back(led);
        }
        // The rows share one provider without a restart, which works because the computer system
        // is read again at a request, once the change is saved.
        host.save();
        EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties({{"LocationIndicator", indicator}})) << leds;
    }
}

TEST_F(ServerClasses, OperatingSystem) {
    server().update({{"OSType", 2}, {"HostOSDescription", "described"}, {"OtherTypeDescription", "other"}});
    // The clock is read before the request, so the instance's local time can be equal or later but
    // not earlier. Its exact value cannot be foretold, which is why it is spliced into the
    // expected text below.
    const auto before = CmpiCpp::makeCurrentDateTime();
    const auto system = only("TVQ_OperatingSystem");
    const auto localTime = system.getProperty("LocalDateTime").getDateTime();
    EXPECT_GE(localTime.microseconds, before.microseconds);
    EXPECT_EQ(system.getPath().str(), R"(root/qxr:TVQ_OperatingSystem.CreationClassName="TVQ_OperatingSystem",)"
                                      R"(CSCreationClassName="TVQ_ComputerSystem",CSName="host01.example.com",)"
                                      R"(Name="Example Hypervisor")");
    expectExactly(system, R"({
        "CSName": "host01.example.com", "CreationClassName": "TVQ_OperatingSystem", "Name": "Example Hypervisor",
        "ElementName": "Example Hypervisor", "CSCreationClassName": "TVQ_ComputerSystem", "OSType": 36,
        "EnabledState": 2, "RequestedState": 0, "Status": "OK", "HealthState": 5, "PrimaryStatus": 1,
        "OperationalStatus": [2], "StatusDescriptions": ["Operating System is operating properly"],
        "Description": "described", "Version": "1.0", "Caption": "Example Hypervisor 1.0",
        "LastBootUpTime": "20260301080000.000000+000", "OtherTypeDescription": "other",
        "LocalDateTime": ")" + localTime.str() +
                              R"("})");
}

TEST_F(ServerClasses, ChassisOfAnOrdinaryServer) {
    // TPMStatus is wider than the property it feeds: 65538 is 65536 + 2, and TPMModule shows the 2
    // that is left in the low 16 bits.
    server().update(R"({
        "SystemAssetTag": "asset", "SystemProductID": "product", "SystemVirtualSerialNumber": "serial",
        "SystemVirtualUUID": "uuid", "TPMStatus": 65538, "SystemHWVersion": "A1",
        "ChassisTypeDescription": "Rack"})"_json);
    expectExactly(only("TVQ_ComputerSystemChassis"), R"({
        "Caption": "Physical Package for this system", "Description": "Physical Package for this system",
        "ElementName": "Corvane R200", "Name": "Corvane R200", "OperationalStatus": [2],
        "StatusDescriptions": ["System is Functional"], "Status": "OK", "HealthState": 5, "Tag": "1",
        "UserTracking": "asset", "CreationClassName": "TVQ_ComputerSystemChassis", "Manufacturer": "Norvane",
        "Model": "Corvane R200", "ProductID": "product", "SerialNumber": "SRV0000001",
        "VirtualSerialNumber": ["serial"], "VirtualUUID": ["uuid"], "TPMModule": 2, "Version": "A1", "PoweredOn": true,
        "RemovalConditions": 2, "ChassisPackageType": 23, "ChassisTypeDescription": "Rack", "PackageType": 3,
        "RackMountable": 1})");
    EXPECT_THAT(only("TVQ_ComputerSystemPackage"), HasProperties({{"PlatformGUID", server()["SystemUUID"]}}));

    // Type 28 gives package type 16. With 65536 added, ChassisPackageType still shows 28, cut to
    // its low 16 bits, but PackageType goes by the whole number, which is not 28, and stays at 3.
    for (const auto& [type, packageType] : {std::pair{28, 16}, {65536 + 28, 3}}) {
        restart();
        server()["ChassisType"] = type;
        EXPECT_THAT(only("TVQ_ComputerSystemChassis"),
                    HasProperties({{"ChassisPackageType", 28}, {"PackageType", packageType}, {"RackMountable", 2}}));
    }
}

TEST_F(ServerClasses, MultiBladeSystem) {
    useBlades();
    // On a multi-blade system the partition number is shown, and a missing one reads "None"
    // instead of being left out.
    server().erase("PartitionNumber");
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({
        "PartitionNumber": "None", "Dedicated": [2, 32569, 32572], "ResetCapability": 4})"_json));
    const auto aggregate = only("TVQ_AggregateProduct");
    expectExactly(aggregate, R"({"Vendor": "Norvane", "Name": "Meridian X16", "SKUNumber": "SKU-1600",
                                 "IdentifyingNumber": "SRV0000002", "Version": "A1"})");

    // The role is the one that the aggregate itself plays, so this follows the link from parent to
    // child products.
    const auto products = broker().associators(aggregate.getPath(), {.role = "Parent"});
    ASSERT_EQ(column(products, "IdentifyingNumber"), Json({"BLD0000001", "BLD0000002"}));
    EXPECT_EQ(
        products[1].getPath().str(),
        R"(root/qxr:TVQ_ServerProduct.Vendor="Norvane",Name="B920",IdentifyingNumber="BLD0000002",Version="B920")");
    EXPECT_THAT(products[1], HasProperties({{"SKUNumber", "SKU-0920"}}));

    // A server product is linked both to its aggregate and to its chassis. Asking for the far end
    // called PartComponent leaves the chassis alone.
    const auto chassis = broker().associators(products[1].getPath(), {.resultRole = "PartComponent"});
    ASSERT_EQ(chassis.size(), 1);
    expectExactly(chassis[0], R"({
        "ElementName": "Meridian Blade", "Name": "Meridian Blade", "Description": "Meridian Blade",
        "Manufacturer": "Norvane", "Tag": "3", "SerialNumber": "BLD0000002", "ProductID": "SKU-0920", "Model": "B920",
        "ChassisPackageType": 28, "CreationClassName": "TVQ_ComputerSystemChassis"})");
}

TEST_F(ServerClasses, ABladesTagIsItsBayAndBladesWithoutOneAreAllServed) {
    useBlades();
    // The bay is the top byte of the 32-bit word: 0x0A123456 gives 10, 0x00FFFFFF gives 0 and
    // 0xFF000000 gives 255, so the byte is taken as unsigned. Bay 0 is a real tag, unlike the null
    // of the last two blades, which have no such word.
    host.description["Blades"] = {
        {{"ChassisOEMInformation", 0x0A123456}}, {{"ChassisOEMInformation", 0x00FFFFFF}},
        {{"ChassisOEMInformation", 0xFF000000}}, {{"ChassisSerialNumber", "A"}},
        {{"ChassisSerialNumber", "B"}},
    };
    const auto chassis = instances("TVQ_ComputerSystemChassis");
    ASSERT_EQ(column(chassis, "Tag"), R"(["10", "0", "255", null, null])"_json);
    // A key without a value is left out of the path. Blades A and B therefore share this same
    // path, and both must still be listed instead of one hiding the other.
    EXPECT_EQ(chassis[4].getPath().str(),
              R"(root/qxr:TVQ_ComputerSystemChassis.CreationClassName="TVQ_ComputerSystemChassis")");
    EXPECT_THAT(chassis[4], HasProperties(R"({
        "SerialNumber": "B", "Name": null, "Description": "TVQ_ComputerSystemChassis"})"_json));
    EXPECT_EQ(names("TVQ_ServerProduct").at(4).str(), R"(root/qxr:TVQ_ServerProduct.IdentifyingNumber="B")");
}

TEST_F(ServerClasses, ABladesInstanceLogsItsWholeWordAndItsTag) {
    useBlades();
    host.description["Settings"]["LogLevel"] = "info";
    host.description["Blades"] = {{{"ChassisOEMInformation", 0x0A123456}}, {{"ChassisOEMInformation", 0x00000F00}}};
    // The paths are fetched before the log is captured, which keeps the lines of the build and the
    // enumeration out of the comparison.
    const auto paths = names("TVQ_ComputerSystemChassis");
    ASSERT_EQ(paths.size(), 2);
    LogCapture log;
    const auto chassisLines = [&log] {
        constexpr std::string_view kSource = "TVQ_ComputerSystemChassis: ";
        std::vector<std::string> lines;
        for (const auto& line : log.take()) {
            // Lines from other sources are skipped, and the text up to and including the class
            // name is cut off, so only the message is compared.
            if (const auto at = line.find(kSource); at != std::string::npos) {
                lines.push_back(line.substr(at + kSource.size()));
            }
        }
        return lines;
    };
    broker().get(paths[0]);
    EXPECT_THAT(chassisLines(), ElementsAre("BladeBay=0a123456", "OEMInformation=10"));
    // The second word, 0x00000F00, is not zero but its top byte is: the log has to show the full
    // word in eight hexadecimal digits beside the tag 0.
    broker().get(paths[1]);
    EXPECT_THAT(chassisLines(), ElementsAre("BladeBay=00000f00", "OEMInformation=0"));
}

TEST_F(ServerClasses, ProviderPackage) {
    // The doubled backslashes leave a backslash and an n in this string, which the JSON parser
    // then turns into a line break. A real line break here would make the expected text invalid
    // JSON.
    const std::string description =
        "Tervane is based on a set of industry standard technologies for accessing management information in an "
        "enterprise environment.  Provides an operating system interface through which instrumented components provide "
        "information and notifications.  \\n\\nThe Tervane extend CIM to make Corvane and Meridian specific management "
        "data and events available to system administrators, enabling administrative tasks to be automated.";
    // The version parts are numbers without the leading zeros of the text: "03.12.00" becomes 3,
    // 12 and 0.
    expectExactly(only("TVQ_TVQSoftwareIdentity"), R"({
        "InstanceID": "QXR:TVQ_TVQSoftwareIdentity-1", "Name": "tvq", "ElementName": "tvq", "Caption": "Tervane",
        "Description": ")" + description + R"(", "VersionString": "03.12.00",
        "MajorVersion": 3, "MinorVersion": 12, "RevisionNumber": 0, "IsEntity": true, "Manufacturer": "Norvane",
        "Classifications": [5], "Status": "OK", "HealthState": 5, "OperationalStatus": [2],
        "StatusDescriptions": ["TVQ is installed properly"], "TargetOSTypes": [39],
        "IdentityInfoValue": ["QXR:tvq", "System Management"],
        "IdentityInfoType": ["CIM:SoftwareFamily", "QXR:SoftwareCategory"]})");
    expectExactly(only("TVQ_AutoStartBaseServer"), R"({
        "ProviderName": "TVQBaseServer", "WorkerMethodNameSpace": "root/qxr", "WorkerPollInterval": 30,
        "WorkerPollIntervalStagger": 0, "ProviderStartedHostname": "host01.example.com"})");
}

TEST_F(ServerClasses, SystemFirmware) {
    useBlades();
    // Two images are added to the fixture's two. The first has neither a boot indicator nor an
    // SFWVersion; the second has an indicator without a known classification and a version that is
    // no number.
    host.description["SystemFirmware"].push_back({{"SFWMajminVersion", "1.2"}});
    host.description["SystemFirmware"].push_back(
        {{"SFWBootIndicator", 3}, {"SFWVersion", "x"}, {"SFWMajminVersion", "x"}});
    const auto images = instances("TVQ_SystemFirmware");
    ASSERT_EQ(images.size(), 4);
    expectExactly(images[0], R"json({
        "InstanceID": "QXR:TVQ_SystemFirmware:1", "HealthState": 5, "Manufacturer": "QXN", "IsEntity": true,
        "Classifications": [10], "ClassificationDescriptions": ["Unified Extensible Firmware Interface(UEFI)"],
        "OperationalStatus": [2], "StatusDescriptions": ["System Firmware Status: OK"],
        "Caption": "Running system firmware", "Name": "System ROM", "ElementName": "System ROM",
        "Description": "System ROM", "VersionString": "8.20.014", "MajorVersion": 8, "MinorVersion": 20,
        "IdentityInfoValue": ["QXR:Meridian ROM"], "IdentityInfoType": ["CIM:SoftwareFamily"],
        "ReleaseDate": "20260101000000.000000+000"})json");
    // Instance numbers start at 1, so the image at index 2 is number 3. Its "1.2" does not stand
    // in for the missing SFWVersion, and MajorVersion stays null.
    EXPECT_THAT(images[2], HasProperties(R"({
        "InstanceID": "QXR:TVQ_SystemFirmware:3", "Classifications": [11],
        "ClassificationDescriptions": ["System Firmware"], "MajorVersion": null, "IdentityInfoType": null})"_json));
    // An unknown indicator still gives arrays of one element, which is null, and not a null in
    // place of the array.
    EXPECT_THAT(images[3], HasProperties(R"({
        "Classifications": [null], "ClassificationDescriptions": [null], "MajorVersion": null})"_json));

    const auto identities = instances("TVQ_SystemElementFirmwareIdentity");
    // The identities come in the order of the images, so the second entry, the one with a 4,
    // belongs to the fixture's second image.
    EXPECT_EQ(column(identities, "ElementSoftwareStatus"), R"([[6, 2], [6, 4], [6, 2], [6, 2]])"_json);
    EXPECT_THAT(identities.at(0), HasProperties({{"UpgradeCondition", 3}}));
}

TEST_F(ServerClasses, ProgrammableLogicFirmware) {
    // The leading blank in Name is part of the expected value. Unlike those of the system
    // firmware, these instance numbers start at 0.
    EXPECT_THAT(only("TVQ_CPLDFirmware"), HasProperties(R"({
        "InstanceID": "QXR:TVQ_CPLDFirmware:0", "Name": " System Programmable Logic Device(Corvane R200):0",
        "IdentityInfoValue": ["QXR:Corvane R200", "System Programmable Logic Device:0"],
        "ClassificationDescriptions": ["System Programmable Logic Device CPLD Firmware"]})"_json));
    EXPECT_THAT(only("TVQ_CPLDElementFirmwareIdentity"),
                HasProperties(R"({"UpgradeCondition": 3, "ElementSoftwareStatus": [2, 6]})"_json));
    // The firmware of the ordinary server is already built and would be kept, so the blades need a
    // new provider.
    restart();
    useBlades();
    expectExactly(instances("TVQ_CPLDFirmware").at(1), R"({
        "InstanceID": "QXR:TVQ_CPLDFirmware:1", "Name": "QB-Meridian X16 Backplane Programmable Logic Device:1",
        "Caption": "QB-Meridian X16 Backplane Programmable Logic Device:1",
        "ElementName": "QB-Meridian X16 Backplane Programmable Logic Device:1", "HealthState": 5, "Status": "OK",
        "OperationalStatus": [2],
        "StatusDescriptions": ["QB-Meridian X16 Backplane Programmable Logic Device firmware is installed properly"],
        "Description": "QB-Meridian X16 Backplane Programmable Logic Device",
        "IdentityInfoType": ["CIM:SoftwareFamily", "QXR:SoftwareCategory"],
        "IdentityInfoValue": ["QXR:Meridian X16", "QB-Backplane Programmable Logic Device:1"],
        "VersionString": "Meridian X16 System CPLD 0x07", "IsEntity": true, "Manufacturer": "Norvane",
        "Classifications": [10], "ClassificationDescriptions": ["QB-Backplane Programmable Logic Device  Firmware"]})");
}

TEST_F(ServerClasses, AssociationsJoinTheirEndsInBothDirections) {
    // Each row gives the number of instances on a multi-blade system and the two reference keys in
    // the order in which the path holds them.
    const struct {
        const char* className;
        std::size_t count;
        const char* firstKey;
        const char* secondKey;
    } cases[] = {
        {"TVQ_RunningOS", 1, "Antecedent=TVQ_OperatingSystem", "Dependent=TVQ_ComputerSystem"},
        {"TVQ_InstalledOS", 1, "PartComponent=TVQ_OperatingSystem", "GroupComponent=TVQ_ComputerSystem"},
        {"TVQ_ComputerSystemPackage", 2, "Antecedent=TVQ_ComputerSystemChassis", "Dependent=TVQ_ComputerSystem"},
        {"TVQ_ServerProductPhysicalComponent", 2, "GroupComponent=TVQ_ServerProduct",
         "PartComponent=TVQ_ComputerSystemChassis"},
        {"TVQ_ProductParentChild", 2, "Parent=TVQ_AggregateProduct", "Child=TVQ_ServerProduct"},
        {"TVQ_TVQInstalledSoftwareIdentity", 1, "InstalledSoftware=TVQ_TVQSoftwareIdentity",
         "System=TVQ_ComputerSystem"},
        {"TVQ_CPLDElementFirmwareIdentity", 2, "Antecedent=TVQ_CPLDFirmware", "Dependent=TVQ_ComputerSystem"},
        {"TVQ_CPLDInstalledFirmwareIdentity", 2, "System=TVQ_ComputerSystem", "InstalledSoftware=TVQ_CPLDFirmware"},
        {"TVQ_SystemElementFirmwareIdentity", 2, "Antecedent=TVQ_SystemFirmware", "Dependent=TVQ_ComputerSystem"},
        {"TVQ_SystemInstalledFirmwareIdentity", 2, "System=TVQ_ComputerSystem", "InstalledSoftware=TVQ_SystemFirmware"},
    };
    useBlades();
    for (const auto& [className, count, firstKey, secondKey] : cases) {
        SCOPED_TRACE(className);
        const auto paths = names(className);
        ASSERT_EQ(paths.size(), count);
        // A path from the enumeration must also work for a direct get, and come back unchanged.
        EXPECT_EQ(broker().get(paths.back()).getPath(), paths.back());
        const auto& keys = paths.back().getKeys();
        std::vector<std::string> shape;
        for (std::size_t near = 0; near < 2; ++near) {
            const auto& end = keys[near].value.getReference();
            shape.push_back(keys[near].name.str() + '=' + end.getClassName().str());
            // Starting from one end must lead to the other, in both directions. An end such as the
            // computer system may have several partners; the last one is compared because the path
            // under test is the last of its class, which also requires both lists to have the same
            // order.
            EXPECT_EQ(broker().associators(end, {.assocClass = className}).back().getPath(),
                      keys[1 - near].value.getReference());
        }
        EXPECT_THAT(shape, ElementsAre(firstKey, secondKey));
    }
}

}  // namespace
}  // namespace TVQ::Testing
