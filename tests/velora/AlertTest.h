#pragma once

#include <algorithm>

#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {

/// The storage provider alone. No two numbers that go into an OID are alike: the controller is number 2, its box 4,
/// the drive's bay 3 and the volume's number 6.
class AlertTest : public ProviderTest {
protected:
    using Alerts = std::vector<Broker::Instance>;

    AlertTest() {
        options.libraries = {{"TVQVelora"}};
        host.description = exampleHost("minimal");
        auto& controllers = host.description["Controllers"];
        controllers.insert(controllers.begin(), Json{{"ControllerSerialNumber", "OTHER"}});
        controller()["PCISlotNumber"] = 9;
        enclosure()["EnclosureBoxNumber"] = 4;
        for (auto& each : controller()["PhysicalDisks"]) {
            each["EnclosureBoxNumber"] = 4;
        }
        disk().update({{"SSDWearStatus", 1}, {"LastFailureReason", 2}});
        volume()["LogicalVolumeNumber"] = 6;
    }

    Json& controller() { return host.description["Controllers"][1]; }
    Json& enclosure() { return controller()["Enclosures"][0]; }
    Json& disk() { return controller()["PhysicalDisks"].back(); }
    Json& volume() { return controller()["LogicalDisks"][0]; }

    /// Loads the provider afresh, subscribes, and gives the alerts of its first run.
    Alerts start() {
        restart();
        broker().subscribe();
        return run();
    }

    /// Gives the alerts of one run and keeps its traps. Every alert must name an element that can be fetched, tell an
    /// operator what happened, how bad it is and what to do, and the traps must be exactly those that the alerts repeat
    /// in their properties.
    Alerts run() {
        auto alerts = work();
        traps = host.takeHardwareEvents();
        std::vector<Json> announced;
        for (const auto& alert : alerts) {
            const auto properties = propertiesOf(alert);
            const auto element = broker().parsePath(properties.value("AlertingManagedElement", ""));
            EXPECT_EQ(statusOf([&] { broker().get(element); }), CMPI_RC_OK) << element.str();
            EXPECT_NE(properties.value("Summary", ""), "");
            EXPECT_NE(properties.value("Description", ""), "");
            EXPECT_THAT(properties.value("PerceivedSeverity", 0), testing::AllOf(testing::Ge(2), testing::Le(6)));
            EXPECT_NE(properties.at("RecommendedActions").at(0), "");
            if (properties.contains("TrapID")) {
                announced.push_back(trapValuesOf(alert));
            }
        }
        std::vector<Json> sent;
        for (const auto& trap : traps) {
            sent.push_back(Json::array({trap["trap"]}));
            for (const auto& binding : trap["bindings"]) {
                sent.back().push_back(binding["value"]);
            }
        }
        EXPECT_EQ(sent, announced);
        return alerts;
    }

    /// For each alert, its event and then these properties.
    static Json summarise(const Alerts& alerts, const std::vector<std::string>& names) {
        auto rows = Json::array();
        for (const auto& alert : alerts) {
            const auto properties = propertiesOf(alert);
            rows.push_back(Json::array({std::stoi(properties.value("EventID", ""))}));
            for (const auto& name : names) {
                rows.back().push_back(properties.value(name, Json()));
            }
        }
        return rows;
    }

    std::vector<Json> traps;

private:
    static Json trapValuesOf(const Broker::Instance& alert) {
        const auto names = propertyNamesOf(alert);
        auto values = Json::array();
        for (auto name = std::ranges::find(names, "TrapID"); *name != "IndicationOIDs"; ++name) {
            values.push_back(propertiesOf(alert)[*name]);
        }
        return values;
    }
};

}  // namespace TVQ::Testing
