/*
 * Starts the broker on first use, once the description is saved, and keeps it for the later calls
 * of a test.
 */
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {

Broker& ProviderTest::broker() {
    if (!_broker) {
        host.save();
        _broker.emplace(options);
    }
    return *_broker;
}

Broker::Instance ProviderTest::only(std::string_view className) {
    auto found = instances(className);
    if (found.size() != 1) {
        throw std::runtime_error(concat(className, " has ", found.size(), " instances, not one"));
    }
    return std::move(found.front());
}

std::vector<Broker::Instance> ProviderTest::work() {
    // Saves for a broker that already runs, since `broker()` saves only when it starts one.
    host.save();
    broker().work();
    return broker().takeIndications();
}

}  // namespace TVQ::Testing
