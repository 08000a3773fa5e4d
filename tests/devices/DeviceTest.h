#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/logger/Logger.h"
#include "tests/support/HostRoot.h"
#include "tests/support/LogCapture.h"

namespace TVQ::Testing {

/// The example host with devices, logging everything. A test that leaves a descriptor open fails.
class DeviceTest : public testing::Test {
protected:
    DeviceTest() {
        host["Settings"]["LogLevel"] = "info";
        root.save();
    }

    void TearDown() override { EXPECT_EQ(openDescriptors(), _descriptorsAtStart); }

    static std::ptrdiff_t openDescriptors() {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    }

    void expectLogged(const std::string& ending) { EXPECT_THAT(log.take(), Contains(testing::EndsWith(ending))); }

    HostRoot root{exampleHost("devices")};
    Json& host = root.description;
    LogCapture log;
    Logger caller{"caller"};

private:
    std::ptrdiff_t _descriptorsAtStart = openDescriptors();
};

}  // namespace TVQ::Testing
