// Comparing instances with JSON literals, in the form that `tvq-broker --json` prints.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/cmpicpp/CmpiInstance.h"
#include "tests/support/HostRoot.h"

namespace CmpiCpp {

// How GoogleTest shows them.
void PrintTo(const CmpiData& value, std::ostream* stream);
void PrintTo(const CmpiObjectPath& path, std::ostream* stream);
void PrintTo(const CmpiInstance& instance, std::ostream* stream);

}  // namespace CmpiCpp

namespace TVQ::Testing {

Json propertiesOf(const CmpiCpp::CmpiInstance& instance);
/// In the order the provider set them.
std::vector<std::string> propertyNamesOf(const CmpiCpp::CmpiInstance& instance);
/// One property of each instance, as a JSON array; null where an instance lacks it.
Json column(const std::vector<CmpiCpp::CmpiInstance>& instances, const std::string& property);

std::vector<std::string> textsOf(const std::vector<CmpiCpp::CmpiObjectPath>& paths);
std::vector<std::string> classesOf(const std::vector<CmpiCpp::CmpiObjectPath>& paths);
std::vector<std::string> classesOf(const std::vector<CmpiCpp::CmpiInstance>& instances);

/// The instance has these properties, and maybe others. A null stands for a property that has no value.
///
///     EXPECT_THAT(drive, HasProperties(R"({"HealthState": 5, "OperationalStatus": [2], "Name": null})"_json));
::testing::Matcher<const CmpiCpp::CmpiInstance&> HasProperties(const Json& expected);

/// The code of the `CmpiStatus` that `operation` throws, or CMPI_RC_OK.
CMPIrc statusOf(const std::function<void()>& operation);

}  // namespace TVQ::Testing
