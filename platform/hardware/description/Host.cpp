#include <nlohmann/json.hpp>

#include "platform/hardware/description/Node.h"
#include "platform/util/Table.h"

namespace TVQ::description {

static void read(const Node& node, Logger::Level& level) {
    static constexpr Row<std::string_view, Logger::Level> kLevels[] = {
        {"info", Logger::Level::Info},
        {"warn", Logger::Level::Warn},
        {"error", Logger::Level::Error},
    };
    const auto named = lookUp(kLevels, node.text());
    if (!named) {
        node.fail(R"(expected "info", "warn" or "error")");
    }
    level = *named;
}

static void read(const Node& node, Settings& settings) {
    readFields(node, {
                         {"HeartBeatIndicationsEnabled", settings.heartBeatIndicationsEnabled},
                         {"TestIndicationsEnabled", settings.testIndicationsEnabled},
                         {"PerfmonEnabled", settings.perfmonEnabled},
                         {"EnterpriseNumber", settings.enterpriseNumber},
                         {"LogLevel", settings.logLevel},
                     });
}

static void read(const Node& node, HypervisorIdentity& identity) {
    readFields(node, {{"ElementName", identity.elementName}, {"LastStartTime", identity.lastStartTime}});
}

static void read(const Node& node, HostDescription& host) {
    FaultsOf faults{host.faults,
                    {
                        {"createLocationInfoVectors"},
                        {"sentSnmpTrapPassThrough"},
                        {.name = "NicMgmtCall", .canThrow = false},
                        {.name = "NICMGMT_GET_NIC_LIST", .canThrow = false},
                        {"computerSystemMRAFactory"},
                        {"computerSystemLedMRAFactory"},
                        {"sfwMRAFactory"},
                        {"mpMRAFactory"},
                        {"setHostName"},
                        {"TVQEVFilters::init"},
                    }};
    readFields(node, {
                         {"HostName", host.hostName},
                         {"Settings", host.settings},
                         {"Faults", faults},
                         {"Hypervisor", host.hypervisor},
                         {"ComputerSystem", host.computerSystem},
                         {"Blades", host.blades},
                         {"Leds", host.leds},
                         {"SystemFirmware", host.systemFirmware},
                         {"Controllers", host.controllers},
                         {"NICs", host.nics},
                         {"PCIDevices", host.pciDevices},
                         {"HBAs", host.hbas},
                     });
}

}  // namespace TVQ::description

TVQ::HostDescription TVQ::parseHostDescription(std::string_view text, const std::string& path) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw DescriptionError(path + ": " + error.what());
    }
    HostDescription host;
    read(description::Node(root, path), host);
    return host;
}
