// How the instances hang together.
#include <map>
#include <set>

#include "tests/velora/ModelTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using Path = Broker::Path;
using Texts = std::set<std::string>;

// Decides by the first key alone, so the path needs at least one key. The callers rely on all keys
// being references once the first one is.
bool isAssociation(const Path& path) {
    return path.getKeys()[0].value.getType() == CMPI_ref;
}

// Objects of these two classes appear as ends of associations, but the checks below don't expect
// get() to fetch them or associators() to return them. The class name has to match exactly.
bool belongsToAnotherProvider(const Path& path) {
    return path.getClassName() == "TVQ_ComputerSystem" || path.getClassName() == "TVQ_PCIDevice";
}

// Keeps the order of the instances, which lets the tests compare the result with names() element
// by element.
std::vector<Path> pathsOf(const std::vector<Broker::Instance>& instances) {
    // Sized up front because transform writes through begin() and doesn't grow the vector.
    std::vector<Path> paths(instances.size());
    std::ranges::transform(instances, paths.begin(), &Broker::Instance::getPath);
    return paths;
}

// Fixture for tests that follow associations from object to object. Its helpers turn associations
// into short texts, blank out serial numbers, and check that whatever is served can also be
// fetched by its path.
class Graph : public ModelTest {
protected:
    /// Every association of a class, as the last key of each end: "DSK1 > VOL1".
    std::vector<std::string> joins(std::string_view className, const char* fromRole, const char* toRole) {
        std::vector<std::string> result;
        for (const auto& path : names(className)) {
            // Reads one end of the association by its role. The referenced path needs at least one
            // key, and its last key has to be the one that tells the objects apart for the text to
            // be useful.
            const auto lastKeyOf = [&](const char* role) {
                const auto& keys = path.getKeys().at(role).getReference().getKeys();
                return keys[keys.size() - 1].value.str();
            };
            // The texts stay in the order of names(), so a caller that matches them with
            // ElementsAre checks the order as well as the content.
            result.push_back(lastKeyOf(fromRole) + " > " + lastKeyOf(toRole));
        }
        return result;
    }

    /// The first two drives of each controller lose their serial numbers; both controllers have them in box 1.
    void eraseSerialNumbers() {
        // Changes the description in place, so each controller needs at least two drives. White
        // space and an empty text are two forms of a missing serial number, and both have to lead
        // to a key made from something else.
        for (auto& each : host.description["Controllers"]) {
            each["PhysicalDisks"][0]["SerialNumber"] = " \t";
            each["PhysicalDisks"][1]["SerialNumber"] = "";
        }
    }

    // Ties three views together: dump() must not yield a path twice, get() must return the same
    // properties for it, and the ends of an association must be fetchable under the very path the
    // association gives.
    void expectEveryPathToBeUniqueAndFetchable() {
        Texts seen;
        for (const auto& instance : broker().dump()) {
            const auto& path = instance.getPath();
            // insert() reports false in second when the canonical text is already in the set, so a
            // repeated path fails at its second occurrence.
            EXPECT_TRUE(seen.insert(path.canonical()).second) << "twice: " << path.str();
            EXPECT_EQ(propertiesOf(broker().get(path)), propertiesOf(instance));
            for (const auto& [role, end] : path.getKeys()) {
                // The association check has to come first, since getReference() is meant for
                // reference keys and an ordinary object has keys of other types.
                if (isAssociation(path) && !belongsToAnotherProvider(end.getReference())) {
                    EXPECT_EQ(broker().get(end.getReference()).getPath(), end.getReference());
                }
            }
        }
    }
};

// Compares the classes in both directions: the ones listed in the test data must have instances,
// and the ones in the dump must be listed, with one class excepted.
TEST_F(Graph, TheExampleServesEveryClass) {
    Texts classes;
    // Held in a variable because items() only refers to the Json, which has to outlive the loop.
    const auto elements = testData("elements");
    for (const auto& element : elements.items()) {
        EXPECT_THAT(names(element.key()), ::testing::Not(IsEmpty())) << element.key();
        EXPECT_EQ(names(element.key()), pathsOf(instances(element.key())));
        // Drops a namespace prefix: "root/cimv2:QXLN_VXStorageExtent" becomes
        // "QXLN_VXStorageExtent". Without a colon find() returns npos, and adding 1 wraps to 0, so
        // the whole key is kept.
        classes.insert(element.key().substr(element.key().find(':') + 1));
    }
    const auto associations = testData("associations");
    for (const auto& [className, expected] : associations.items()) {
        EXPECT_EQ(names(className).size(), expected["inExample"].get<std::size_t>()) << className;
        EXPECT_EQ(names(className), pathsOf(instances(className)));
        classes.insert(className);
    }
    // Finds classes that are served although the test data doesn't know them, which the loops
    // above can't notice.
    for (const auto& className : classesOf(broker().dump())) {
        EXPECT_TRUE(classes.contains(className) || className == "VMware_HypervisorSoftwareIdentity") << className;
    }
    expectEveryPathToBeUniqueAndFetchable();
}

// Derives the neighbours of each object from the associations in the dump, then asks the broker
// for the same neighbours through its four operations. The sets hold a far end once even if
// several associations lead to it, so the broker must not return it twice.
TEST_F(Graph, TheFourAssociationOperationsAgreeFromEveryEnd) {
    struct Neighbourhood {
        Texts associations;
        Texts farEnds;
        Texts servedFarEnds;
    };
    std::map<std::string, Neighbourhood> expected;
    for (const auto& path : pathsOf(broker().dump())) {
        if (!isAssociation(path)) {
            // Creates an empty entry on purpose: an object without associations is asked too, and
            // must answer with nothing.
            expected[path.str()];
            continue;
        }
        for (const auto& near : path.getKeys()) {
            // Also creates entries for ends that belong to another provider, so the operations are
            // tried from those as well.
            auto& neighbourhood = expected[near.value.getReference().str()];
            neighbourhood.associations.insert(path.str());
            for (const auto& far : path.getKeys()) {
                const auto& farEnd = far.value.getReference();
                // The ends are told apart by address, not by value, so an association that joined
                // an object to itself would still list it as a far end.
                if (&far != &near) {
                    neighbourhood.farEnds.insert(farEnd.str());
                }
                // associatorNames() needs only the path of the far end, while associators() needs
                // its instance. An end that belongs to another provider therefore counts for the
                // first and not for the second.
                if (&far != &near && !belongsToAnotherProvider(farEnd)) {
                    neighbourhood.servedFarEnds.insert(farEnd.str());
                }
            }
        }
    }
    for (const auto& [text, neighbourhood] : expected) {
        SCOPED_TRACE(text);
        // The map is keyed by text, so each path takes a round trip through str() and parsePath()
        // before it is used.
        const auto path = broker().parsePath(text);
        EXPECT_THAT(textsOf(broker().referenceNames(path)), UnorderedElementsAreArray(neighbourhood.associations));
        EXPECT_THAT(textsOf(pathsOf(broker().references(path))), UnorderedElementsAreArray(neighbourhood.associations));
        EXPECT_THAT(textsOf(broker().associatorNames(path)), UnorderedElementsAreArray(neighbourhood.farEnds));
        EXPECT_THAT(textsOf(pathsOf(broker().associators(path))),
                    UnorderedElementsAreArray(neighbourhood.servedFarEnds));
    }
}

TEST_F(Graph, EveryAssociationIsFoundByItsRoles) {
    const auto associations = testData("associations");
    for (const auto& association : associations.items()) {
        SCOPED_TRACE(association.key());
        // One instance stands for its class here; at() throws if the class has none, which fails
        // the test.
        const auto path = names(association.key()).at(0);
        const auto& keys = path.getKeys();
        for (std::size_t position = 0; position < keys.size(); ++position) {
            const auto& near = keys[position];
            // The next key, wrapping round at the end: with two keys, position 0 looks at 1 and
            // position 1 looks at 0, so both directions are tried.
            const auto& far = keys[(position + 1) % keys.size()];
            const auto& source = near.value.getReference();
            Broker::Filter filter{.assocClass = association.key(), .role = near.name, .resultRole = far.name};
            EXPECT_THAT(broker().associatorNames(source, filter), Contains(far.value.getReference()));
            EXPECT_THAT(broker().referenceNames(source, filter), Contains(path));
            // With the roles exchanged, the source is asked for in a role it doesn't play, so the
            // same association must no longer match.
            std::swap(filter.role, filter.resultRole);
            if (source.getClassName() != "TVQ_PCIDevice") {  // to the broker, an unknown class unless someone answers
                EXPECT_THAT(broker().associatorNames(source, filter), IsEmpty());
            }
        }
    }
}

TEST_F(Graph, TheHostAtTheFarEndIsTheBaseServersComputerSystem) {
    // With this option reset, associators() is expected to return the host itself, which the tests
    // that leave the option alone leave out of their expected instances. It is changed before the
    // first request.
    options.libraries.reset();
    const auto server = only("TVQ_ComputerSystem");
    for (const char* className : {"TVQ_VXArraySystem", "TVQ_VXPortController", "TVQ_VXStorageSpecificCollection"}) {
        const auto element = names(className).at(0);
        EXPECT_THAT(broker().associators(element, {.resultClass = "TVQ_ComputerSystem"}),
                    ElementsAre(HasProperties(propertiesOf(server))));
        // The way back from the host must reach all elements of the class, in the order of
        // names().
        EXPECT_EQ(broker().associatorNames(server.getPath(), {.resultClass = className}), names(className));
    }
}

TEST_F(Graph, ControllersThatSharePortsBoxesAndBaysMeetOnlyAtTheHost) {
    // Without serial numbers, drives of both controllers have the same box and bay to be known by,
    // so a key that left out the controller would make their paths collide.
    eraseSerialNumbers();
    // Maps a path to the index of the array system it was first reached from.
    std::map<std::string, std::size_t> owners;
    const auto systems = names("TVQ_VXArraySystem");
    ASSERT_EQ(systems.size(), 2U);
    for (std::size_t owner = 0; owner < systems.size(); ++owner) {
        // Walks everything reachable from one system, with open as the stack of paths still to
        // visit.
        for (std::vector<Path> open{systems[owner]}; !open.empty();) {
            // Copied before pop_back(), which destroys the element.
            const auto path = open.back();
            open.pop_back();
            // The walk ends at these objects. Going on through the host would lead into the other
            // controller and report a meeting that is allowed.
            if (belongsToAnotherProvider(path) || path.getClassName() == "TVQ_VXStorageSpecificCollection") {
                continue;
            }
            // emplace() doesn't overwrite: if system 0 reached the path first, the entry still
            // says 0 when system 1 arrives, and the comparison with owner 1 fails.
            const auto [entry, isNew] = owners.emplace(path.str(), owner);
            ASSERT_EQ(entry->second, owner) << path.str();
            // Only new paths are expanded. Associations lead back to where the walk came from, so
            // it would otherwise never end.
            if (isNew) {
                std::ranges::move(broker().associatorNames(path), std::back_inserter(open));
            }
        }
    }
}

TEST_F(Graph, VolumesAreJoinedToTheirOwnDrivesAndSpares) {
    // The order is by volume and not by drive: DSK0000106 to DSK0000108 of VOL0000102 come before
    // DSK0000104 of VOL0000103.
    EXPECT_THAT(joins("TVQ_VXStorageExtentStorageVolume", "Antecedent", "Dependent"),
                ElementsAre("Spindle600-DSK0000101 > VOL0000101", "Spindle600-DSK0000102 > VOL0000101",
                            "Spindle2000-DSK0000106 > VOL0000102", "Spindle2000-DSK0000107 > VOL0000102",
                            "Spindle2000-DSK0000108 > VOL0000102", "Flash400-DSK0000104 > VOL0000103",
                            "Flash400-DSK0000105 > VOL0000103", "Spindle600-DSK0000201 > VOL0000201",
                            "Spindle600-DSK0000202 > VOL0000201"));
    EXPECT_THAT(joins("TVQ_VXSpareExtentStorageRedundancySet", "Antecedent", "Dependent"),
                ElementsAre("Spindle600-DSK0000103 > TVQ_VXStorageRedundancySet-VOL0000101",
                            "Spindle600-DSK0000203 > TVQ_VXStorageRedundancySet-VOL0000201"));
    EXPECT_THAT(joins("TVQ_VXCacheVolumeStorageVolume", "Antecedent", "Dependent"),
                ElementsAre("VOL0000103 > VOL0000102"));
    EXPECT_THAT(joins("TVQ_VXStoragePoolStorageCapabilities", "ManagedElement", "Capabilities"),
                Contains("TVQ_VXStoragePool-2-1 > TVQ_VXStorageCapabilities-2-1"));
}

TEST_F(Graph, ADualPathDriveIsReachedThroughBothPortsAndSitsInItsOwnCage) {
    // The drive has a port for each path, ending in :0 and :1, and each port is expected behind a
    // different initiator, 1E and 2E.
    const auto paths = joins("TVQ_VXSCSIInitiatorTargetLogicalUnitPath", "Initiator", "Target");
    EXPECT_THAT(paths, ::testing::IsSupersetOf(
                           {"CTL0000001:1E > Spindle2000-DSK0000107:0", "CTL0000001:2E > Spindle2000-DSK0000107:1"}));
    EXPECT_THAT(joins("TVQ_VXSCSIInitiatorTargetLogicalUnitPath", "Target", "LogicalUnit"),
                Contains("Spindle2000-DSK0000107:1 > Spindle2000-DSK0000107"));
    EXPECT_THAT(joins("TVQ_VXDriveCageDiskPhysicalPackage", "GroupComponent", "PartComponent"),
                Contains("TVQ_VXDriveCage-1-2 > TVQ_VXDiskPhysicalPackage-Spindle2000-DSK0000107"));
}

TEST_F(Graph, ARemovedDriveTakesItsPortsAndPathsAndARemovedCacheItsPairing) {
    // Makes the broker serve the old state first, so that work() has a change to follow and
    // doesn't merely load the new state.
    broker().dump();
    auto& disks = controller(1)["PhysicalDisks"];
    disks.erase(6);  // DSK0000107, on two paths
    auto& volumes = controller(1)["LogicalDisks"];
    // Drives are named by their number, not by their place in the array: 8 still means DSK0000108
    // after the drive before it has gone. Leaving 7 in the list would refer to the removed drive.
    volumes[1]["DataDisks"] = {6, 8};
    volumes.erase(2);  // VOL0000103, the cache of VOL0000102
    work();

    for (const char* className :
         {"TVQ_VXTSASPort", "TVQ_VXTSASSCSIProtocolEndpoint", "TVQ_VXArraySystemTSASPort",
          "TVQ_VXArraySystemTSASSCSIProtocolEndpoint", "TVQ_VXTSASPortTSASSCSIProtocolEndpoint",
          "TVQ_VXDiskDriveTSASSCSIProtocolEndpoint", "TVQ_VXSCSIInitiatorTargetLogicalUnitPath"}) {
        const auto paths = textsOf(names(className));
        EXPECT_EQ(paths.size(), 13U) << className;
        EXPECT_THAT(paths, ::testing::Each(::testing::Not(::testing::HasSubstr("DSK0000107")))) << className;
    }
    // The pairing goes with the cache volume, although VOL0000102, its other end, stays.
    EXPECT_THAT(names("TVQ_VXCacheVolumeStorageVolume"), IsEmpty());
    EXPECT_EQ(column(instances("TVQ_VXStorageVolume"), "DeviceID"), Json({"VOL0000101", "VOL0000102", "VOL0000201"}));
    EXPECT_THAT(joins("TVQ_VXStorageExtentStorageVolume", "Antecedent", "Dependent"),
                ElementsAre("Spindle600-DSK0000101 > VOL0000101", "Spindle600-DSK0000102 > VOL0000101",
                            "Spindle2000-DSK0000106 > VOL0000102", "Spindle2000-DSK0000108 > VOL0000102",
                            "Spindle600-DSK0000201 > VOL0000201", "Spindle600-DSK0000202 > VOL0000201"));
    expectEveryPathToBeUniqueAndFetchable();
}

TEST_F(Graph, ALogicalDriveThatAppearsLaterIsJoinedLikeTheFirst) {
    broker().dump();
    controller(2)["PhysicalDisks"][3]["Configuration"] = 2;
    // Data drive 4 and spare 3 turn up below as DSK0000204 and DSK0000203. The spare already
    // serves VOL0000201 and is now shared by both volumes.
    controller(2)["LogicalDisks"].push_back({{"SerialNumber", "VOL0000202"},
                                             {"LogicalVolumeNumber", 7},
                                             {"DataDisks", {4}},
                                             {"SpareDisks", {3}},
                                             {"Status", 2},
                                             {"Tolerance", 1}});
    work();

    // One row for each association that the new volume takes part in, with the roles to read and
    // the text joins() must then contain.
    const struct {
        const char* className;
        const char* from;
        const char* to;
        std::string join;
    } expected[] = {
        {"TVQ_VXArraySystemStorageVolume", "GroupComponent", "PartComponent", "CTL0000002 > VOL0000202"},
        {"TVQ_VXSCSIProtocolControllerStorageVolume", "Antecedent", "Dependent", "CTL0000002 > VOL0000202"},
        {"TVQ_VXStorageVolumeStorageSetting", "ManagedElement", "SettingData",
         "VOL0000202 > TVQ_VXStorageSetting-VOL0000202"},
        {"TVQ_VXStoragePoolStorageVolume", "Antecedent", "Dependent", "TVQ_VXStoragePool-2-1 > VOL0000202"},
        {"TVQ_VXStorageExtentStorageVolume", "Antecedent", "Dependent", "Spindle600-DSK0000204 > VOL0000202"},
        {"TVQ_VXStoragePoolStorageExtent", "GroupComponent", "PartComponent",
         "TVQ_VXStoragePool-2-1 > Spindle600-DSK0000204"},
        {"TVQ_VXSpareExtentStorageRedundancySet", "Antecedent", "Dependent",
         "Spindle600-DSK0000203 > TVQ_VXStorageRedundancySet-VOL0000202"},
        {"TVQ_VXStorageRedundancySetStorageExtent", "Collection", "Member",
         "TVQ_VXStorageRedundancySet-VOL0000202 > Spindle600-DSK0000204"},
    };
    for (const auto& [className, from, to, join] : expected) {
        EXPECT_THAT(joins(className, from, to), Contains(join)) << className;
    }
    // DeviceNumber is the LogicalVolumeNumber 7 from above, given as text.
    EXPECT_THAT(instances("TVQ_VXSCSIProtocolControllerStorageVolume"),
                Contains(HasProperties({{"DeviceAccess", 2}, {"DeviceNumber", "7"}})));
    // The new volume adds no second replacement: the shared spare still stands in for DSK0000202
    // alone.
    EXPECT_THAT(joins("TVQ_VXSpareExtentStorageExtent", "Antecedent", "Dependent"),
                ElementsAre("Spindle600-DSK0000203 > Spindle600-DSK0000202"));
    expectEveryPathToBeUniqueAndFetchable();
}

TEST_F(Graph, ASpareThatServesTwoVolumesReplacesItsDriveOnce) {
    auto& volumes = controller(2)["LogicalDisks"];
    // The copy brings the same data and spare drives. It then gets its own serial and volume
    // number, as it would otherwise share its keys with the first volume.
    volumes.push_back(volumes[0]);
    volumes[1].update({{"SerialNumber", "VOL0000202"}, {"LogicalVolumeNumber", 1}});
    EXPECT_THAT(joins("TVQ_VXSpareExtentStorageExtent", "Antecedent", "Dependent"),
                ElementsAre("Spindle600-DSK0000203 > Spindle600-DSK0000202"));
    // One for each volume with a spare: VOL0000101, VOL0000201 and the added VOL0000202. The
    // replaced drive above is counted once, the redundancy sets separately.
    EXPECT_EQ(names("TVQ_VXSpareExtentStorageRedundancySet").size(), 3U);
    expectEveryPathToBeUniqueAndFetchable();
}

TEST_F(Graph, DrivesWithABlankOrNoSerialNumberAreKeyedByTheirPlace) {
    eraseSerialNumbers();
    // An expected key is start followed by an ending, such as "1I:" and "1:1:0" giving "1I:1:1:0".
    // In "2-1:2" the leading 2 is the controller. Where an ending is listed twice, both
    // controllers yield the same text, and other keys have to keep the paths apart.
    const struct {
        const char* className;
        const char* key;
        std::string start;
        std::vector<std::string> endings;
    } kinds[] = {
        {"TVQ_VXDiskDrive", "DeviceID", "", {"1-1:1", "1-1:2", "2-1:1", "2-1:2"}},
        {"TVQ_VXStorageExtent", "DeviceID", "", {"1:1", "1:2", "1:1", "1:2"}},
        {"TVQ_VXMediaAccessStatData", "InstanceID", "TVQ_VXMediaAccessStatData-", {"1:1", "1:2", "2-1:1"}},
        {"TVQ_VXDiskPhysicalPackage", "Tag", "TVQ_VXDiskPhysicalPackage-", {"1-1:1", "1-1:2", "2-1:1", "2-1:2"}},
        {"TVQ_VXDiskDriveLocation", "PhysicalPosition", "", {"1-1:1", "1-1:2", "2-1:1", "2-1:2"}},
        {"TVQ_VXTSASPort", "DeviceID", "1I:", {"1:1:0", "1:2:0", "1:1:0", "1:2:0"}},
        {"TVQ_VXTSASSCSIProtocolEndpoint", "Name", "1I:", {"1:1:0", "1:2:0", "1:1:0", "1:2:0"}},
        {"root/cimv2:QXLN_VXStorageExtent",
         "DeviceID",
         "QXLN_VXStorageExtent-Spindle600-",
         {"1-1:1", "1-1:2", "2-1:1", "2-1:2"}},
    };
    for (const auto& kind : kinds) {
        std::vector<std::string> keys;
        for (const auto& ending : kind.endings) {
            keys.push_back(kind.start + ending);
        }
        // IsSupersetOf needs a separate element for each expected key, so a key listed twice must
        // really occur twice. Drives that kept their serial numbers may add more.
        EXPECT_THAT(column(instances(kind.className), kind.key).get<std::vector<std::string>>(),
                    ::testing::IsSupersetOf(keys))
            << kind.className;
    }
    // Only the keys fall back to the place; Name still shows the text exactly as reported.
    EXPECT_THAT(first("TVQ_VXDiskDrive"), HasProperties({{"Name", " \t"}}));
    EXPECT_THAT(first("TVQ_VXStorageExtent"), HasProperties({{"Name", " \t"}}));
    EXPECT_EQ(names("TVQ_VXDiskDriveFirmware").size(), 8U);
    EXPECT_EQ(names("TVQ_VXDiskDriveDiskDriveFirmware").size(), 8U);
    EXPECT_THAT(names("TVQ_VXBeaconDriveCarrierAppFirmware"), IsEmpty());
    // The counts show that drives without a serial number are not dropped from these associations.
    for (const char* className :
         {"TVQ_VXArraySystemDiskDrive", "TVQ_VXArraySystemStorageExtent", "TVQ_VXDiskDriveStorageExtent",
          "TVQ_VXDiskPhysicalPackageDiskDrive", "TVQ_VXDiskPhysicalPackageDiskDriveLocation"}) {
        EXPECT_EQ(names(className).size(), 12U) << className;
    }
    EXPECT_EQ(names("TVQ_VXDiskDriveMediaAccessStatData").size(), 3U);
    // The replaced drive was DSK0000202, the second of its controller, so its extent is now known
    // as 1:2.
    EXPECT_THAT(joins("TVQ_VXSpareExtentStorageExtent", "Antecedent", "Dependent"),
                ElementsAre("Spindle600-DSK0000203 > 1:2"));
    expectEveryPathToBeUniqueAndFetchable();
}

// Two logical drives without a serial number share every key. Each keeps its own objects when the other goes, since
// it is known by its number, which does not shift.
TEST_F(Graph, ALogicalDriveWithoutASerialNumberKeepsItsOwnObjectsWhenItsTwinGoes) {
    auto& volumes = controller(1)["LogicalDisks"];
    volumes[0]["SerialNumber"] = volumes[1]["SerialNumber"] = " \t";  // white space alone is none
    // Both twins have to be served before one goes, or there would be nothing to tell apart.
    broker().dump();
    volumes.erase(0);
    work();

    // With the serial numbers blank, the device number is what still distinguishes the volumes.
    EXPECT_THAT(column(instances("TVQ_VXSCSIProtocolControllerStorageVolume"), "DeviceNumber"),
                UnorderedElementsAreArray({"0", "1", "2"}));
    // Captures everything served, path and properties together. A multiset keeps repeated entries,
    // so a doubled object would show up as a difference.
    const auto served = [this] {
        std::multiset<std::string> all;
        for (const auto& instance : broker().dump()) {
            all.insert(instance.getPath().str() + ' ' + propertiesOf(instance).dump());
        }
        return all;
    };
    // Taken before restart(), since it must hold the state reached by following the change. The
    // state built from scratch on the same description is then the yardstick.
    const auto followed = served();
    restart();
    work();  // statuses are set by a run
    const auto fresh = served();
    std::vector<std::string> onlyFollowed;
    std::vector<std::string> onlyFresh;
    // set_difference needs sorted input, which a multiset provides. Both directions are needed, as
    // each finds only the entries missing from the other side.
    std::ranges::set_difference(followed, fresh, std::back_inserter(onlyFollowed));
    std::ranges::set_difference(fresh, followed, std::back_inserter(onlyFresh));
    EXPECT_THAT(onlyFollowed, IsEmpty());
    EXPECT_THAT(onlyFresh, IsEmpty());
    expectEveryPathToBeUniqueAndFetchable();
}

TEST_F(Graph, ControllersThatReportNothingOrEmptyTextsStayApart) {
    // Covers texts that are present but empty, while Json::object() covers absent ones. Two
    // controllers share this description down to the port name, so only their position can
    // separate them: the third becomes UNKNOWN-3.
    const Json blank = {{"ControllerSerialNumber", ""}, {"Model", ""}, {"VXPorts", {"1I"}}};
    host.description["Controllers"] = {Json::object(), Json::object(), blank, blank};
    EXPECT_EQ(column(instances("TVQ_VXArraySystem"), "Name"),
              Json({"UNKNOWN-1", "UNKNOWN-2", "UNKNOWN-3", "UNKNOWN-4"}));
    expectEveryPathToBeUniqueAndFetchable();
}

TEST_F(Graph, KeysThatFollowTheControllerDataMoveWithItsAssociations) {
    // The result is dropped; the call makes the broker serve the old keys before they change.
    names("TVQ_VXArraySystem");
    controller(2).update({{"ControllerSerialNumber", "CTL0000009"}, {"FWVersion", "9.99"}});
    work();
    EXPECT_EQ(column(instances("TVQ_VXArraySystem"), "Name"), Json({"CTL0000001", "CTL0000009"}));
    EXPECT_EQ(column(instances("TVQ_VXProduct"), "Version").at(1), "9.99");
    EXPECT_EQ(column(instances("TVQ_VXPortController"), "DeviceID").at(1), "CTL0000009");
    // Asked for again after the change, because the association has to be reached from the current
    // path and lead to the current package of the same controller.
    const auto product = names("TVQ_VXProduct").at(1);
    EXPECT_THAT(broker().associatorNames(product, {.assocClass = "TVQ_VXProductPhysicalPackage"}),
                ElementsAre(names("TVQ_VXPhysicalPackage").at(1)));
    expectEveryPathToBeUniqueAndFetchable();
}

TEST_F(Graph, AHostWithoutControllersServesEmptyResults) {
    host.description = Json::object();
    // Has to exist before work(), whose messages it is meant to collect.
    LogCapture log;
    work();
    EXPECT_THAT(classesOf(broker().dump()), ElementsAre("TVQ_AutoStartVelora"));
    EXPECT_THAT(log.take(), Contains(::testing::HasSubstr("failed to _internalVXControllerMRA::getFirstData()")));

    // A well-formed path to an object that isn't there: get() must report it as not found, while
    // asking for its associations gives an empty result and no error.
    const auto system = broker().parsePath(R"(TVQ_VXArraySystem.CreationClassName="TVQ_VXArraySystem",Name="CTL")");
    EXPECT_EQ(statusOf([&] { broker().get(system); }), CMPI_RC_ERR_NOT_FOUND);
    EXPECT_THAT(broker().associatorNames(system), IsEmpty());
}

}  // namespace
}  // namespace TVQ::Testing
