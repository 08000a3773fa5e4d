#pragma once

#include <fstream>

#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {

using OrderedJson = nlohmann::ordered_json;

/// The file data/`name`.json beside these tests.
inline OrderedJson testData(const std::string& name) {
    return OrderedJson::parse(std::ifstream(TVQ_TEST_DATA "/" + name + ".json"));
}

/// The storage provider alone, on examples/storage.json.
class ModelTest : public ProviderTest {
protected:
    ModelTest() {
        options.libraries = std::vector<std::string>{"TVQVelora"};
        host.description = exampleHost("storage");
    }

    Json& controller(std::size_t number) { return host.description["Controllers"][number - 1]; }

    /// Loads the provider afresh on data/every-value.json: one controller that reports every value, each a different
    /// one. `patches` has merge patches for the "controller" and its first "disk", "enclosure", "volume" and "license".
    void loadEveryValue(const Json& patches = Json::object()) {
        static const Json kRecords = {{"controller", ""},
                                      {"disk", "/PhysicalDisks/0"},
                                      {"enclosure", "/Enclosures/0"},
                                      {"volume", "/LogicalDisks/0"},
                                      {"license", "/Licenses/0"}};
        restart();
        host.description = testData("every-value");
        for (const auto& [record, patch] : patches.items()) {
            controller(1).at(Json::json_pointer(kRecords.at(record).get<std::string>())).merge_patch(patch);
        }
    }

    Broker::Instance first(std::string_view className) { return instances(className).at(0); }
};

}  // namespace TVQ::Testing
