#pragma once

#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {

/// The base-server provider alone.
class BaseServerTest : public ProviderTest {
protected:
    using Events = std::vector<int>;

    static constexpr const char* kProcessorLog = "/var/log/tvq/management-processor.jsonl";

    BaseServerTest() { options.libraries = {{"TVQBaseServer"}}; }

    void useBlades() { host.description = exampleHost("blades"); }
    Json& server() { return host.description["ComputerSystem"]; }

    /// Calls a method of the computer system, with arguments written as on the broker's command line.
    std::uint32_t call(const char* method, const std::vector<std::string>& arguments) {
        const auto target = broker().parsePath("TVQ_ComputerSystem");
        return broker().call(target, method, broker().parseArguments(target, method, arguments)).get<std::uint32_t>();
    }

    static Events eventsOf(const std::vector<Broker::Instance>& alerts) {
        Events events;
        for (const auto& alert : alerts) {
            events.push_back(std::stoi(alert.getProperty("EventID").getString()));
        }
        return events;
    }
};

}  // namespace TVQ::Testing
