#include "tests/baseserver/BaseServerTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ServerMethods : public BaseServerTest {
protected:
    void post(const char* className, int status) {
        EXPECT_EQ(call("PostStatus", {concat("ClassName=", className), concat("Status=", status)}), 0);
    }
};

TEST_F(ServerMethods, PostedStatusesShowInByteOrderBehindTheWorst) {
    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({
        "OperationalStatus": [2], "OperationalStatusClassNames": ["TVQ_ComputerSystem"], "StatusDescriptions": ["OK"],
        "HealthState": 0, "Status": "OK", "TimeOfLastStateChange": "19700101000000.000000+000"})"_json));
    post("a", 6);
    post("B", 2);
    post("a", 3);
    const auto system = broker().get(names("TVQ_ComputerSystem").at(0));
    EXPECT_THAT(system, HasProperties(R"({
        "OperationalStatus": [3, 2, 3], "OperationalStatusClassNames": ["TVQ_ComputerSystem", "B", "a"]})"_json));
    EXPECT_THAT(propertiesOf(system)["StatusDescriptions"],
                ElementsAre("One or more of the subsystems that make up this computer system have an Operational "
                            "status value of Degraded",
                            "OK", "Degraded"));
    EXPECT_THAT(only("TVQ_OperatingSystem"), HasProperties(R"({"OperationalStatus": [2]})"_json));
}

TEST_F(ServerMethods, TheGroupValueIsTheWorstPosted) {
    const struct {
        int first, second, group, healthState;
        const char* status;
    } cases[] = {
        {2, 2, 2, 5, "OK"},       {7, 2, 6, 20, "Error"}, {2, 10, 3, 10, "Degraded"}, {10, 6, 6, 20, "Error"},
        {0, 2, 0, 0, "Degraded"}, {6, 0, 6, 20, "Error"}, {0, 3, 3, 10, "Degraded"},  {6, 65535, 6, 20, "Error"},
    };
    for (const auto& [first, second, group, healthState, status] : cases) {
        post("A", first);
        post("B", second);
        EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties({{"OperationalStatus", {group, first, second}},
                                                               {"HealthState", healthState},
                                                               {"Status", status}}));
    }
}

TEST_F(ServerMethods, OneTestAlertWaitsUntilSomebodyListens) {
    EXPECT_EQ(call("SendTestIndication", {"EventID=102"}), 0);
    EXPECT_EQ(eventsOf(work()), Events{});
    EXPECT_EQ(call("SendTestIndication", {"EventID=103"}), 3);
    broker().subscribe();
    EXPECT_EQ(eventsOf(work()), (Events{1, 102}));
    EXPECT_EQ(eventsOf(work()), Events{});
    EXPECT_EQ(call("sendtestindication", {"EventID:uint32", "TestIndicationID=101"}), 0);
    EXPECT_EQ(eventsOf(work()), Events{101});
}

TEST_F(ServerMethods, BadArgumentsAreRefusedAndStoreNothing) {
    constexpr const char* kSend = "SendTestIndication";
    constexpr const char* kBadCount = "Incorrect number of arguments in SendTestEvent()";
    constexpr const char* kBadValue = "Invalid value for EventID parameter in SendTestEvent()";
    const struct {
        const char* method;
        std::vector<std::string> arguments;
        std::string text;
        const char* logged = nullptr;  // when it is not the text
    } cases[] = {
        {"PostStatus", {}, "ClassName", "Error fetching ClassName arg: "},
        {"PostStatus", {"ClassName:string", "Status=6"}, "ClassName"},
        {"PostStatus", {"ClassName:uint16=1", "Status=6"}, "ClassName"},
        {"PostStatus", {"ClassName=A"}, "Status", "Error fetching Status arg: "},
        {"PostStatus", {"ClassName=A", "Status:uint16"}, "Status"},
        {"PostStatus", {"ClassName=A", "Status:uint32=6"}, "Status"},
        {kSend, {}, "", kBadCount},
        {kSend, {"EventID:uint32"}, "", kBadCount},
        {kSend, {"EventID=101", "TestIndicationID=101"}, "", kBadCount},
        {kSend, {"Other:uint32=101"}, "TestIndicationID parameter not found in SendTestEvent()"},
        {kSend, {"EventID:uint16=101"}, "Invalid type for EventID parameter in SendTestEvent()"},
        {kSend, {"TestIndicationID:string=101"}, "Invalid type for TestIndicationID parameter in SendTestEvent()"},
        {kSend, {"EventID=100"}, kBadValue},
        {kSend, {"TestIndicationID=104"}, kBadValue},
        {kSend, {"EventID=4294967295"}, kBadValue},
    };
    LogCapture log;
    for (const auto& [method, arguments, text, logged] : cases) {
        SCOPED_TRACE(concat(method, ' ', Json(arguments).dump()));
        try {
            call(method, arguments);
            ADD_FAILURE() << "accepted";
        } catch (const CmpiCpp::CmpiStatus& status) {
            EXPECT_EQ(status.getRC(), CMPI_RC_ERR_INVALID_PARAMETER);
            EXPECT_EQ(status.getMsg(), text);
        }
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr(logged != nullptr ? logged : text)));
    }
    EXPECT_EQ(statusOf([this] { call("Identify", {}); }), CMPI_RC_ERR_METHOD_NOT_FOUND);

    EXPECT_THAT(only("TVQ_ComputerSystem"), HasProperties(R"({"OperationalStatus": [2]})"_json));
    broker().subscribe();
    EXPECT_EQ(eventsOf(work()), Events{1});
    EXPECT_EQ(call("PostStatus", {"ClassName=A", "Status=2", "Surplus:string=x"}), 0);
}

}  // namespace
}  // namespace TVQ::Testing
