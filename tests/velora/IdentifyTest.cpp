/*
 * Calls Identify through the broker on a system, a drive and a volume, and compares both the
 * returned number and the hardware events the host recorded. Each Target row picks an object by
 * class and position and says which controller and drives must be reached; the fixture turns the
 * row into a path for each call. Cases that change the host edit host.description and then save
 * it, so that the next call meets the new state. The plain Methods cases add PerformWork and a
 * volume that has lost a drive.
 */
#include "tests/velora/ModelTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// kNotHandled is expected for a malformed call and also for a controller that throws, so the
// number alone doesn't tell the two apart.
constexpr std::uint32_t kDone = 0;
constexpr std::uint32_t kFailed = 2;
constexpr std::uint32_t kNotHandled = 17;

// The position counts from zero in names(className), so 9 means the tenth drive name. The
// controller and drives are the numbers expected in the hardware event.
struct Target {
    const char* className;
    std::size_t position;
    int controller;
    std::vector<int> drives;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it. The class names must stay distinct between rows, because duplicate test names are
// refused.
void PrintTo(const Target& target, std::ostream* stream) {
    *stream << target.className;
}

class Identify : public ModelTest, public ::testing::WithParamInterface<Target> {
protected:
    Broker::Path target() { return names(GetParam().className).at(GetParam().position); }

    // Takes CmpiData instead of an integer so that a case can also send a 16-bit number or a
    // string.
    std::uint32_t identify(const CmpiCpp::CmpiData& duration) {
        return broker().call(target(), "Identify", {{"Duration", duration}}).get<std::uint32_t>();
    }

    // Sets the fault for a list of drives and for all drives alike, so a target fails whichever of
    // the two calls it ends in. The assignment replaces the whole Faults entry, so nothing remains
    // of an earlier kind.
    void setFaults(const char* kind) {
        for (auto& each : host.description["Controllers"]) {
            each["Faults"] = {{"identifyPhysicalDisks", kind}, {"identifyAllPhysicalDisks", kind}};
        }
        host.save();
    }
};

TEST_P(Identify, ReachesItsDrivesWithTenTimesTheDurationAtMostTheLargest) {
    // The factor of ten first overflows at 429496730: the product 4294967300 is 5 above the 32-bit
    // maximum and must be held at 4294967295, where wrapping would give 4.
    const std::pair<std::uint32_t, std::uint32_t> durations[] = {
        {0, 0}, {30, 300}, {429496729, 4294967290}, {429496730, 4294967295}, {4294967295, 4294967295}};
    for (const auto& [given, sent] : durations) {
        EXPECT_EQ(identify(given), kDone);
        // Taking the events also clears them, so each round sees exactly the one event of its own
        // call.
        EXPECT_THAT(host.takeHardwareEvents(),
                    ElementsAre(Json{
                        {"identify", GetParam().drives}, {"controller", GetParam().controller}, {"duration", sent}}));
    }
}

TEST_P(Identify, LeavesTheHardwareAloneWhenTheCallIsWrong) {
    // The value 30 would be fine, but a 16-bit argument is not converted to the 32-bit one that is
    // expected.
    EXPECT_EQ(identify(std::uint16_t{30}), kNotHandled);
    EXPECT_EQ(identify("30"), kNotHandled);
    EXPECT_EQ(broker().call(target(), "Identify").get<std::uint32_t>(), kNotHandled);
    EXPECT_EQ(broker().call(target(), "Reset", {{"Duration", 30U}}).get<std::uint32_t>(), kNotHandled);

    // One path has a key that matches no object; the other was returned by names() but belongs to
    // a class that doesn't answer Identify.
    auto absent = target();
    absent.addKey("CreationClassName", "Other");
    for (const auto& path : {absent, names("TVQ_VXStorageExtent").at(0)}) {
        EXPECT_EQ(broker().call(path, "Identify", {{"Duration", 30U}}).get<std::uint32_t>(), kNotHandled);
    }
    // One check covers all six calls above, since none of them may reach a drive.
    EXPECT_THAT(host.takeHardwareEvents(), IsEmpty());
}

TEST_P(Identify, ReportsAControllerThatFailsOrThrows) {
    setFaults("fail");
    EXPECT_EQ(identify(30U), kFailed);

    // A library's own status type need not derive from the standard exception.
    for (const char* throws : {"throw", "throw-unknown"}) {
        setFaults(throws);
        LogCapture log;
        EXPECT_EQ(identify(30U), kNotHandled) << throws;
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr(":invokeMethod Identify, failed to extract Duration arg")));
        EXPECT_THAT(host.takeHardwareEvents(), IsEmpty());
    }
}

using Methods = ModelTest;

TEST_F(Methods, PerformWorkRunsTheWorkerWhateverThePath) {
    // Loads the provider before any status is changed, so the failures below have to be picked up
    // later.
    names("TVQ_VXArraySystem");
    auto absent = names("TVQ_VXArrayController").at(0);
    absent.addKey("Name", "nobody");
    const auto failed = HasProperties({{"StatusDescriptions", {"Controller Failure"}}});
    // Each case breaks a different controller, so the second can't pass on the failure left by the
    // first.
    const struct {
        Broker::Path path;
        int controller;
    } cases[] = {{names("root/cimv2:QXLN_VXStorageExtent").at(0), 1}, {absent, 2}};
    for (const auto& [path, number] : cases) {
        controller(number)["ControllerOperationalStatus"] = 3;
        host.save();
        EXPECT_EQ(broker().call(path, "PerformWork").get<std::uint32_t>(), kDone) << path.str();
        EXPECT_THAT(instances("TVQ_VXArraySystem").at(number - 1), failed) << path.str();
    }
}

// The volume's members are those of the last accepted snapshot, but only drives that are there now are lit.
TEST_F(Methods, IdentifyOfAVolumeLightsTheMembersThatThereAreNow) {
    const auto volume = names("TVQ_VXStorageVolume").at(0);
    // Removes the second drive. The path was obtained beforehand and no PerformWork follows, so
    // the snapshot still lists drives 1, 2 and 3, of which 1 and 3 remain to be lit.
    controller(1)["PhysicalDisks"].erase(1);
    host.save();
    EXPECT_EQ(broker().call(volume, "Identify", {{"Duration", 5U}}).get<std::uint32_t>(), kDone);
    EXPECT_THAT(host.takeHardwareEvents(),
                ElementsAre(Json{{"identify", {1, 3}}, {"controller", 1}, {"duration", 50}}));
}

// Two rows lie on controller 2, so a provider that went to the first controller regardless would
// fail them.
INSTANTIATE_TEST_SUITE_P(Storage, Identify,
                         ::testing::Values(Target{"TVQ_VXArraySystem", 1, 2, {1, 2, 3, 4}},
                                           Target{"TVQ_VXDiskDrive", 9, 2, {2}},
                                           Target{"TVQ_VXStorageVolume", 0, 1, {1, 2, 3}}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace TVQ::Testing
