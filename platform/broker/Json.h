// CIM values as JSON: numbers are exact, a datetime is its CIM text, a reference is its path.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/cmpicpp/CmpiInstance.h"

namespace TVQ {

nlohmann::ordered_json toJson(const CmpiCpp::CmpiData& value);
nlohmann::ordered_json toJson(const CmpiCpp::NamedValues& values);

}  // namespace TVQ
