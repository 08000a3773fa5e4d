#include "platform/broker/Json.h"

namespace TVQ {

using nlohmann::ordered_json;

ordered_json toJson(const CmpiCpp::CmpiData& value) {
    ordered_json json;
    if (value.isNull()) {
        return json;
    }
    if (value.isArray()) {
        json = ordered_json::array();
        for (const auto& element : value.getArray().elements) {
            json.push_back(toJson(element));
        }
    } else if (!CmpiCpp::withScalarType(value.getType(), [&]<class T>(T) { json = value.get<T>(); })) {
        json = value.str();
    }
    return json;
}

ordered_json toJson(const CmpiCpp::NamedValues& values) {
    auto json = ordered_json::object();
    // The names differ already, so the members are appended without the search that inserting one makes.
    auto& members = json.get_ref<ordered_json::object_t&>();
    members.reserve(values.size());
    for (const auto& [name, value] : values) {
        members.emplace_back(name.str(), toJson(value));
    }
    return json;
}

}  // namespace TVQ
