// The broker is worth something only if it catches a careless provider, so these providers work on the bare tables.
#include "platform/cmpicpp/CmpiConversion.h"
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {
namespace {

using namespace CmpiCpp;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kProbeMof = R"(
    class Disk : CIM_Probed { [Key] string Name; uint32 Size; string Label; string Notes[]; uint32 Spin(); };
    class Fan : CIM_Probed { [Key] string Name; };
    [Association] class Holds { [Key] Disk REF Part; };
    [Indication] class Alert { string Label; };)";

struct Request {
    const CMPIContext* context;
    const CMPIResult* result;
    const CMPIObjectPath* path;
};

/// What the probe providers do on any request, and what has happened to them.
struct Probe {
    std::function<void(const Request&)> serve = [](const Request&) {};
    std::function<void(const CMPIContext*)> onCleanup = [](const CMPIContext*) {};
    bool endsResponses = true;
    std::vector<std::string> events;
} probe;

template <class MI, class... Ignored>
CMPIStatus serve(MI* /*mi*/, const CMPIContext* context, const CMPIResult* result, const CMPIObjectPath* path,
                 Ignored... /*arguments*/) {
    const auto rc = statusOf([&] { probe.serve({context, result, path}); });
    return rc == CMPI_RC_OK && probe.endsResponses ? result->ft->returnDone(result) : CMPIStatus{rc, nullptr};
}

template <class MI>
CMPIStatus cleanup(MI* /*mi*/, const CMPIContext* context, CMPIBoolean terminating) {
    probe.events.emplace_back(terminating != 0 ? "cleanup" : "idle");
    probe.onCleanup(context);
    return {terminating != 0 ? CMPI_RC_OK : CMPI_RC_NEVER_UNLOAD, nullptr};
}

template <class... Ignored>
CMPIStatus agree(Ignored... /*arguments*/) {
    return {};
}

CMPIStatus disable(CMPIIndicationMI* /*mi*/, const CMPIContext* /*context*/) {
    probe.events.emplace_back("disable");
    return {};
}

constexpr CMPIInstanceMIFT kInstanceFT{200, 200, "", cleanup, serve, serve, serve, agree, agree, agree, agree};
constexpr CMPIAssociationMIFT kAssociationFT{200, 200, "", cleanup, serve, serve, serve, serve};
constexpr CMPIMethodMIFT kMethodFT{200, 200, "", cleanup, serve};
constexpr CMPIIndicationMIFT kIndicationFT{200, 200, "", cleanup, agree, agree, agree, agree, agree, disable};

template <auto& Table, class MI>
MI* create(const CMPIBroker* /*broker*/, const CMPIContext* /*context*/, const char* name, CMPIStatus* /*status*/) {
    static MI mi{nullptr, &Table};
    probe.events.push_back(concat("create ", name));
    return &mi;
}

constexpr EntryPoints kEntryPoints{create<kInstanceFT>, create<kAssociationFT>, create<kMethodFT>,
                                   create<kIndicationFT>};

CmpiObjectPath pathOf(const char* className, const char* name = "one") {
    return {"root/qxr", className, {{"Name", name}}};
}

class BrokerTest : public ProviderTest {
protected:
    BrokerTest() {
        host.description = Json::object();
        options = {.libraries = std::vector<std::string>(),
                   .inProcess = {{"Probe", kProbeMof, kEntryPoints},
                                 {"Other", "class Host { [Key] string Name; };", kEntryPoints}}};
    }

    void TearDown() override {
        restart();
        probe = {};
    }

    void give(const Request& request, const CmpiInstance& instance) {
        check(request.result->ft->returnInstance(request.result, HandOver(broker().cmpi()).toCmpi(instance)));
    }

    /// The status of a request in which the provider does `action`.
    CMPIrc statusOfServing(const std::function<void(const Request&)>& action) {
        probe.serve = action;
        return statusOf([&] { instances("Disk"); });
    }

    CMPIrc deliver(const CMPIContext* context, const char* className = "Alert") {
        const CmpiInstance alert({"root/qxr", className});
        return statusOf([&] { CmpiMBService(broker().cmpi()).deliverIndication(context, "root/qxr", alert); });
    }
};

TEST_F(BrokerTest, RefusesWhatTheSchemaDoesNotDeclare) {
    const auto statusOfProperty = [&](const char* className, const char* name, const CmpiData& value) {
        CmpiInstance instance(pathOf(className));
        instance.addProperty(name, value);
        return statusOfServing([&](const Request& request) { give(request, instance); });
    };
    EXPECT_EQ(statusOfProperty("Disk", "SIZE", std::uint32_t{1}), CMPI_RC_OK);
    EXPECT_EQ(statusOfProperty("Disk", "Size", std::uint16_t{1}), CMPI_RC_ERR_INVALID_DATA_TYPE);
    EXPECT_EQ(statusOfProperty("Disk", "Notes", "no array"), CMPI_RC_ERR_INVALID_DATA_TYPE);
    EXPECT_EQ(statusOfProperty("Disk", "Colour", "red"), CMPI_RC_ERR_NO_SUCH_PROPERTY);
    EXPECT_EQ(statusOfProperty("Tape", "Name", "one"), CMPI_RC_ERR_INVALID_CLASS);
    EXPECT_EQ(statusOfProperty("Disk", "Label", CmpiObjectPath("", "Disk")), CMPI_RC_ERR_INVALID_NAMESPACE);
}

TEST_F(BrokerTest, TakesTextsOnlyAsRealObjectManagersDo) {
    probe.serve = [cmpi = broker().cmpi()](const Request& request) {
        const auto chars = [](const char* text) { return reinterpret_cast<const CMPIValue*>(text); };
        auto* disk = cmpi->eft->newInstance(cmpi, HandOver(cmpi).toCmpi(pathOf("Disk")), nullptr);
        auto* notes = cmpi->eft->newArray(cmpi, 2, CMPI_string, nullptr);
        const CMPIValue note{.string = cmpi->eft->newString(cmpi, "second", nullptr)};
        const CMPIValue array{.array = notes};

        EXPECT_EQ(notes->ft->setElementAt(notes, 0, chars("first"), CMPI_chars).rc, CMPI_RC_ERR_INVALID_DATA_TYPE);
        EXPECT_NE(notes->ft->setElementAt(notes, 2, &note, CMPI_string).rc, CMPI_RC_OK);
        EXPECT_NE(disk->ft->setProperty(disk, "Label", chars("bad \xff"), CMPI_chars).rc, CMPI_RC_OK);
        check(notes->ft->setElementAt(notes, 1, &note, CMPI_string));
        check(disk->ft->setProperty(disk, "Notes", &array, CMPI_string | CMPI_ARRAY));
        check(disk->ft->setProperty(disk, "Label", chars("good"), CMPI_chars));
        check(request.result->ft->returnInstance(request.result, disk));
    };
    // The key is not among them: the provider did not set it.
    EXPECT_EQ(propertiesOf(only("Disk")), R"({"Notes": [null, "second"], "Label": "good"})"_json);
}

TEST_F(BrokerTest, RefusesAnUnsoundResponse) {
    const CmpiInstance disk(pathOf("Disk"));
    EXPECT_EQ(statusOfServing([&](const Request& request) {
                  request.result->ft->returnDone(request.result);
                  give(request, disk);
              }),
              CMPI_RC_ERR_FAILED);

    probe.serve = [&](const Request& request) { give(request, disk); };
    EXPECT_EQ(statusOf([&] { names("Disk"); }), CMPI_RC_ERR_NOT_SUPPORTED);

    probe.serve = [](const Request&) {};
    EXPECT_EQ(statusOf([&] { broker().get(disk.getPath()); }), CMPI_RC_ERR_NOT_FOUND);
    EXPECT_EQ(statusOf([&] { broker().call(disk.getPath(), "Spin"); }), CMPI_RC_ERR_FAILED);

    probe.endsResponses = false;
    EXPECT_EQ(statusOf([&] { names("Disk"); }), CMPI_RC_ERR_FAILED);
}

TEST_F(BrokerTest, RoughensAPathOnItsWayIn) {
    CmpiObjectPath seen;
    probe.serve = [&](const Request& request) {
        seen = fromCmpi(request.path);
        EXPECT_EQ(request.path->ft->getKey(request.path, "Part", nullptr).state, CMPI_keyValue);
    };
    broker().references({"root/qxr", "Holds", {{"Part", pathOf("Disk", " one ")}, {"Empty", ""}}});

    EXPECT_EQ(seen.str(), R"(ROOT/QXR:HOLDS.EMPTY="",PART="ROOT/QXR:DISK.NAME=\"one\"")");
    EXPECT_TRUE(seen.getKeys().find("Empty")->isNull());
    EXPECT_FALSE(seen.getHost().empty());
}

TEST_F(BrokerTest, FiltersPropertiesOnlyThroughTheFilter) {
    CmpiInstance disk(pathOf("Disk"));
    disk.addProperty("Size", std::uint32_t{1});
    disk.addProperty("Label", "a");
    std::array<const char*, 2> wanted{"label", nullptr};
    probe.serve = [&](const Request& request) {
        give(request, disk);
        request.result->ft->returnInstance(request.result, HandOver(broker().cmpi()).toCmpi(disk, wanted.data()));
    };
    const auto found = broker().instances("Disk", std::vector<std::string>{"label"});

    EXPECT_EQ(column(found, "Size"), "[1, null]"_json);
    EXPECT_THAT(propertyNamesOf(found.at(1)), ElementsAre("Label", "Name"));
}

TEST_F(BrokerTest, CountsTheObjectsThatACallHolds) {
    const auto peakOf = [&](bool release) {
        probe.serve = [release, cmpi = broker().cmpi()](const Request&) {
            for (int count = 0; count < 100; ++count) {
                if (auto* text = cmpi->eft->newString(cmpi, "text", nullptr); release) {
                    text->ft->release(text);
                }
            }
        };
        instances("Disk");
        return broker().takePeakObjectCount();
    };
    EXPECT_GE(peakOf(false), 100);
    EXPECT_LT(peakOf(true), 5);
}

TEST_F(BrokerTest, TellsUnknownClassesFromUnservedOnes) {
    const std::pair<const char*, CMPIrc> cases[] = {
        {"TVQ_VXDiskDrive", CMPI_RC_OK},
        {"CIM_DiskDrive", CMPI_RC_OK},
        {"Tape", CMPI_RC_ERR_INVALID_CLASS},
        {"root/cimv2:Disk", CMPI_RC_ERR_INVALID_CLASS},
        {"root/none:Disk", CMPI_RC_ERR_INVALID_NAMESPACE},
    };
    for (const auto& row : cases) {
        const auto path = broker().parsePath(row.first);
        EXPECT_EQ(statusOf([&] { EXPECT_THAT(names(row.first), IsEmpty()); }), row.second) << row.first;
        EXPECT_EQ(statusOf([&] { broker().associators(path); }), row.second) << row.first;
        EXPECT_EQ(statusOf([&] { broker().get(path); }), row.second == CMPI_RC_OK ? CMPI_RC_ERR_NOT_FOUND : row.second);
    }
}

TEST_F(BrokerTest, RoutesUpCallsToOtherProvidersOnly) {
    const auto* cmpi = broker().cmpi();
    const CmpiMBService service(cmpi);
    probe.serve = [&](const Request& request) {
        if (fromCmpi(request.path).getClassName() == "Host") {
            give(request, CmpiInstance(pathOf("Host", "far")));
            return;
        }
        const auto* context = request.context;
        EXPECT_EQ(column(service.enumInstances(context, {"root/qxr", "Host"}), "Name"), R"(["far"])"_json);
        EXPECT_TRUE(service.getInstance(context, pathOf("Host", "far")));
        EXPECT_EQ(statusOf([&] { service.getInstance(context, pathOf("Fan")); }), CMPI_RC_ERR_FAILED);
        EXPECT_EQ(statusOf([&] { service.enumInstances(context, {"root/qxr", "CIM_Probed"}); }), CMPI_RC_ERR_FAILED);
        EXPECT_EQ(statusOf([&] { service.getInstance(nullptr, pathOf("Host")); }), CMPI_RC_ERR_INVALID_HANDLE);

        HandOver handOver(cmpi);
        CMPIStatus status{};
        cmpi->bft->invokeMethod(cmpi, context, handOver.toCmpi(pathOf("Host")), "Post", handOver.toCmpi(CmpiArgs()),
                                nullptr, &status);
        EXPECT_EQ(status.rc, CMPI_RC_ERR_INVALID_PARAMETER);
        give(request, CmpiInstance(pathOf("Disk")));
    };
    EXPECT_EQ(instances("Disk").size(), 1);
}

/// An up-call that reaches another provider waits, under an object manager, on that provider's process: the broker
/// tells each, of whatever kind, and neither a client's request nor an up-call for a class that nobody serves.
TEST_F(BrokerTest, TellsTheUpCallsThatReachAnotherProvider) {
    const CmpiMBService service(broker().cmpi());
    probe.serve = [&](const Request& request) {
        if (fromCmpi(request.path).getClassName() == "Disk") {
            service.enumInstances(request.context, {"root/qxr", "Host"});
            statusOf([&] { service.getInstance(request.context, pathOf("Host")); });
            statusOf([&] { service.invokeMethod(request.context, pathOf("Host"), "Post", {}); });
            service.enumInstances(request.context, {"root/qxr", "TVQ_VXDiskDrive"});
            give(request, CmpiInstance(pathOf("Disk")));
        }
    };
    const auto upCalls = [&] {
        std::vector<std::string> told;
        for (const auto& [caller, callee] : broker().takeUpCalls()) {
            told.push_back(concat(caller, " to ", callee));
        }
        return told;
    };
    instances("Host");
    EXPECT_THAT(upCalls(), IsEmpty()) << "a client's request";
    instances("Disk");
    EXPECT_THAT(upCalls(), ElementsAre("Probe to Other", "Probe to Other", "Probe to Other"));
    EXPECT_THAT(upCalls(), IsEmpty()) << "taken twice";

    // A session that never takes them keeps the last 1,024: three for each request, so the first request's go.
    for (int request = 0; request < 342; ++request) {
        instances("Disk");
    }
    EXPECT_EQ(broker().takeUpCalls().size(), 1024U) << "the up-calls that nobody takes are kept without bound";
}

TEST_F(BrokerTest, AsksForAnInterfacePerClassAndCleansUpPerKind) {
    names("CIM_Probed");
    names("Disk");
    EXPECT_THAT(broker().cleanUpIdle(), ElementsAre(CMPI_RC_NEVER_UNLOAD));
    names("Disk");
    broker().shutdown();
    names("Disk");

    EXPECT_THAT(probe.events, ElementsAre("create Probe", "create Probe", "idle", "cleanup", "create Probe"));
}

TEST_F(BrokerTest, DeliversOnlyWhileSubscribedAndUpToTheLastCleanup) {
    const auto statusOfDelivery = [&](const char* className = "Alert") {
        auto rc = CMPI_RC_ERROR;
        statusOfServing([&](const Request& request) { rc = deliver(request.context, className); });
        return rc;
    };
    EXPECT_EQ(statusOfDelivery(), CMPI_RC_ERR_FAILED);
    broker().subscribe();
    EXPECT_EQ(statusOfDelivery(), CMPI_RC_OK);
    EXPECT_EQ(statusOfDelivery("Disk"), CMPI_RC_ERR_INVALID_PARAMETER);
    broker().failDeliveries();
    EXPECT_EQ(statusOfDelivery(), CMPI_RC_ERR_FAILED);
    broker().failDeliveries(false);
    broker().unsubscribe();
    EXPECT_EQ(statusOfDelivery(), CMPI_RC_ERR_FAILED);
    EXPECT_THAT(classesOf(broker().takeIndications()), ElementsAre("Alert"));

    broker().subscribe();
    probe.events.clear();
    probe.onCleanup = [&](const CMPIContext* context) { deliver(context); };
    broker().shutdown();
    EXPECT_THAT(probe.events, ElementsAre("cleanup", "cleanup"));
    EXPECT_EQ(broker().takeIndications().size(), 2);
}

TEST_F(BrokerTest, AFailureOfTheStorageWorkStillLetsTheServerWork) {
    options.inProcess[0].mof = "class TVQ_AutoStartBaseServer { [Key] string Name; };";
    options.inProcess[1].mof = "class TVQ_AutoStartVelora { [Key] string Name; };";
    std::vector<std::string> worked;
    probe.serve = [&](const Request& request) {
        const auto path = fromCmpi(request.path);
        if (path.getKeys().size() == 0) {
            request.result->ft->returnObjectPath(request.result,
                                                 HandOver(broker().cmpi()).toCmpi(pathOf(path.getClassName().c_str())));
            return;
        }
        worked.push_back(path.getClassName().str());
        throw CmpiStatus(worked.size() == 1 ? CMPI_RC_ERROR_SYSTEM : CMPI_RC_ERR_FAILED);
    };

    EXPECT_EQ(statusOf([&] { broker().work(); }), CMPI_RC_ERROR_SYSTEM);
    EXPECT_THAT(worked, ElementsAre("TVQ_AUTOSTARTVELORA", "TVQ_AUTOSTARTBASESERVER"));
}

TEST_F(BrokerTest, ServesTheHypervisorFromTheDescription) {
    constexpr const char* kClass = "root/cimv2:VMware_HypervisorSoftwareIdentity";
    EXPECT_EQ(statusOf([&] { instances(kClass); }), CMPI_RC_ERR_INVALID_CLASS);
    EXPECT_THAT(broker().dump(), IsEmpty());

    host.description["Hypervisor"] = R"([{"ElementName": "A", "LastStartTime": "20260301080000.000000+000"},
                                         {"ElementName": "B", "LastStartTime": "yesterday"}, {}])"_json;
    host.save();
    const auto found = instances(kClass);

    EXPECT_EQ(column(found, "ElementName"), R"(["A", "B", null])"_json);
    EXPECT_EQ(column(found, "LastStartTime"), R"(["20260301080000.000000+000", "yesterday", null])"_json);
    EXPECT_EQ(found.at(0).getProperty("LastStartTime").getType(), CMPI_dateTime);
    EXPECT_THAT(broker().get(names(kClass).at(1)), HasProperties({{"ElementName", "B"}}));
    EXPECT_EQ(broker().dump().size(), 3);
}

}  // namespace
}  // namespace TVQ::Testing
