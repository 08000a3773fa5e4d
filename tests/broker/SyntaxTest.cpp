#include "platform/broker/Syntax.h"

#include "platform/broker/Json.h"
#include "tests/support/Matchers.h"

namespace TVQ::Testing {
namespace {

using namespace CmpiCpp;
using ::testing::ElementsAre;

class SyntaxTest : public ::testing::Test {
protected:
    SyntaxTest() {
        schema.addProvider("Toy", R"(
            class Disk { [Key] string Name; [Key] uint16 Bay; uint32 Blink(uint32 Duration, uint16 Codes[]); };
            class Fan { [Key] string Name; };
            [Association] class Holds { [Key] Disk REF Part; };)");
    }

    CmpiData argument(const char* className, const char* method, std::string_view text) const {
        return Syntax::parseArgument(schema, schema.parametersOf({kDefaultNameSpace, className}, method), text).value;
    }

    Schema schema;
};

TEST_F(SyntaxTest, APrintedPathReadsBack) {
    const CmpiObjectPath disk("root/qxr", "Disk", {{"Name", R"(a "b", c:\d.e=f)"}, {"Bay", std::uint16_t{7}}});
    const CmpiObjectPath holds("root/qxr", "Holds", {{"Part", disk}, {"Empty", ""}});

    const auto read = Syntax::parsePath(schema, holds.str());

    EXPECT_EQ(read.str(), holds.str());
    const auto& keys = read.getKeys().at("Part").getReference().getKeys();
    EXPECT_EQ(keys.at("Name").getString(), R"(a "b", c:\d.e=f)");
    EXPECT_EQ(keys.at("Bay").get<std::uint16_t>(), 7);
}

TEST_F(SyntaxTest, HostAndNameSpaceAreOptional) {
    const std::pair<const char*, const char*> cases[] = {
        {"Disk", "root/qxr:Disk"},
        {"root/cimv2:View", "root/cimv2:View"},
        {R"(Fan.Name="a:b")", R"(root/qxr:Fan.Name="a:b")"},
        {"//host.example.com:5989/root/qxr:Disk.Bay=3", R"(root/qxr:Disk.Bay="3")"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Syntax::parsePath(schema, text).str(), expected);
    }
}

TEST_F(SyntaxTest, MalformedPathsAreRefused) {
    for (const char* text : {"", "root/qxr:", "a b", "Fan.", "Fan.Name", "Fan.Name=", R"(Fan.Name="a)",
                             R"(Fan.Name="a\)", R"(Fan.Name="a\n")", R"(Fan.Name="a"b)", R"(Fan.Name="a",)",
                             R"(Fan.Name="a",name="b")", R"(Disk.Bay="65536")", R"(Holds.Part="Disk.Name")"}) {
        EXPECT_EQ(statusOf([&] { Syntax::parsePath(schema, text); }), CMPI_RC_ERR_INVALID_PARAMETER) << text;
    }
}

TEST_F(SyntaxTest, ArgumentsTakeTheDeclaredOrTheStatedType) {
    const struct {
        const char* className;
        const char* method;
        const char* text;
        CMPIType type;
        const char* json;
    } cases[] = {
        {"Disk", "BLINK", "duration=30", CMPI_uint32, "30"},
        {"Disk", "Blink", "Codes=2,6", CMPI_uint16 | CMPI_ARRAY, "[2,6]"},
        {"Disk", "Blink", "Codes=[]", CMPI_uint16 | CMPI_ARRAY, "[]"},
        {"Disk", "Blink", "Duration:string=a=b", CMPI_string, R"("a=b")"},
        {"Disk", "Blink", "Duration:uint32", CMPI_uint32, "null"},
        {"Disk", "Blink", "Other:uint64=18446744073709551615", CMPI_uint64, "18446744073709551615"},
        {"Disk", "Blink", "Other:sint8=-128", CMPI_sint8, "-128"},
        {"Disk", "Blink", "Other:boolean=TRUE", CMPI_boolean, "true"},
        {"Disk", "Blink", "Other:datetime=20260301080000.000000+000", CMPI_dateTime, R"("20260301080000.000000+000")"},
        {"Fan", "Blink", "Duration=30", CMPI_uint32, "30"},
        {"Fan", "Undeclared", "Duration=30", CMPI_string, R"("30")"},
    };
    for (const auto& row : cases) {
        const auto value = argument(row.className, row.method, row.text);
        EXPECT_EQ(value.getType(), row.type) << row.text;
        EXPECT_EQ(toJson(value).dump(), row.json) << row.text;
    }
}

TEST_F(SyntaxTest, BadArgumentsAreRefused) {
    for (const char* text : {"Duration", "=1", "Duration=", "Duration=-1", "Duration=4294967296", "Duration=3s",
                             "Other=1", "Duration:float=1", "Codes=1,,2", "Other:datetime=today"}) {
        EXPECT_EQ(statusOf([&] { argument("Disk", "Blink", text); }), CMPI_RC_ERR_INVALID_PARAMETER) << text;
    }
}

TEST_F(SyntaxTest, SingleQuotesProtectAWord) {
    EXPECT_THAT(Syntax::splitWords(" get\t'A.B=\"c \\\" d\"' N='x y'z ''\r"),
                ElementsAre("get", R"(A.B="c \" d")", "N=x yz", ""));
    EXPECT_EQ(statusOf([] { Syntax::splitWords("get 'a"); }), CMPI_RC_ERR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace TVQ::Testing
