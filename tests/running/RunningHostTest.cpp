// What a running host takes of a changed host description, row by row as the two tables of "What a running host
// takes" in docs/host-description.md tell it: after one "PerformWork", a change of the first table leaves the model as
// a fresh load on the changed description has it, and a change of the second table leaves it different in all that
// the row names, and only there.
//
// `NICs`, `PCIDevices` and `HBAs` are the device libraries', which the broker does not serve: the device tests show
// them read at the next call (Ethernet.RefreshesOneNicByName, Ethernet.CountsTheFunctionsOfAnAdapter), and an adapter's
// address kept once it is known (FcHba.AsksForThePciAddressUntilItIsKnown).
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/util/Text.h"
#include "tests/support/ProviderTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

using Instance = Broker::Instance;

// The clock's values are left out: `LocalDateTime` of TVQ_OperatingSystem is the time of the read that gave it, so no
// two reads share it. No other value that the providers serve depends on when it is read.
const std::set<std::string> kClockProperties = {"LocalDateTime"};

/// An instance as served, with every reference in its canonical form.
struct Served {
    std::string path;  // as the provider wrote it
    std::string className;
    std::string nameSpace;
    Json properties;
};

/// Every instance that a broker serves, by the canonical form of its path, which leaves out the host and the order
/// of the keys.
using Model = std::map<std::string, Served>;

Model modelOf(const std::vector<Instance>& instances) {
    Model model;
    for (const auto& instance : instances) {
        auto properties = propertiesOf(instance);
        for (const auto& [name, value] : instance.getProperties()) {
            if (value.getType() == CMPI_ref && !value.isNull()) {
                properties[name.str()] = value.getReference().canonical();
            }
        }
        for (const auto& name : kClockProperties) {
            properties.erase(name);
        }
        const auto& path = instance.getPath();
        Served served{path.str(), path.getClassName().str(), path.getNameSpace().str(), std::move(properties)};
        if (!model.emplace(path.canonical(), std::move(served)).second) {
            throw std::runtime_error("served twice: " + path.str());
        }
    }
    return model;
}

Model modelOf(Broker& broker) {
    return modelOf(broker.dump());
}

/// "namespace:Class" of each class that has instances.
std::set<std::string> classesOf(const Model& model) {
    std::set<std::string> classes;
    for (const auto& [key, served] : model) {
        classes.insert(served.nameSpace + ':' + served.className);
    }
    return classes;
}

struct Difference {
    enum class Kind { OnlyRunning, OnlyFresh, Property };
    Kind kind;
    std::string className;
    std::string property;  // of a Property
    std::string text;
};

std::vector<Difference> differencesBetween(const Model& running, const Model& fresh) {
    using Kind = Difference::Kind;
    std::vector<Difference> found;
    for (const auto& [key, served] : running) {
        const auto other = fresh.find(key);
        if (other == fresh.end()) {
            found.push_back({Kind::OnlyRunning, served.className, {}, "only running: " + served.path});
            continue;
        }
        std::set<std::string> names;
        for (const auto* properties : {&served.properties, &other->second.properties}) {
            for (const auto& [name, value] : properties->items()) {
                names.insert(name);
            }
        }
        for (const auto& name : names) {
            const auto mine = served.properties.value(name, Json());
            const auto theirs = other->second.properties.value(name, Json());
            if (mine != theirs) {
                found.push_back({Kind::Property, served.className, name,
                                 concat(served.className, '.', name, " of ", served.path, ": running ", mine.dump(),
                                        ", fresh ", theirs.dump())});
            }
        }
    }
    for (const auto& [key, served] : fresh) {
        if (!running.contains(key)) {
            found.push_back({Kind::OnlyFresh, served.className, {}, "only fresh:   " + served.path});
        }
    }
    return found;
}

/// Where the model of a running host differs from that of a fresh load on the changed description: what the running
/// host keeps of the description that it loaded. Classes are named without their namespace, and "*" is any class. A
/// property is "Class.Property", or "Class" for any property of that class. Each name must show in a difference.
struct Kept {
    std::set<std::string> onlyRunning = {};
    std::set<std::string> onlyFresh = {};
    std::set<std::string> properties = {};

    /// False for a change that only shows outside the model, such as in the alerts.
    bool inTheModel() const { return !onlyRunning.empty() || !onlyFresh.empty() || !properties.empty(); }

    bool allows(const Difference& difference) const {
        const auto names = [&difference](const std::set<std::string>& classes) {
            return classes.contains("*") || classes.contains(difference.className);
        };
        switch (difference.kind) {
            case Difference::Kind::OnlyRunning:
                return names(onlyRunning);
            case Difference::Kind::OnlyFresh:
                return names(onlyFresh);
            case Difference::Kind::Property:
                return names(properties) || properties.contains(difference.className + '.' + difference.property);
        }
        return false;
    }

    /// What this names but none of `found` shows, as "onlyRunning NAME", "onlyFresh NAME" or "properties NAME".
    std::vector<std::string> unshownIn(const std::vector<Difference>& found) const {
        std::vector<std::string> unshown;
        for (const auto& [field, names] :
             {std::pair{"onlyRunning", &Kept::onlyRunning}, std::pair{"onlyFresh", &Kept::onlyFresh},
              std::pair{"properties", &Kept::properties}}) {
            for (const auto& name : this->*names) {
                Kept one;
                one.*names = {name};
                if (std::ranges::none_of(found, [&one](const Difference& each) { return one.allows(each); })) {
                    unshown.push_back(concat(field, ' ', name));
                }
            }
        }
        return unshown;
    }
};

/// What one "PerformWork" did.
struct Work {
    CMPIrc status = CMPI_RC_OK;
    std::vector<Instance> alerts;
    std::vector<std::string> lines;  // of the log
    std::vector<Json> hardware;      // traps and identify requests
};

/// What a check sees: the running host, still up after the work that followed the change, and what the first work of
/// a fresh load on the changed description did and what that load served.
struct Seen {
    Broker& broker;
    HostRoot& host;
    LogCapture& log;
    Work running;
    Work fresh;
    const Model& freshModel;
};

using Change = std::function<void(Json& host)>;
using Check = std::function<void(Seen& seen)>;

struct Case {
    const char* name;
    Change change;
    /// Nothing for a change of the first table, which the model follows.
    std::optional<Kept> kept = std::nullopt;
    /// What the model cannot show. It runs on the running host before its model is read.
    Check check = {};
    /// Of examples/storage.json, for a change that needs another start.
    Change base = {};
};

void PrintTo(const Case& row, std::ostream* stream) {
    *stream << row.name;
}

// ---------------------------------------------------------------------------------------------------------------
// The parts of examples/storage.json that the cases change.

Json& controller(Json& host, std::size_t number) {
    return host["Controllers"][number - 1];
}

Json& recordOf(Json& host, const char* list, const std::string& serial) {
    for (auto& each : host["Controllers"]) {
        for (auto& record : each[list]) {
            if (record["SerialNumber"] == serial) {
                return record;
            }
        }
    }
    throw std::out_of_range(concat("no ", list, " entry ", serial));
}

Json& drive(Json& host, const std::string& serial) {
    return recordOf(host, "PhysicalDisks", serial);
}
Json& volume(Json& host, const std::string& serial) {
    return recordOf(host, "LogicalDisks", serial);
}
Json& enclosure(Json& host, const std::string& serial) {
    return recordOf(host, "Enclosures", serial);
}

void removeRecord(Json& host, std::size_t number, const char* list, const std::string& serial) {
    std::erase_if(controller(host, number)[list].get_ref<Json::array_t&>(),
                  [&serial](const Json& record) { return record["SerialNumber"] == serial; });
}

Json shelfDrive(int id, int bay) {
    return {{"Id", id},
            {"SerialNumber", concat("DSK00001", id)},
            {"Model", "Spindle 2000"},
            {"FirmWareRevision", "1.7"},
            {"EnclosureBoxNumber", 3},
            {"Box", 3},
            {"Bay", bay},
            {"Paths", {{{"Port", "2I"}, {"Status", 2}}}},
            {"Status", 1},
            {"Configuration", 1},
            {"Interface", 3},
            {"BlockSize", 512},
            {"TotalBlocks", 3907029168}};
}

/// A third controller like the second, in another slot and with other serial numbers.
void addController(Json& host) {
    auto added = controller(host, 2);
    added["ControllerSerialNumber"] = "CTL0000003";
    added["PCIInfo"]["Bus"] = 4;
    for (const char* list : {"Enclosures", "PhysicalDisks", "LogicalDisks"}) {
        for (auto& record : added[list]) {
            auto serial = record["SerialNumber"].get<std::string>();
            record["SerialNumber"] = serial.replace(serial.size() - 3, 1, "3");
        }
    }
    host["Controllers"].push_back(added);
}

const Json kBlade = {{"Manufacturer", "Norvane"},        {"ChassisProductName", "Meridian Blade"},
                     {"ChassisVersion", "B920"},         {"ChassisSerialNumber", "BLD0000001"},
                     {"ChassisSKUNumber", "SKU-0920"},   {"ChassisType", 28},
                     {"ChassisOEMInformation", 16777216}};

// ---------------------------------------------------------------------------------------------------------------
// What the checks look at.

std::vector<int> eventsOf(const std::vector<Instance>& alerts, const std::string& className) {
    std::vector<int> events;
    for (const auto& alert : alerts) {
        if (alert.getClassName() == className.c_str()) {
            events.push_back(std::stoi(alert.getProperty("EventID").getString()));
        }
    }
    return events;
}

std::vector<Json> trapsOf(const std::vector<Json>& hardware) {
    std::vector<Json> traps;
    std::ranges::copy_if(hardware, std::back_inserter(traps), [](const Json& event) { return event.contains("trap"); });
    return traps;
}

Json columnOf(Broker& broker, const char* className, const char* property) {
    return column(broker.instances(className), property);
}

/// The `Name` key of an endpoint in the canonical form of its path.
std::string nameIn(const Json& endpoint) {
    constexpr std::string_view kKey = ",name\"";
    const auto& text = endpoint.get_ref<const std::string&>();
    const auto start = text.find(kKey);
    if (start == std::string::npos) {
        throw std::invalid_argument("no name in " + text);
    }
    const auto from = start + kKey.size();
    return text.substr(from, text.find('"', from) - from);
}

/// The logical-unit paths of a model that reach a target endpoint of `drive`, by the names of their endpoints:
/// initiator to target.
std::map<std::string, std::string> logicalUnitPathsOf(const Model& model, const std::string& drive) {
    std::map<std::string, std::string> paths;
    for (const auto& [key, served] : model) {
        if (served.className != "TVQ_VXSCSIInitiatorTargetLogicalUnitPath") {
            continue;
        }
        if (auto target = nameIn(served.properties["Target"]); target.starts_with(drive + ':')) {
            paths.emplace(nameIn(served.properties["Initiator"]), std::move(target));
        }
    }
    return paths;
}

/// The `ElementName` of each target port and endpoint of `drive`, by its key.
std::map<std::string, std::string> targetNamesOf(Broker& broker, const std::string& drive) {
    std::map<std::string, std::string> names;
    for (const auto& [className, key] :
         {std::pair{"TVQ_VXTSASPort", "DeviceID"}, std::pair{"TVQ_VXTSASSCSIProtocolEndpoint", "Name"}}) {
        for (const auto& each : broker.instances(className)) {
            if (const auto& name = each.getProperty(key).getString(); name.starts_with(drive + ':')) {
                names.emplace(concat(className, ' ', name), each.getProperty("ElementName").getString());
            }
        }
    }
    return names;
}

/// The logical-unit paths of `drive`, initiator to target, on the running host and after a fresh load: where the two
/// number a path differently.
Check logicalUnitPaths(std::string drive, std::map<std::string, std::string> running,
                       std::map<std::string, std::string> fresh) {
    return [drive = std::move(drive), running = std::move(running), fresh = std::move(fresh)](Seen& seen) {
        const auto served = modelOf(seen.broker.instances("TVQ_VXSCSIInitiatorTargetLogicalUnitPath"));
        EXPECT_EQ(logicalUnitPathsOf(served, drive), running);
        EXPECT_EQ(logicalUnitPathsOf(seen.freshModel, drive), fresh);
    };
}

/// The first read of TVQ_ComputerSystem after the change still shows what `keys` of `ComputerSystem` in
/// examples/storage.json gave its properties; the model is the read after that.
Check firstReadShowsAsItWas(std::map<std::string, std::string> keys) {
    return [keys = std::move(keys)](Seen& seen) {
        const auto was = exampleHost("storage")["ComputerSystem"];
        Json expected = Json::object();
        for (const auto& [property, key] : keys) {
            expected[property] = was.at(key);
        }
        EXPECT_THAT(seen.broker.instances("TVQ_ComputerSystem"), ElementsAre(HasProperties(expected)));
    };
}

constexpr const char* kDriveOfTheFirstController =
    R"(TVQ_VXDiskDrive.SystemCreationClassName="TVQ_VXArraySystem",CreationClassName="TVQ_VXDiskDrive",)"
    R"(SystemName="CTL0000001",DeviceID="Spindle600-DSK0000101")";

constexpr std::uint32_t kIdentifyFailed = 2;

std::uint32_t identify(Broker& broker) {
    return broker.call(broker.parsePath(kDriveOfTheFirstController), "Identify", {{"Duration", 30U}})
        .get<std::uint32_t>();
}

/// Where the OIDs of an enterprise begin.
const std::string kEnterprises = "1.3.6.1.4.1.";

constexpr int kHeartbeat = 100;
constexpr int kTestAlert = 101;
constexpr const char* kServerAlert = "TVQ_BaseServerIndication";
constexpr const char* kStorageAlert = "TVQ_VeloraIndication";

/// The classes of a drive's target port and endpoint and their associations, and of the logical-unit paths.
const std::set<std::string> kTargetClasses = {
    "TVQ_VXTSASPort",
    "TVQ_VXTSASSCSIProtocolEndpoint",
    "TVQ_VXArraySystemTSASPort",
    "TVQ_VXArraySystemTSASSCSIProtocolEndpoint",
    "TVQ_VXDiskDriveTSASSCSIProtocolEndpoint",
    "TVQ_VXTSASPortTSASSCSIProtocolEndpoint",
    "TVQ_VXSCSIInitiatorTargetLogicalUnitPath",
};

/// The classes of a controller's port and endpoint and their associations.
const std::set<std::string> kControllerPortClasses = {
    "TVQ_VXISASPort",
    "TVQ_VXISASSCSIProtocolEndpoint",
    "TVQ_VXArraySystemISASPort",
    "TVQ_VXArraySystemISASSCSIProtocolEndpoint",
    "TVQ_VXISASPortISASSCSIProtocolEndpoint",
    "TVQ_VXPortControllerISASPort",
};

const std::set<std::string> kOfTheComputerSystem = {
    // the storage provider's
    "TVQ_VXComputerSystemArraySystem",
    "TVQ_VXComputerSystemPortController",
    "TVQ_VXPortControllerPCIDevice",
    "TVQ_VXStorageGroupHostedCollection",
    // the base server's
    "TVQ_SystemElementFirmwareIdentity",
    "TVQ_SystemInstalledFirmwareIdentity",
};

/// The operating system and its associations with TVQ_ComputerSystem.
const std::set<std::string> kOperatingSystemClasses = {"TVQ_OperatingSystem", "TVQ_InstalledOS", "TVQ_RunningOS"};

const std::set<std::string> kServerProductClasses = {
    "TVQ_ServerProduct",
    "TVQ_ServerProductPhysicalComponent",
    "TVQ_ProductParentChild",
};

std::set<std::string> with(std::set<std::string> classes, std::initializer_list<std::string> more) {
    classes.insert(more);
    return classes;
}

// ---------------------------------------------------------------------------------------------------------------
// The cases: the rows of the two tables, each with a change of examples/storage.json.

const Case kCases[] = {
    // Followed: a controller's keys.
    {"ControllerSerialNumber", [](Json& host) { controller(host, 1)["ControllerSerialNumber"] = "CTL0000009"; }},
    {"ControllerFirmware", [](Json& host) { controller(host, 1)["FWVersion"] = "3.20"; }},
    {"Physloc", [](Json& host) { controller(host, 1)["Physloc"] = {133, 255, 4, 255, 255, 255, 255, 255}; }},
    {"PCISlotNumber", [](Json& host) { controller(host, 1)["PCISlotNumber"] = 4; }},
    {"ControllerStatuses",
     [](Json& host) {
         controller(host, 1).update({{"ControllerOperationalStatus", 3}, {"ControllerStatus", 3}});
     }},
    {"ControllerTemperature", [](Json& host) { controller(host, 2)["ControllerTemperature"] = 70; }},
    {"Cache",
     [](Json& host) {
         controller(host, 1).update({{"CacheStatus", 4}, {"CacheSizeInBytes", 2147483648}, {"CacheReadPercent", 50}});
     }},
    {"BatteryStatus", [](Json& host) { controller(host, 1)["BatteryStatus"] = 2; }},
    {"Encryption",
     [](Json& host) {
         controller(host, 1).update({{"EncryptionStatus", {1, 2}}, {"EncryptionSelfTestStatus", 3}});
     }},
    {"PortCounts",
     [](Json& host) {
         controller(host, 1).update({{"NumberOfSASPorts", 8}, {"NumberOfSASExternalPorts", 6}});
     }},
    {"Abilities",
     [](Json& host) {
         controller(host, 1).update({{"SupportsBeaconCarrierAuthentication", false}, {"HBAModeSupported", true}});
     }},

    // Followed: enclosures, drives and logical drives.
    {"EnclosureAddedWithItsDrives",
     [](Json& host) {
         controller(host, 1)["Enclosures"].push_back({{"EnclosureBoxNumber", 3},
                                                      {"BoxNumber", 3},
                                                      {"SerialNumber", "ENC0000103"},
                                                      {"Model", "Shelf 12"},
                                                      {"FWVersion", "1.02"},
                                                      {"DriveBays", 12},
                                                      {"Paths", {{{"Port", "2I"}, {"Status", 2}}}},
                                                      {"OverallStatus", 2}});
         controller(host, 1)["PhysicalDisks"].push_back(shelfDrive(11, 1));
         controller(host, 1)["PhysicalDisks"].push_back(shelfDrive(12, 2));
     }},
    {"EnclosureRemovedWithItsDrives",
     [](Json& host) {
         removeRecord(host, 1, "Enclosures", "ENC0000102");
         for (const char* serial : {"DSK0000106", "DSK0000107", "DSK0000108"}) {
             removeRecord(host, 1, "PhysicalDisks", serial);
         }
         removeRecord(host, 1, "LogicalDisks", "VOL0000102");
         volume(host, "VOL0000103").erase("RelatedLUN");
     }},
    {"LogicalDriveAdded",
     [](Json& host) {
         drive(host, "DSK0000204")["Configuration"] = 2;
         controller(host, 2)["LogicalDisks"].push_back({{"SerialNumber", "VOL0000202"},
                                                        {"LogicalVolumeNumber", 1},
                                                        {"LogicalVolumeType", 1},
                                                        {"Status", 2},
                                                        {"Tolerance", 1},
                                                        {"BlockSize", 512},
                                                        {"TotalBlocks", 1172058032},
                                                        {"DataDisks", {4}}});
     }},
    {"LogicalDriveRemoved",
     [](Json& host) {
         removeRecord(host, 2, "LogicalDisks", "VOL0000201");
         for (auto& each : controller(host, 2)["PhysicalDisks"]) {
             each.update({{"Configuration", 1}, {"IsActiveSpare", false}});
         }
     }},
    {"EnclosureFirmwareAndStatus",
     [](Json& host) {
         enclosure(host, "ENC0000102").update({{"FWVersion", "1.10"}, {"OverallStatus", 3}});
     }},
    {"DriveFailed", [](Json& host) { drive(host, "DSK0000101")["Status"] = 3; }},
    {"DriveFirmware", [](Json& host) { drive(host, "DSK0000106")["FirmWareRevision"] = "1.8"; }},
    {"DriveReplaced", [](Json& host) { drive(host, "DSK0000102")["SerialNumber"] = "DSK0000199"; }},
    {"DriveModel", [](Json& host) { drive(host, "DSK0000107")["Model"] = "Spindle 4000"; }},
    {"DrivePathGained",
     [](Json& host) {
         drive(host, "DSK0000101")["Paths"].push_back({{"Port", "2I"}, {"Status", 2}});
     }},
    {"DiskStatistics",
     [](Json& host) {
         drive(host, "DSK0000101")["DiskStatistics"].update({{"HardReadErrors", 5}, {"ServiceHours", 9000}});
     }},
    {"DriveConfiguration", [](Json& host) { drive(host, "DSK0000204")["Configuration"] = 3; }},
    {"CarrierFirmware", [](Json& host) { drive(host, "DSK0000101")["BeaconCarrierAppFWRev"] = 12; }},
    {"DriveRemoved",
     [](Json& host) {
         removeRecord(host, 1, "PhysicalDisks", "DSK0000108");
         volume(host, "VOL0000102")["DataDisks"] = {6, 7};
     }},
    {"LogicalDriveStatus", [](Json& host) { volume(host, "VOL0000101")["Status"] = 32772; }},
    {"LogicalDriveMembers",
     [](Json& host) {
         drive(host, "DSK0000204")["Configuration"] = 2;
         volume(host, "VOL0000201")["DataDisks"] = {1, 2, 4};
     }},
    {"LogicalDriveSpares",
     [](Json& host) {
         volume(host, "VOL0000101").update({{"SpareDisks", Json::array()}, {"AtLeastOneSpareAvailable", false}});
         drive(host, "DSK0000103")["Configuration"] = 1;
     }},
    {"LogicalDriveLabel", [](Json& host) { volume(host, "VOL0000101")["DriveLabel"] = "boot"; }},
    {"LogicalDriveTolerance", [](Json& host) { volume(host, "VOL0000102")["Tolerance"] = 7; }},
    {"SpareInUse",
     [](Json& host) {
         drive(host, "DSK0000102")["Status"] = 3;
         drive(host, "DSK0000103")["IsActiveSpare"] = true;
         volume(host, "VOL0000101").update({{"Status", 32772}, {"ReplacedDiskID", {{"3", 2}}}});
     }},

    // Followed: the settings, faults and the server's own.
    {"LogLevel", [](Json& host) { host["Settings"]["LogLevel"] = "info"; }, std::nullopt,
     [](Seen& seen) {
         // The request that reads the changed file logs its first line at the old level, and the rest at the new one.
         for (const std::string provider : {"TVQVelora", "TVQBaseServer"}) {
             EXPECT_THAT(seen.running.lines, Not(Contains("[info] " + provider + ": request: enumInstanceNames")));
             EXPECT_THAT(seen.running.lines, Contains("[info] " + provider + ": request: invokeMethod"));
         }
         seen.broker.names("TVQ_VXArraySystem");
         EXPECT_THAT(seen.log.take(), ElementsAre("[info] TVQVelora: request: enumInstanceNames"));
     }},
    {"TestIndicationsEnabled", [](Json& host) { host["Settings"]["TestIndicationsEnabled"] = true; }, std::nullopt,
     [](Seen& seen) { EXPECT_THAT(eventsOf(seen.running.alerts, kServerAlert), ElementsAre(kTestAlert)); }},
    {"EnterpriseNumber",
     [](Json& host) {
         host["Settings"]["EnterpriseNumber"] = 99999;
         drive(host, "DSK0000101")["Status"] = 3;  // for a trap
     },
     std::nullopt,
     [](Seen& seen) {
         const auto traps = trapsOf(seen.running.hardware);
         ASSERT_THAT(traps, Not(IsEmpty()));
         for (const auto& trap : traps) {
             for (const auto& binding : trap["bindings"]) {
                 if (const auto oid = binding["oid"].get<std::string>(); oid.starts_with(kEnterprises)) {
                     EXPECT_THAT(oid, StartsWith(kEnterprises + "99999.")) << trap;
                 }
             }
         }
     }},
    {"Faults",
     [](Json& host) {
         host["Faults"] = {{"sentSnmpTrapPassThrough", "fail"}};
         controller(host, 1)["Faults"] = {{"identifyPhysicalDisks", "fail"}};
         drive(host, "DSK0000101")["Status"] = 3;  // for a trap
     },
     std::nullopt,
     [](Seen& seen) {
         EXPECT_THAT(eventsOf(seen.running.alerts, "TVQ_VeloraDiskDriveIndication"), Not(IsEmpty()));
         EXPECT_THAT(trapsOf(seen.running.hardware), IsEmpty());
         EXPECT_EQ(identify(seen.broker), kIdentifyFailed);
         EXPECT_THAT(seen.host.takeHardwareEvents(), IsEmpty());
     }},
    {"Leds", [](Json& host) { host["Leds"][0]["ComputerSystemLedState"] = 1; }},
    {"Solution",
     [](Json& host) {
         host["ComputerSystem"].update({{"IncludedInSolution", true}, {"SolutionName", "Rack A"}});
     }},
    {"ComputerSystemOthers",
     [](Json& host) {
         host["ComputerSystem"].update({{"PrimaryOwnerName", "Storage Team"}, {"canSystemBeReset", true}});
     },
     std::nullopt,
     [](Seen& seen) {
         // The first read still shows them as they were; the model is the read after that.
         const auto first = seen.broker.instances("TVQ_ComputerSystem");
         EXPECT_THAT(first, ElementsAre(HasProperties({{"PrimaryOwnerName", nullptr}, {"ResetCapability", nullptr}})));
     }},
    {"HypervisorWhereThereWasNone",
     [](Json& host) { host["Hypervisor"] = exampleHost("storage")["Hypervisor"]; },
     std::nullopt,
     {},
     [](Json& host) { host.erase("Hypervisor"); }},

    // Taken only when the providers load.
    {"ControllerAdded", addController, Kept{.onlyFresh = {"*"}},
     [](Seen& seen) {
         EXPECT_EQ(columnOf(seen.broker, "TVQ_VXArraySystem", "Name"), Json({"CTL0000001", "CTL0000002"}));
     }},
    {"ControllerRemoved", [](Json& host) { host["Controllers"].erase(1); },
     Kept{.onlyRunning = {"*"},
          .properties = {"TVQ_VXStorageSpecificCollection.GroupOperationalStatus",
                         "TVQ_VXStorageSpecificCollection.GroupStatusDescriptions",
                         "TVQ_ComputerSystem.OperationalStatus", "TVQ_ComputerSystem.HealthState",
                         "TVQ_ComputerSystem.Status", "TVQ_ComputerSystem.StatusDescriptions"}},
     [](Seen& seen) {
         EXPECT_EQ(columnOf(seen.broker, "TVQ_VXArraySystem", "Name"), Json({"CTL0000001", "UNKNOWN-2"}));
         EXPECT_EQ(columnOf(seen.broker, "TVQ_VXArraySystem", "OperationalStatus"), Json({{2}, {0}}));
         EXPECT_EQ(columnOf(seen.broker, "TVQ_VXStorageSpecificCollection", "GroupOperationalStatus"), Json({{6}}));
         EXPECT_EQ(columnOf(seen.broker, "TVQ_ComputerSystem", "OperationalStatus"), Json({{6, 6}}));
     }},
    {"ControllerPortAdded", [](Json& host) { controller(host, 2)["VXPorts"].push_back("1E"); },
     Kept{.onlyFresh = kControllerPortClasses}},
    {"ControllerPortRemoved",
     [](Json& host) {
         controller(host, 1)["VXPorts"] = {"1I", "2I", "1E"};
     },
     Kept{.onlyRunning = with(kControllerPortClasses, {"TVQ_VXSCSIInitiatorTargetLogicalUnitPath"})}},
    {"LicenseAdded",
     [](Json& host) {
         controller(host, 1)["Licenses"].push_back({{"IsLicenseSupport", true},
                                                    {"Name", "Split Cache"},
                                                    {"VersionString", 1},
                                                    {"OperationalStatus", 2},
                                                    {"InstallDate", 1767225600}});
     },
     Kept{.onlyFresh = {"TVQ_VXLicense", "TVQ_VXArrayControllerLicense"}}},
    {"LicenseRemoved", [](Json& host) { controller(host, 1)["Licenses"].erase(1); },
     Kept{.onlyRunning = {"TVQ_VXLicense", "TVQ_VXArrayControllerLicense"}}},
    {"LicenseChanged", [](Json& host) { controller(host, 1)["Licenses"][0]["OperationalStatus"] = 32770; },
     Kept{.properties = {"TVQ_VXLicense"}}},
    {"Driver",
     [](Json& host) {
         controller(host, 1).update({{"DriverName", "velora2"}, {"DriverVersion", "v2.0.0-1"}});
     },
     Kept{.properties = {"TVQ_VXSoftwareIdentityDriver"}}},
    {"ManufacturerAndModel",
     [](Json& host) {
         controller(host, 1).update({{"Manufacturer", "Altvane"}, {"Model", "Velora V9"}});
     },
     Kept{.properties = {"TVQ_VXSoftwareIdentityDriver"}}},
    {"PCIInfo", [](Json& host) { controller(host, 1)["PCIInfo"]["Bus"] = 28; },
     Kept{.onlyRunning = {"TVQ_VXPortControllerPCIDevice"}, .onlyFresh = {"TVQ_VXPortControllerPCIDevice"}}},
    {"DrivePathStatus", [](Json& host) { drive(host, "DSK0000106")["Paths"][1]["Status"] = 3; },
     Kept{.properties = {"TVQ_VXTSASSCSIProtocolEndpoint.Path", "TVQ_VXSCSIInitiatorTargetLogicalUnitPath.State"}}},
    // A path that is lost, or goes through another port, keeps its target port and endpoint, their associations and its
    // logical-unit path. A path that comes is numbered after the drive's others, and from 1, where a load numbers them
    // in order from 0.
    {"DrivePathRemoved", [](Json& host) { drive(host, "DSK0000106")["Paths"].erase(1); },
     Kept{.onlyRunning = kTargetClasses}},
    {"DrivePathPort", [](Json& host) { drive(host, "DSK0000105")["Paths"][0]["Port"] = "1E"; },
     Kept{.onlyRunning = kTargetClasses, .onlyFresh = {"TVQ_VXSCSIInitiatorTargetLogicalUnitPath"}},
     [](Seen& seen) {
         logicalUnitPaths("Flash400-DSK0000105",
                          {{"CTL0000001:1I", "Flash400-DSK0000105:0"}, {"CTL0000001:1E", "Flash400-DSK0000105:1"}},
                          {{"CTL0000001:1E", "Flash400-DSK0000105:0"}})(seen);
         EXPECT_EQ(targetNamesOf(seen.broker, "Flash400-DSK0000105"),
                   (std::map<std::string, std::string>{
                       {"TVQ_VXTSASPort Flash400-DSK0000105:0", "Port 0"},
                       {"TVQ_VXTSASPort Flash400-DSK0000105:1", "Port 1"},
                       {"TVQ_VXTSASSCSIProtocolEndpoint Flash400-DSK0000105:0", "Protocol Endpoint for 0"},
                       {"TVQ_VXTSASSCSIProtocolEndpoint Flash400-DSK0000105:1", "Protocol Endpoint for 1"},
                   }));
     }},
    {"DriveMovedToABoxOnOtherPorts",
     [](Json& host) {
         drive(host, "DSK0000105")
             .update({{"EnclosureBoxNumber", 2},
                      {"Box", 2},
                      {"Bay", 4},
                      {"Paths", {{{"Port", "1E"}, {"Status", 2}}, {{"Port", "2E"}, {"Status", 2}}}}});
     },
     Kept{.onlyRunning = kTargetClasses, .onlyFresh = {"TVQ_VXSCSIInitiatorTargetLogicalUnitPath"}},
     logicalUnitPaths("Flash400-DSK0000105",
                      {{"CTL0000001:1I", "Flash400-DSK0000105:0"},
                       {"CTL0000001:1E", "Flash400-DSK0000105:1"},
                       {"CTL0000001:2E", "Flash400-DSK0000105:2"}},
                      {{"CTL0000001:1E", "Flash400-DSK0000105:0"}, {"CTL0000001:2E", "Flash400-DSK0000105:1"}})},
    {"DrivePathGainedBeforeTheOthers",
     [](Json& host) {
         auto& paths = drive(host, "DSK0000106")["Paths"];
         paths.insert(paths.begin(), Json{{"Port", "1I"}, {"Status", 2}});
     },
     Kept{.onlyRunning = {"TVQ_VXSCSIInitiatorTargetLogicalUnitPath"},
          .onlyFresh = {"TVQ_VXSCSIInitiatorTargetLogicalUnitPath"}},
     logicalUnitPaths("Spindle2000-DSK0000106",
                      {{"CTL0000001:1E", "Spindle2000-DSK0000106:0"},
                       {"CTL0000001:2E", "Spindle2000-DSK0000106:1"},
                       {"CTL0000001:1I", "Spindle2000-DSK0000106:2"}},
                      {{"CTL0000001:1I", "Spindle2000-DSK0000106:0"},
                       {"CTL0000001:1E", "Spindle2000-DSK0000106:1"},
                       {"CTL0000001:2E", "Spindle2000-DSK0000106:2"}})},
    {"DrivePathGainedWhereThereWasNone",
     [](Json& host) { drive(host, "DSK0000105")["Paths"] = {{{"Port", "1I"}, {"Status", 2}}}; },
     Kept{.onlyRunning = kTargetClasses, .onlyFresh = kTargetClasses},
     logicalUnitPaths("Flash400-DSK0000105", {{"CTL0000001:1I", "Flash400-DSK0000105:1"}},
                      {{"CTL0000001:1I", "Flash400-DSK0000105:0"}}),
     [](Json& host) { drive(host, "DSK0000105")["Paths"] = Json::array(); }},
    {"BatteryGone", [](Json& host) { controller(host, 1)["CacheHasBattery"] = 2; },
     Kept{.onlyRunning = {"QXLN_VXBattery"}}},
    {"BatteryCame",
     [](Json& host) {
         controller(host, 2).update({{"CacheHasBattery", 1}, {"BatteryStatus", 1}});
     },
     Kept{.onlyFresh = {"QXLN_VXBattery"}}},
    {"AcceleratorStatus", [](Json& host) { volume(host, "VOL0000101")["AcceleratorStatus"] = 1; },
     Kept{.properties = {"TVQ_VXStorageVolume.Accelerator"}}},
    {"LogicalVolumeNumber", [](Json& host) { volume(host, "VOL0000101")["LogicalVolumeNumber"] = 5; },
     Kept{.properties = {"TVQ_VXSCSIProtocolControllerStorageVolume.DeviceNumber"}}},
    {"EnclosurePaths", [](Json& host) { enclosure(host, "ENC0000102")["Paths"].erase(1); },
     Kept{.properties = {"TVQ_VXDriveCageLocation.LocationInformation", "TVQ_VXDriveCageLocation.LocationInfoDesc"}}},
    {"HostName", [](Json& host) { host["HostName"] = "host02.example.com"; },
     Kept{.onlyRunning = kOfTheComputerSystem,
          .onlyFresh = kOfTheComputerSystem,
          .properties = {"TVQ_AutoStartVelora.ProviderStartedHostname",
                         "TVQ_AutoStartBaseServer.ProviderStartedHostname"}}},
    {"HeartBeatIndicationsEnabled", [](Json& host) { host["Settings"]["HeartBeatIndicationsEnabled"] = true; }, Kept{},
     [](Seen& seen) {
         for (const char* alert : {kServerAlert, kStorageAlert}) {
             EXPECT_THAT(eventsOf(seen.running.alerts, alert), Not(Contains(kHeartbeat))) << alert;
             EXPECT_THAT(eventsOf(seen.fresh.alerts, alert), Contains(kHeartbeat)) << alert;
         }
     }},
    {"PerfmonEnabled",
     [](Json& host) {
         host["Settings"].update({{"PerfmonEnabled", true}, {"LogLevel", "info"}});
     },
     Kept{},
     [](Seen& seen) {
         EXPECT_THAT(seen.running.lines, Not(Contains(HasSubstr("perfmon:"))));
         for (const std::string provider : {"TVQVelora", "TVQBaseServer"}) {
             EXPECT_THAT(seen.fresh.lines, Contains(StartsWith("[info] " + provider + ": perfmon: invokeMethod took")));
         }
     }},
    {"Chassis",
     [](Json& host) {
         host["ComputerSystem"].update({{"ChassisType", 28}, {"ChassisTypeDescription", "Blade"}});
     },
     Kept{.properties = {"TVQ_ComputerSystemChassis"}}},
    // Keys of `ComputerSystem` that TVQ_ComputerSystem shows from its second read on, and other classes as first read.
    {"SystemSerialNumber", [](Json& host) { host["ComputerSystem"]["SystemSerialNumber"] = "SRV0000009"; },
     Kept{.properties = {"TVQ_ComputerSystemChassis.SerialNumber"}},
     firstReadShowsAsItWas({{"SerialNumber", "SystemSerialNumber"}})},
    {"SystemUUID", [](Json& host) { host["ComputerSystem"]["SystemUUID"] = "0d9e8f7a-5c21-4b6e-8f03-7a2d9c1e4b58"; },
     Kept{.properties = {"TVQ_ComputerSystemPackage.PlatformGUID"}},
     firstReadShowsAsItWas({{"IdentifyingNumber", "SystemUUID"}})},
    {"SystemProductName", [](Json& host) { host["ComputerSystem"]["SystemProductName"] = "Corvane R300"; },
     Kept{.properties = {"TVQ_ComputerSystemChassis.ElementName", "TVQ_ComputerSystemChassis.Model",
                         "TVQ_ComputerSystemChassis.Name", "TVQ_CPLDFirmware.Caption", "TVQ_CPLDFirmware.Description",
                         "TVQ_CPLDFirmware.ElementName", "TVQ_CPLDFirmware.IdentityInfoValue",
                         "TVQ_CPLDFirmware.Name", "TVQ_CPLDFirmware.StatusDescriptions",
                         "TVQ_CPLDFirmware.VersionString"}},
     firstReadShowsAsItWas({{"Model", "SystemProductName"}})},
    // TVQ_ComputerSystem does not show it.
    {"Manufacturer", [](Json& host) { host["ComputerSystem"]["Manufacturer"] = "Altvane"; },
     Kept{.properties = {"TVQ_ComputerSystemChassis.Manufacturer"}}},
    {"OperatingSystem",
     [](Json& host) {
         host["ComputerSystem"].update({{"HostOSDescription", "The example hypervisor"},
                                        {"HostOSVersion", "2.0"},
                                        {"OSType", 2},
                                        {"OtherTypeDescription", "Appliance"}});
     },
     Kept{.properties = {"TVQ_OperatingSystem.Description", "TVQ_OperatingSystem.Version", "TVQ_OperatingSystem.OSType",
                         "TVQ_OperatingSystem.OtherTypeDescription", "TVQ_TVQSoftwareIdentity.TargetOSTypes"}}},
    {"OperatingSystemName", [](Json& host) { host["ComputerSystem"]["HostOSName"] = "Example Linux"; },
     Kept{.onlyRunning = kOperatingSystemClasses, .onlyFresh = kOperatingSystemClasses}},
    {"ProductOfAMultiBladeSystem", [](Json& host) { host["ComputerSystem"]["SystemHWVersion"] = "B"; },
     Kept{.onlyRunning = {"TVQ_AggregateProduct", "TVQ_ProductParentChild"},
          .onlyFresh = {"TVQ_AggregateProduct", "TVQ_ProductParentChild"}},
     {},
     [](Json& host) {
         host["ComputerSystem"]["isStormwing"] = true;
         host["Blades"] = {kBlade};
     }},
    // Only a multi-blade system reads `Blades`.
    {"Blades",
     [](Json& host) { host["Blades"][0]["ChassisSerialNumber"] = "BLD0000009"; },
     Kept{.onlyRunning = kServerProductClasses,
          .onlyFresh = kServerProductClasses,
          .properties = {"TVQ_ComputerSystemChassis.SerialNumber"}},
     {},
     [](Json& host) {
         host["ComputerSystem"]["isStormwing"] = true;
         host["Blades"] = {kBlade};
     }},
    {"SystemFirmware", [](Json& host) { host["SystemFirmware"][0]["SFWVersion"] = "2.50"; },
     Kept{.properties = {"TVQ_SystemFirmware"}}},
    {"ProgrammableLogicFirmware", [](Json& host) { host["ComputerSystem"]["CPLDFirmwareVersion"] = {"0x13"}; },
     Kept{.properties = {"TVQ_CPLDFirmware"}}},
    {"Hypervisor",
     [](Json& host) {
         host["Hypervisor"][0].update(
             {{"ElementName", "Example Hypervisor 2.0"}, {"LastStartTime", "20260401080000.000000+000"}});
     },
     Kept{.properties = {"TVQ_OperatingSystem.Caption", "TVQ_OperatingSystem.LastBootUpTime"}}},
};

// ---------------------------------------------------------------------------------------------------------------

/// Both providers on a host that starts as examples/storage.json, with a subscriber.
class RunningHost : public ProviderTest {
protected:
    ~RunningHost() override { restart(); }  // while its lines are still captured

    /// Loads the providers afresh on `description`, and has them work once.
    Work start(const Json& description, bool subscribed = true) {
        restart();
        host.description = description;
        if (subscribed) {
            broker().subscribe();
        }
        return work();
    }

    Work work() {
        Work done;
        done.status = statusOf([&] { done.alerts = ProviderTest::work(); });
        done.lines = log.take();
        done.hardware = host.takeHardwareEvents();
        return done;
    }

    /// What a fresh load on `description` serves after one work. A provider library holds one provider at a time, so
    /// the load ends before anything else loads.
    std::pair<Model, Work> freshLoad(const Json& description) {
        auto done = start(description);
        auto model = modelOf(broker());
        restart();
        return {std::move(model), std::move(done)};
    }

    /// What the broker serves of each of `classes`, one by one, as a class that fails ends a dump; and which fail.
    Model classByClass(const std::set<std::string>& classes, std::set<std::string>& failed) {
        std::vector<Instance> served;
        for (const auto& className : classes) {
            const auto status = statusOf([&] {
                std::ranges::copy_if(broker().instances(className), std::back_inserter(served),
                                     [&className](const Instance& each) {
                                         return className.ends_with(':' + each.getClassName().str());
                                     });
            });
            if (status != CMPI_RC_OK) {
                failed.insert(className);
            }
        }
        return modelOf(served);
    }

    LogCapture log;
};

std::string listed(const std::vector<Difference>& differences) {
    std::ostringstream text;
    for (const auto& difference : differences) {
        text << "  " << difference.text << '\n';
    }
    return text.str();
}

class Changed : public RunningHost, public ::testing::WithParamInterface<Case> {};

TEST_P(Changed, IsTakenAsThePageTells) {
    const auto& row = GetParam();
    auto base = exampleHost("storage");
    if (row.base) {
        row.base(base);
    }
    auto changed = base;
    row.change(changed);
    const auto [freshModel, freshWork] = freshLoad(changed);
    ASSERT_EQ(freshWork.status, CMPI_RC_OK);

    ASSERT_EQ(start(base).status, CMPI_RC_OK);
    host.description = changed;
    Seen seen{broker(), host, log, work(), freshWork, freshModel};
    ASSERT_EQ(seen.running.status, CMPI_RC_OK);
    if (row.check) {
        row.check(seen);
    } else {
        ASSERT_TRUE(!row.kept || row.kept->inTheModel()) << "a row that the model cannot show needs a check";
    }

    const auto found = differencesBetween(modelOf(broker()), freshModel);
    const auto kept = row.kept.value_or(Kept{});
    std::vector<Difference> unexpected;
    std::ranges::copy_if(found, std::back_inserter(unexpected),
                         [&kept](const Difference& difference) { return !kept.allows(difference); });
    EXPECT_TRUE(unexpected.empty()) << "the running host differs from a fresh load in what "
                                    << (row.kept ? "this row does not name" : "it should follow") << ":\n"
                                    << listed(unexpected);
    if (kept.inTheModel()) {
        EXPECT_FALSE(found.empty()) << "the running host follows this change as if it were of the first table";
    }
    EXPECT_THAT(kept.unshownIn(found), IsEmpty()) << "the running host follows what this row names";
}

INSTANTIATE_TEST_SUITE_P(RunningHost, Changed, ::testing::ValuesIn(kCases), [](const auto& each) {
    return std::string(each.param.kept ? "TakenAtLoad_" : "Followed_") + each.param.name;
});

// A controller whose records cannot be read when the providers load keeps the storage provider from being built: the
// base server alone serves, and each later request tries the build again, until the fault is gone from the file.
TEST_F(RunningHost, AStorageProviderThatThrowsAtLoadIsBuiltAtTheFirstRequestAfterTheFaultIsGone) {
    const auto sound = exampleHost("storage");
    options.libraries = std::vector<std::string>{"TVQBaseServer"};
    const auto [baseServerAlone, aloneWork] = freshLoad(sound);
    options.libraries.reset();
    const auto [freshModel, freshWork] = freshLoad(sound);
    std::set<std::string> ofTheStorageProvider;
    std::ranges::set_difference(classesOf(freshModel), classesOf(baseServerAlone),
                                std::inserter(ofTheStorageProvider, ofTheStorageProvider.end()));

    for (const std::string call : {"getAllLicenseKey", "getAllPhysicalDisks"}) {
        SCOPED_TRACE(call);
        auto faulty = sound;
        controller(faulty, 1)["Faults"] = {{call, "throw"}};
        const auto notBuilt = [&call](const Work& done) {
            EXPECT_EQ(done.status, CMPI_RC_ERR_FAILED);
            EXPECT_THAT(done.lines, Contains("[error] TVQVelora: _Generic_Create_InstanceMI: TVQVelora constructor "
                                             "threw std::exception: " +
                                             call + " met a hardware fault"));
        };
        notBuilt(start(faulty, false));  // a subscription would fail as well: the provider has no indications either

        std::set<std::string> failed;
        const auto served = classByClass(classesOf(freshModel), failed);
        EXPECT_EQ(listed(differencesBetween(served, baseServerAlone)), "")
            << "only the base server serves, as it does alone";
        EXPECT_EQ(failed, ofTheStorageProvider);
        notBuilt(work());

        host.description = sound;
        EXPECT_EQ(work().status, CMPI_RC_OK);
        EXPECT_EQ(listed(differencesBetween(modelOf(broker()), freshModel)), "");
    }
}

}  // namespace
}  // namespace TVQ::Testing
