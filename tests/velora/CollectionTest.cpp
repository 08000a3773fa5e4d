// How the provider's objects are found: by class, by path, and by the filters of the association operations.
#include <set>

#include "tests/velora/ModelTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using Path = Broker::Path;
using Texts = std::set<std::string>;

// A set ignores order and duplicates, so comparisons through it show which paths were found but
// not whether one came twice. Where that matters, the tests compare textsOf() or check a size.
Texts setOf(const std::vector<Path>& paths) {
    const auto texts = textsOf(paths);
    return {texts.begin(), texts.end()};
}

// `name` must be a key of the path, since the result of find() is used without a check.
std::string keyOf(const Path& path, const char* name) {
    return path.getKeys().find(name)->str();
}

class Collection : public ModelTest {
protected:
    /// The instances of `className` whose `SystemName` is that of the array system.
    std::vector<Path> ofSystem(std::string_view className, const Path& system) {
        // The objects are picked by key values, without any association operation, so the result
        // can serve as an independent expectation for associatorNames().
        std::vector<Path> found;
        std::ranges::copy_if(names(className), std::back_inserter(found),
                             [&](const Path& path) { return keyOf(path, "SystemName") == keyOf(system, "Name"); });
        return found;
    }

    /// The extent of the drive that the example reaches over two ports.
    Path dualPathExtent() {
        for (const auto& path : names("TVQ_VXStorageExtent")) {
            if (keyOf(path, "DeviceID") == "Spindle2000-DSK0000107") {
                return path;
            }
        }
        // An exception ends the test with a clear message, where an empty path would lead to
        // puzzling failures further on.
        throw std::runtime_error("the example lacks its dual-path drive");
    }
};

TEST_F(Collection, ClassFiltersTakeSuperclassesAndNamesIgnoreCase) {
    const auto system = names("TVQ_VXArraySystem").at(0);
    const auto drives = ofSystem("TVQ_VXDiskDrive", system);
    // Without this check an empty example would let all the filters below pass by finding nothing.
    ASSERT_THAT(drives, ::testing::Not(IsEmpty()));
    // All of these describe the same step from the system to its drives: by the exact association,
    // with names in other letter cases, by a superclass of the result, and by a superclass of the
    // association combined with a result class.
    const Broker::Filter toDrives[] = {
        {.assocClass = "TVQ_VXArraySystemDiskDrive"},
        {.assocClass = "tvq_vxarraysystemdiskdrive", .role = "groupCOMPONENT", .resultRole = "PARTcomponent"},
        {.resultClass = "CIM_DiskDrive"},
        {.assocClass = "CIM_SystemDevice", .resultClass = "cim_diskdrive"},
        {.assocClass = "CIM_SystemDevice", .resultClass = "TVQ_VXDiskDrive", .resultRole = "PartComponent"},
    };
    for (const auto& filter : toDrives) {
        SCOPED_TRACE(filter.assocClass.str() + " " + filter.resultClass.str());
        EXPECT_THAT(textsOf(broker().associatorNames(system, filter)), UnorderedElementsAreArray(textsOf(drives)));
    }

    // The array system is the GroupComponent of its devices. Asking for it as PartComponent finds
    // nothing, and so does asking for a result at the GroupComponent end, which is the system's
    // own. The last filter names two classes that no association of the system brings together.
    const Broker::Filter toNothing[] = {
        {.assocClass = "TVQ_VXArraySystemDiskDrive", .role = "PartComponent"},
        {.assocClass = "TVQ_VXArraySystemDiskDrive", .resultRole = "GroupComponent"},
        {.assocClass = "CIM_SystemDevice", .resultClass = "CIM_StorageVolume", .role = "PartComponent"},
        {.assocClass = "CIM_Dependency", .resultClass = "CIM_DiskDrive"},
    };
    for (const auto& filter : toNothing) {
        SCOPED_TRACE(filter.assocClass.str() + " " + filter.resultClass.str());
        EXPECT_THAT(broker().associatorNames(system, filter), IsEmpty());
    }

    // The reference operations take their class filter as the association's class.
    const auto systemDevices =
        broker().referenceNames(system, {.assocClass = "cim_systemdevice", .role = "groupcomponent"});
    const auto classes = classesOf(systemDevices);
    // The set is complete: another CIM_SystemDevice association with the array system as its group
    // has to be added here.
    EXPECT_EQ(Texts(classes.begin(), classes.end()),
              Texts({"TVQ_VXArraySystemDAPort", "TVQ_VXArraySystemDiskDrive", "TVQ_VXArraySystemISASPort",
                     "TVQ_VXArraySystemSCSIProtocolController", "TVQ_VXArraySystemStorageExtent",
                     "TVQ_VXArraySystemStorageVolume", "TVQ_VXArraySystemTSASPort"}));
    EXPECT_THAT(broker().referenceNames(system, {.assocClass = "CIM_SystemDevice", .role = "PartComponent"}),
                IsEmpty());
    // The expected references come from listing the whole association class and comparing the
    // GroupComponent end, a route that does not use the filter under test.
    std::vector<Path> ownDrives;
    std::ranges::copy_if(names("TVQ_VXArraySystemDiskDrive"), std::back_inserter(ownDrives), [&](const Path& path) {
        return path.getKeys().find("GroupComponent")->getReference() == system;
    });
    EXPECT_EQ(setOf(broker().referenceNames(system, {.assocClass = "TVQ_VXArraySystemDiskDrive"})), setOf(ownDrives));
}

TEST_F(Collection, AThreeEndedAssociationIsFilteredAtEachEnd) {
    const auto extent = dualPathExtent();
    const auto paths = broker().referenceNames(extent, {.assocClass = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath"});
    // The paths are indexed further down, so the test cannot go on with another number.
    ASSERT_EQ(paths.size(), 2U);
    Texts initiators;
    Texts targets;
    for (const auto& path : paths) {
        EXPECT_EQ(path.getKeys().find("LogicalUnit")->getReference(), extent);
        initiators.insert(path.getKeys().find("Initiator")->getReference().str());
        targets.insert(path.getKeys().find("Target")->getReference().str());
    }
    // Two distinct initiators and two distinct targets from two paths mean that the paths share
    // neither end. The check on a single target below relies on this.
    ASSERT_EQ(initiators.size(), 2U);
    ASSERT_EQ(targets.size(), 2U);
    Texts both = initiators;
    both.insert(targets.begin(), targets.end());

    // `role` is the end at which the extent itself stands and `resultRole` the end to be returned.
    // Without a resultRole both other ends come back, four objects over the two paths, but not the
    // extent. The last two filters find nothing: one asks for the extent's own end as the result,
    // the other places the extent at the Target end.
    const std::pair<Broker::Filter, Texts> fromTheExtent[] = {
        {{.assocClass = "CIM_SCSIInitiatorTargetLogicalUnitPath"}, both},
        {{.assocClass = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath", .role = "logicalunit"}, both},
        {{.assocClass = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath", .resultRole = "initiator"}, initiators},
        {{.assocClass = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath", .resultClass = "TVQ_VXTSASSCSIProtocolEndpoint"},
         targets},
        {{.assocClass = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath", .resultRole = "LogicalUnit"}, {}},
        {{.assocClass = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath", .role = "Target"}, {}},
    };
    for (const auto& [filter, expected] : fromTheExtent) {
        SCOPED_TRACE(filter.role.str() + " " + filter.resultRole.str() + " " + filter.resultClass.str());
        EXPECT_EQ(setOf(broker().associatorNames(extent, filter)), expected);
        std::vector<Path> fetched;
        // Fetching whole instances has to lead to the same objects as asking for names alone.
        for (const auto& instance : broker().associators(extent, filter)) {
            fetched.push_back(instance.getPath());
        }
        EXPECT_EQ(setOf(fetched), expected);
    }

    // From a target, the other two ends; the initiator's role leads nowhere.
    const auto target = broker().parsePath(*targets.begin());
    // A target belongs to one of the two paths, and either may be it, because the set has sorted
    // the targets by their text.
    EXPECT_THAT(
        broker().referenceNames(target, {.assocClass = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath", .role = "Target"}),
        ElementsAre(::testing::AnyOf(paths[0], paths[1])));
    EXPECT_THAT(broker().referenceNames(target, {.role = "Initiator"}), IsEmpty());
    EXPECT_EQ(setOf(broker().associatorNames(
                  target, {.assocClass = "TVQ_VXSCSIInitiatorTargetLogicalUnitPath", .resultRole = "LogicalUnit"})),
              Texts({extent.str()}));
}

TEST_F(Collection, AnObjectWhoseKeysChangedIsGoneFromItsOldPathAtOnce) {
    // This snapshot supplies both the old paths to try again and the number of objects to expect
    // after the change.
    const auto before = broker().dump();
    const auto oldSystem = names("TVQ_VXArraySystem").at(0);
    const auto oldProducts = setOf(names("TVQ_VXProduct"));
    // The serial number is the Name of the array system, and other objects repeat it in their
    // keys, so one change moves many paths. The products are checked separately below.
    controller(1)["ControllerSerialNumber"] = "CTL0000009";
    controller(1)["FWVersion"] = "3.15";
    work();

    const auto after = broker().dump();
    // An equal count shows that each moved object was replaced rather than lost or kept beside its
    // successor.
    EXPECT_EQ(after.size(), before.size());
    Texts now;
    for (const auto& instance : after) {
        now.insert(instance.getPath().str());
    }
    std::size_t moved = 0;
    for (const auto& instance : before) {
        const auto& path = instance.getPath();
        // A path that still exists is passed over; one that has vanished must fail both as an
        // object to fetch and as the source of references.
        if (!now.contains(path.str())) {
            ++moved;
            EXPECT_EQ(statusOf([&] { broker().get(path); }), CMPI_RC_ERR_NOT_FOUND) << path.str();
            EXPECT_THAT(broker().referenceNames(path), IsEmpty()) << path.str();
        }
    }
    EXPECT_GT(moved, 100U);  // every object of the first controller that names its array system, and more
    EXPECT_NE(setOf(names("TVQ_VXProduct")), oldProducts);
    EXPECT_EQ(keyOf(names("TVQ_VXArraySystem").at(0), "Name"), "CTL0000009");
    // The old system path was taken before the change, so this confirms directly that it no longer
    // leads to the renamed system.
    EXPECT_EQ(statusOf([&] { broker().get(oldSystem); }), CMPI_RC_ERR_NOT_FOUND);
}

}  // namespace
}  // namespace TVQ::Testing
