/*
 * Drives the base server through a broker while its data sources fail, throw, go missing or come
 * back, and checks which instances it then serves, what it logs and which events a round of work
 * sends. A test shapes the host's description, lets a request or a round build the provider, and
 * compares the answers with the captured log. What is built is kept, so a case that needs a new
 * build restarts first. A description changed between two requests to one provider is saved by
 * hand before the second.
 */
#include <future>

#include "tests/baseserver/BaseServerTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using ServerBuild = BaseServerTest;

TEST_F(ServerBuild, RunsAgainUntilASourceAnswersAndThenNeverAgain) {
    LogCapture log;
    host.description["Faults"] = {{"computerSystemMRAFactory", "fail"}, {"sfwMRAFactory", "fail"}};
    server()["ShutdownCause"] = 1;
    EXPECT_THAT(names("TVQ_ComputerSystem"), IsEmpty());
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("failed to create _computerSystemMRA from factory!"),
                                        HasSubstr("failed to create System Firmware MRA from factory!")));
    // Event 1 goes out although the build still fails. Event 200 waits until the computer system's
    // source answers, and event 1 is not repeated with it.
    broker().subscribe();
    EXPECT_EQ(eventsOf(work()), Events{1});

    host.description["Faults"].erase("computerSystemMRAFactory");
    EXPECT_EQ(eventsOf(work()), Events{200});
    // The build has succeeded by now with one of its two sources, so it is not run again: the
    // firmware source no longer fails, yet its class stays empty.
    host.description.erase("Faults");
    host.save();
    EXPECT_THAT(names("TVQ_ComputerSystem"), SizeIs(1));
    EXPECT_THAT(names("TVQ_SystemFirmware"), IsEmpty());
}

TEST_F(ServerBuild, WithoutTheServersDataOnlyTheSystemFirmwareIsServed) {
    LogCapture log;
    const auto system =
        broker().parsePath(R"(TVQ_ComputerSystem.CreationClassName="TVQ_ComputerSystem",Name="host01.example.com")");
    host.description.erase("ComputerSystem");
    host.save();
    EXPECT_EQ(statusOf([&] { broker().get(system); }), CMPI_RC_ERR_NOT_FOUND);
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("failed to _computerSystemMRA::getFirstData()")));
    const auto firmware = only("TVQ_SystemFirmware").getPath();
    // The association can still name the system by its path, but its instance cannot be read, so
    // associators leaves it out.
    EXPECT_THAT(broker().associatorNames(firmware), ElementsAre(system));
    EXPECT_THAT(broker().associators(firmware), IsEmpty());
}

TEST_F(ServerBuild, ProductsNeedAMultiBladeSystemAndChassisNeedBlades) {
    useBlades();
    server()["isStormwing"] = false;
    EXPECT_THAT(names("CIM_Product"), IsEmpty());
    EXPECT_THAT(names("CIM_Chassis"), SizeIs(1));
    restart();
    server()["isStormwing"] = true;
    host.description.erase("Blades");
    EXPECT_THAT(classesOf(names("CIM_Product")), ElementsAre("TVQ_AggregateProduct"));
    EXPECT_THAT(names("CIM_Chassis"), IsEmpty());
}

TEST_F(ServerBuild, AnUnknownBootTimeIsLeftOutAndStopsNothing) {
    // A null removes the hypervisor altogether. The alternate boot bank gives neither caption nor
    // boot time, although its start time is well formed. The last text is a CIM interval of one
    // day, marked by its colon, and not a point in time, so it counts as unknown too.
    const std::pair<Json, const char*> hypervisorsAndCaptions[] = {
        {nullptr, ""},
        {R"([{"ElementName": "An Alt Boot Bank", "LastStartTime": "20260301080000.000000+000"}])"_json, ""},
        {R"([{"ElementName": "H"}])"_json, "H"},
        {R"([{"ElementName": "H", "LastStartTime": "yesterday"}])"_json, "H"},
        {R"([{"ElementName": "H", "LastStartTime": "00000001000000.000000:000"}])"_json, "H"},
    };
    for (const auto& [hypervisor, caption] : hypervisorsAndCaptions) {
        SCOPED_TRACE(hypervisor.dump());
        restart();
        useBlades();
        // In a merge patch a null value deletes its key and an array replaces the old one whole,
        // so nothing of an earlier hypervisor remains.
        host.description.merge_patch({{"Hypervisor", hypervisor}, {"Settings", {{"LogLevel", "error"}}}});
        EXPECT_THAT(only("TVQ_OperatingSystem"), HasProperties({{"Caption", caption}, {"LastBootUpTime", nullptr}}));
        broker().subscribe();
        const auto alerts = work();
        ASSERT_EQ(eventsOf(alerts), (Events{4, 1}));
        EXPECT_THAT(alerts[0], HasProperties({{"EventTime", nullptr}}));
    }
}

// As when the object manager builds the provider while it is itself starting, and the up-call fails.
TEST_F(ServerBuild, AHypervisorIdentityThatCouldNotBeReadIsAskedForAtEachRunUntilItIs) {
    useBlades();
    const auto hypervisor = host.description["Hypervisor"];
    host.description.erase("Hypervisor");
    EXPECT_THAT(only("TVQ_OperatingSystem"), HasProperties({{"Caption", ""}, {"LastBootUpTime", nullptr}}));
    host.description["Hypervisor"] = hypervisor;
    host.save();
    // The identity is already saved here, but only a run of the worker asks for it, so a request
    // still shows the empty caption.
    EXPECT_THAT(only("TVQ_OperatingSystem"), HasProperties({{"Caption", ""}})) << "a request asks nothing";

    broker().subscribe();
    const auto alerts = work();
    const Json identity = {{"Caption", "Example Hypervisor 1.0"}, {"LastBootUpTime", "20260301080000.000000+000"}};
    EXPECT_THAT(only("TVQ_OperatingSystem"), HasProperties(identity));
    ASSERT_EQ(eventsOf(alerts), (Events{4, 1}));
    // Event 4 carries the boot time that was read in this same round, so the identity must be
    // fetched before the event is made.
    EXPECT_THAT(alerts[0], HasProperties({{"EventTime", "20260301080000.000000+000"}}));

    host.description.erase("Hypervisor");
    work();
    EXPECT_THAT(only("TVQ_OperatingSystem"), HasProperties(identity)) << "a known identity is kept";
}

TEST_F(ServerBuild, TheManagementProcessorLearnsTheHostName) {
    only("TVQ_ComputerSystem");
    // The whole log has to parse as one JSON value, so a second entry after the first would fail
    // the test as well.
    EXPECT_EQ(Json::parse(host.read(kProcessorLog)), Json({{"hostName", "host01.example.com"}}));
    EXPECT_THAT(host.takeHardwareEvents(), IsEmpty());
}

TEST_F(ServerBuild, AConstructorThatThrowsGivesNoProviderAndTellsWhatItThrew) {
    const std::pair<const char*, const char*> waysAndLines[] = {
        {"throw", "TVQBaseServer constructor threw std::exception: mpMRAFactory met a hardware fault"},
        {"throw-unknown", "TVQBaseServer constructor threw unknown exception"},
    };
    for (const auto& [way, line] : waysAndLines) {
        restart();
        host.description["Faults"] = {{"mpMRAFactory", way}};
        LogCapture log;
        EXPECT_EQ(statusOf([this] { names("TVQ_ComputerSystem"); }), CMPI_RC_ERR_FAILED) << way;
        EXPECT_THAT(log.take(), Contains(HasSubstr(line))) << way;
    }
}

TEST_F(ServerBuild, FailingSideSourcesAreOnlyLogged) {
    const std::pair<const char*, const char*> callsAndLines[] = {
        {"mpMRAFactory", "failed to create MPMRA from factory!"},
        {"setHostName", "failed to set Host Name in MP!"},
        {"TVQEVFilters::init", "Init EV filter failed with"},
        {"computerSystemLedMRAFactory", "failed to get computerSystemLedMRA from factory"},
    };
    LogCapture log;
    host.description["Settings"]["LogLevel"] = "info";
    for (const auto& [faultyCall, line] : callsAndLines) {
        host.description["Faults"] = {{faultyCall, "fail"}};
        EXPECT_THAT(instances("TVQ_ComputerSystem"), SizeIs(1));
        // The next fault must meet a new build, since one that succeeded would not call the faulty
        // source again.
        restart();
        EXPECT_THAT(log.take(), Contains(HasSubstr(line)));
    }
}

TEST_F(ServerBuild, OverlappingRequestsBuildOnceAndSendEachAlertOnce) {
    server()["ShutdownCause"] = 3;
    host.description["Faults"] = {{"computerSystemMRAFactory", "fail"}, {"sfwMRAFactory", "fail"}};
    const LogCapture log;
    broker().subscribe();
    // The faults stand while the subscription is made and are gone before the clients start, so
    // the build that finds its sources falls among their overlapping calls.
    host.description.erase("Faults");
    host.save();

    constexpr int kClients = 6;
    std::vector<std::future<void>> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.push_back(std::async(std::launch::async, [this, client] {
            for (int round = 0; round < 10; ++round) {
                broker().work();
                // Each client posts ten times under a class name of its own, and a repeated post
                // replaces the earlier one: six clients and the server's own status make seven in
                // the end.
                call("PostStatus", {concat("ClassName=C", client), "Status=2"});
                EXPECT_THAT(broker().associators(only("TVQ_ComputerSystem").getPath()), SizeIs(5));
            }
        }));
    }
    for (auto& client : clients) {
        client.get();
    }
    // Sixty rounds ran in all, and the indications were left with the broker until now, so a
    // second copy of either event would show here.
    EXPECT_EQ(eventsOf(broker().takeIndications()), (Events{1, 203}));
    EXPECT_THAT(propertiesOf(only("TVQ_ComputerSystem"))["OperationalStatus"], SizeIs(kClients + 1));
}

}  // namespace
}  // namespace TVQ::Testing
