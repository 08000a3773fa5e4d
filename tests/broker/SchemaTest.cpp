#include "platform/broker/Schema.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

namespace TVQ {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

std::string registrationFile(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(TVQ_SHARE "/registration/" + name).rdbuf();
    return text.str();
}

TEST(SchemaTest, AClassInheritsFromADeclaredSuperclass) {
    Schema schema;
    schema.addProvider("Toy", R"mof(
        // class Commented {};
        [Indication, Description("a ] and a \" and a ) // in a text")]
        class Alert : CIM_AlertIndication { [ValueMap{"1", "2"}] uint16 Codes[]; /* string Gone; */ };
        class DiskAlert : Alert { string Bay = "none"; };)mof");

    const auto* alert = schema.find({"ROOT/qxr", "diskalert"});
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->kind, ClassKind::Indication);
    EXPECT_EQ(alert->properties.size(), 2);
    EXPECT_EQ(alert->properties.at("CODES").type, CMPI_uint16 | CMPI_ARRAY);
    EXPECT_EQ(schema.family({"root/qxr", "CIM_AlertIndication"}).size(), 2);
    EXPECT_TRUE(schema.isA({"root/qxr", "DiskAlert"}, "cim_alertindication"));
    EXPECT_FALSE(schema.isA({"root/qxr", "Alert"}, "DiskAlert"));
    EXPECT_FALSE(schema.knows({"root/cimv2", "Alert"}));
}

TEST(SchemaTest, AFaultIsNamedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"class A {\n  int Count;\n};", "Toy:2: unknown type int"},
        {"class A {\n  string B\n};", "Toy:3: expected ; before }"},
        {"class A { string B; uint8 b; };", "Toy:1: b is declared twice"},
        {"[Description(\"open)] class A {};", "Toy:1: a text does not end"},
        {"class A {", "expected a name before the end"},
        {"class A {}; class a {};", "Toy declares a twice"},
        {"class A : B {}; class B : A {};", "after a class that extends it"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Schema().addProvider("Toy", row.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(row.second)));
    }
}

// A real object manager's compiler refuses anything else.
TEST(SchemaTest, TheShippedClassesReferOnlyToStandardClassesAndToEarlierOnes) {
    Schema schema;
    schema.addDirectory(TVQ_SHARE "/schema");
    std::set<std::pair<CmpiCpp::CmpiName, CmpiCpp::CmpiName>> declared;
    for (const auto& provider : schema.providers()) {
        for (const auto* served : provider.classes) {
            const auto isKnown = [&](const CmpiCpp::CmpiName& name) {
                return name.empty() || name.str().starts_with("CIM_") || declared.contains({served->nameSpace, name});
            };
            EXPECT_TRUE(isKnown(served->superclass)) << served->name.str();
            for (const auto& [name, property] : served->properties) {
                EXPECT_TRUE(isKnown(property.referencedClass)) << served->name.str() << '.' << name;
            }
            declared.emplace(served->nameSpace, served->name);
        }
    }
}

TEST(RegistrationTest, EachKindOfClassIsRegisteredInItsNameSpace) {
    const struct {
        const char* className;
        const char* nameSpace;
        const char* sfcbType;
        const char* pegasusType;
    } cases[] = {
        {"TVQ_VXDiskDrive", "root/qxr", "instance method", "2, 5"},
        {"TVQ_VXDiskDriveStorageExtent", "root/qxr", "instance association", "2, 3"},
        {"TVQ_VeloraDiskDriveIndication", "root/qxr", "indication", "4"},
        {"QXLN_VXBattery", "root/cimv2", "instance method", "2, 5"},
    };
    const auto sfcb = registrationFile("sfcb/tvqvelora.reg");
    const auto pegasus = registrationFile("pegasus/tvqvelora-registration.mof");
    for (const auto& row : cases) {
        EXPECT_TRUE(contains(sfcb, concat('[', row.className,
                                          "]\n   provider: TVQVelora\n   location: tvqvelora\n   type: ", row.sfcbType,
                                          "\n   namespace: ", row.nameSpace, "\n   unload: never\n")))
            << row.className;
        EXPECT_TRUE(contains(pegasus, concat("ClassName = \"", row.className, "\";\n    Namespaces = {\"",
                                             row.nameSpace, "\"};\n    ProviderType = {", row.pegasusType, "};")))
            << row.className;
    }
}

}  // namespace
}  // namespace TVQ
