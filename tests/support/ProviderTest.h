#pragma once

#include <gtest/gtest.h>

#include "platform/broker/Broker.h"
#include "tests/support/HostRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Matchers.h"

namespace TVQ::Testing {

/// The built providers behind a broker, on a host that starts as examples/host.json.
///
///     host.description["Controllers"][0]["FWVersion"] = "4.00";
///     EXPECT_THAT(only("TVQ_VXFirmware"), HasProperties({{"VersionString", "4.00"}}));
class ProviderTest : public ::testing::Test {
protected:
    /// The first use saves the description and starts the broker with `options`. Later edits need `host.save()`.
    Broker& broker();

    std::vector<Broker::Path> names(std::string_view className) { return broker().names(className); }
    std::vector<Broker::Instance> instances(std::string_view className) { return broker().instances(className); }
    /// Throws unless the class has exactly one instance.
    Broker::Instance only(std::string_view className);

    /// Saves the description, has the providers work once, and gives the indications delivered since the last take.
    std::vector<Broker::Instance> work();

    /// Shuts the broker down, so that the next use of `broker` loads the providers afresh.
    void restart() { _broker.reset(); }

    HostRoot host;
    BrokerOptions options;

private:
    std::optional<Broker> _broker;
};

}  // namespace TVQ::Testing
