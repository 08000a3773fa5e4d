/*
 * Turns CMPI objects into JSON or text, for assertions to compare and for failures to show.
 * `column` and the matcher behind `HasProperties` both read an instance through `propertiesOf`,
 * while the lists of names, paths and classes go through `textOfEach`. `statusOf` turns a thrown
 * status into a code that can be compared.
 */
#include "tests/support/Matchers.h"

#include <algorithm>

#include "platform/broker/Json.h"

namespace CmpiCpp {

void PrintTo(const CmpiData& value, std::ostream* stream) {
    *stream << TVQ::toJson(value);
}

void PrintTo(const CmpiObjectPath& path, std::ostream* stream) {
    *stream << path.str();
}

void PrintTo(const CmpiInstance& instance, std::ostream* stream) {
    *stream << instance.getPath().str() << ' ' << TVQ::toJson(instance.getProperties());
}

}  // namespace CmpiCpp

namespace TVQ::Testing {
namespace {

using namespace CmpiCpp;

template <class Items, class TextOf>
std::vector<std::string> textOfEach(const Items& items, TextOf textOf) {
    std::vector<std::string> texts;
    std::transform(items.begin(), items.end(), std::back_inserter(texts), textOf);
    return texts;
}

/// As `==`, to which -1 and the highest unsigned number are the same, but telling those apart.
bool same(const Json& left, const Json& right) {
    if (left.is_array() && right.is_array()) {
        // Recurses so that numbers within arrays are told apart too; arrays of different lengths
        // differ.
        return std::equal(left.begin(), left.end(), right.begin(), right.end(), same);
    }
    // Comparing the digits ignores how an integer is stored: a signed 5 and an unsigned 5 both
    // give `5`.
    return left.is_number_integer() && right.is_number_integer() ? left.dump() == right.dump() : left == right;
}

MATCHER_P(HasJsonProperties, expected, std::string(negation ? "lacks one of " : "has ") + expected.dump()) {
    const auto properties = propertiesOf(arg);
    std::string differences;
    for (const auto& item : expected.items()) {
        // A missing property reads as null, so an expected null matches it. Properties that
        // `expected` does not name are not looked at.
        if (const auto actual = properties.value(item.key(), Json()); !same(actual, item.value())) {
            differences += concat(differences.empty() ? "whose " : " and ", item.key(), " is ", actual.dump());
        }
    }
    *result_listener << differences;
    return differences.empty();
}

}  // namespace

Json propertiesOf(const CmpiInstance& instance) {
    // nlohmann::json sorts an object's keys, so the order of the properties is lost here;
    // `propertyNamesOf` reads them directly.
    return Json(toJson(instance.getProperties()));
}

std::vector<std::string> propertyNamesOf(const CmpiInstance& instance) {
    return textOfEach(instance.getProperties(), [](const NamedValue& property) { return property.name.str(); });
}

Json column(const std::vector<CmpiInstance>& instances, const std::string& property) {
    auto values = Json::array();
    for (const auto& instance : instances) {
        values.push_back(propertiesOf(instance).value(property, Json()));
    }
    return values;
}

std::vector<std::string> textsOf(const std::vector<CmpiObjectPath>& paths) {
    return textOfEach(paths, [](const CmpiObjectPath& path) { return path.str(); });
}

std::vector<std::string> classesOf(const std::vector<CmpiObjectPath>& paths) {
    return textOfEach(paths, [](const CmpiObjectPath& path) { return path.getClassName().str(); });
}

std::vector<std::string> classesOf(const std::vector<CmpiInstance>& instances) {
    return textOfEach(instances, [](const CmpiInstance& instance) { return instance.getClassName().str(); });
}

::testing::Matcher<const CmpiInstance&> HasProperties(const Json& expected) {
    // `items()` on an array would give its indexes as property names.
    if (!expected.is_object()) {
        throw std::invalid_argument("HasProperties needs a JSON object, not " + expected.dump());
    }
    return HasJsonProperties(expected);
}

CMPIrc statusOf(const std::function<void()>& operation) {
    // An exception of another type passes through to the test.
    try {
        operation();
        return CMPI_RC_OK;
    } catch (const CmpiStatus& status) {
        return status.getRC();
    }
}

}  // namespace TVQ::Testing
