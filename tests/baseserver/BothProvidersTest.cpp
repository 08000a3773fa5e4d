#include "platform/util/Text.h"
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

using BothProviders = ProviderTest;

TEST_F(BothProviders, TheComputerSystemFollowsTheStorage) {
    auto& volumeStatus = host.description["Controllers"][0]["LogicalDisks"][0]["Status"];
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({
        "OperationalStatus": [2, 2], "HealthState": 5,
        "OperationalStatusClassNames": ["TVQ_ComputerSystem", "TVQ_VXStorageSpecificCollection"]})"_json));

    volumeStatus = 3;  // failed
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [6, 6], "Status": "Error"})"_json));

    volumeStatus = 2;  // OK
    work();
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2, 2], "Status": "OK"})"_json));
}

TEST_F(BothProviders, AssociatorsCrossFromAnArraySystemToTheComputerSystemAndBack) {
    const auto arraySystem = only("TVQ_VXArraySystem").getPath();
    const auto systems = broker().associators(arraySystem, {.resultClass = "TVQ_ComputerSystem"});
    ASSERT_THAT(systems, ElementsAre(HasProperties({{"SerialNumber", "SRV0000001"}})));

    const auto back = broker().associators(systems[0].getPath(), {.resultClass = "TVQ_VXArraySystem"});
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].getPath(), arraySystem);
}

TEST_F(BothProviders, EachNamesItselfInTheLineOfABadDescription) {
    work();
    LogCapture log;
    host.description["Controllers"][0]["PhysicalDisks"][2]["Colour"] = "red";
    work();
    const auto error = concat((host.directory() / "etc/cim/host.json").string(),
                              ": Controllers[0].PhysicalDisks[2].Colour: unknown key");
    const auto lines = log.take();
    EXPECT_THAT(lines, Contains("[error] TVQVelora:HostDescription: " + error).Times(1));
    EXPECT_THAT(lines, Contains("[error] TVQBaseServer:HostDescription: " + error).Times(1));
}

}  // namespace
}  // namespace TVQ::Testing
