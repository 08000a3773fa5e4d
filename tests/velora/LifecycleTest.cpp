// How the provider comes and goes: its load, idle spells, teardown and the next load.
#include <dlfcn.h>

#include <filesystem>

#include "tests/velora/ModelTest.h"

namespace TVQ::Testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Both texts are compared with the end of a log line, so whatever the log puts in front of them
// doesn't matter.
constexpr const char* kProviderBorn = "TVQVelora: cxtor()";
constexpr const char* kProviderGone = "TVQVelora: dxtor() unloading provider";

std::size_t countEnding(const std::vector<std::string>& lines, const std::string& end) {
    return static_cast<std::size_t>(
        std::ranges::count_if(lines, [&](const auto& line) { return line.ends_with(end); }));
}

/// Each line ends one of `lines`, in their order, and others may lie between.
void expectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    // The search resumes after each match, so a line listed twice needs two separate lines in the
    // log. A failed ASSERT leaves this helper alone; the calling test goes on.
    auto next = log.begin();
    for (const auto& line : lines) {
        next = std::find_if(next, log.end(), [&](const std::string& logged) { return logged.ends_with(line); });
        ASSERT_NE(next++, log.end()) << line;
    }
}

/// The storage provider's library, kept loaded for as long as this lives whatever the broker does.
class HeldLibrary {
public:
    // The path starts from the real location of the test executable, so the working directory has
    // no influence. RTLD_NOW resolves the symbols at once, which makes a missing one show up here
    // as a null handle instead of at a later call. The loader counts references, so the handle
    // held here keeps the library in memory when the broker closes its own.
    HeldLibrary() {
        const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../lib/libtvqvelora.so";
        _library = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
    }
    // A copy would hold the same handle and close it a second time.
    HeldLibrary(const HeldLibrary&) = delete;
    HeldLibrary& operator=(const HeldLibrary&) = delete;
    ~HeldLibrary() {
        // The constructor doesn't throw when loading fails, so the handle may be null here.
        if (_library != nullptr) {
            dlclose(_library);
        }
    }

    // Must be asked before relying on the object; after a failure dlerror() has the reason.
    bool loaded() const { return _library != nullptr; }

private:
    void* _library;
};

// The cases read the provider's own log lines about its start and end, so the level is set here,
// after the base has filled the description and before a test body makes its first call.
class Lifecycle : public ModelTest {
protected:
    Lifecycle() { host.description["Settings"]["LogLevel"] = "info"; }
};

TEST_F(Lifecycle, ATeardownWhileTheLibraryStaysLoadedIsFollowedByAFreshProvider) {
    // Declared first and therefore destroyed last, so the library stays mapped through both lives
    // of the provider and its static state survives the first shutdown.
    const HeldLibrary library;
    ASSERT_TRUE(library.loaded()) << dlerror();
    LogCapture log;
    // These answers from the first life are the measure for the second. Together with subscribe()
    // and work() they bring several kinds of interface into use, so the teardown has more than one
    // to clean up.
    const auto systems = names("TVQ_VXArraySystem");
    const auto neighbours = broker().associatorNames(systems.at(0));
    broker().subscribe();
    work();
    broker().shutdown();
    // Taking the lines empties the capture, so the counts after the second shutdown cover the
    // second life alone and must again be 1, not 2.
    auto lines = log.take();
    EXPECT_EQ(countEnding(lines, kProviderBorn), 1);
    EXPECT_EQ(countEnding(lines, kProviderGone), 1);  // once, though every kind of interface was cleaned up

    // The library's state outlived the teardown; every kind of interface must reach a live provider.
    EXPECT_EQ(names("TVQ_VXArraySystem"), systems);
    EXPECT_EQ(broker().associatorNames(systems.at(0)), neighbours);
    broker().subscribe();
    // The status is checked explicitly, since a worker call that reached the old, destroyed
    // provider might fail without any other sign.
    EXPECT_EQ(statusOf([&] { work(); }), CMPI_RC_OK);
    EXPECT_EQ(broker().call(systems.at(0), "Identify", {{"Duration", 1U}}).get<std::uint32_t>(), 0);
    broker().shutdown();
    lines = log.take();
    EXPECT_EQ(countEnding(lines, kProviderBorn), 1);
    EXPECT_EQ(countEnding(lines, kProviderGone), 1);
}

TEST_F(Lifecycle, ARefusedIdleUnloadChangesNothing) {
    LogCapture log;
    // This run leaves a snapshot with the drive still good. The change that follows is saved but
    // not yet seen by a run, so it can be reported later if that snapshot survives.
    broker().subscribe();
    work();
    controller(1)["PhysicalDisks"][0]["Status"] = 2;
    host.save();
    // Drops the lines of the first load; its constructor line would otherwise break the checks
    // below.
    log.take();

    const auto answers = broker().cleanUpIdle();
    // Each() also holds for an empty list, so the list must first be shown to have answers.
    EXPECT_THAT(answers, Not(IsEmpty()));
    EXPECT_THAT(answers, Each(CMPI_RC_NEVER_UNLOAD));
    // A second request is refused like the first, so the refusal is not spent by being given once.
    EXPECT_THAT(broker().cleanUpIdle(), Each(CMPI_RC_NEVER_UNLOAD));
    auto lines = log.take();
    EXPECT_THAT(lines, Not(Contains(HasSubstr("cxtor()"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("dxtor()"))));

    // The snapshot of the last run survived, so the run after the idle spell still sees the drive fail, and the
    // indications are still on.
    EXPECT_THAT(classesOf(work()), Contains("TVQ_VeloraDiskDriveIndication"));
    EXPECT_THAT(log.take(), Contains(HasSubstr("VX Physical Disk Status Change Old: ")));
}

TEST_F(Lifecycle, TheAutostartInstanceKeepsTheHostNameOfItsStart) {
    // The result is not needed: the call makes the provider start under the old host name before
    // it is changed.
    only("TVQ_AutoStartVelora");
    host.description["HostName"] = "renamed.example.com";
    host.save();
    const auto autostart = only("TVQ_AutoStartVelora");

    // The start name is kept while the path, checked next, follows the renamed host.
    EXPECT_EQ(propertiesOf(autostart), Json({{"ProviderName", "TVQVelora"},
                                             {"WorkerMethodNameSpace", "root/qxr"},
                                             {"WorkerPollInterval", 30},
                                             {"WorkerPollIntervalStagger", 18},
                                             {"ProviderStartedHostname", "host01.example.com"}}));
    EXPECT_EQ(autostart.getPath().getHost(), "renamed.example.com");
    // The comparison with JSON covers the numbers but not their CMPI width, so the type is checked
    // separately.
    EXPECT_EQ(autostart.getProperty("WorkerPollInterval").getType(), CMPI_uint16);
    EXPECT_EQ(autostart.getProperty("WorkerPollIntervalStagger").getType(), CMPI_uint16);
}

TEST_F(Lifecycle, TheLoadRecordsTheSnapshotAndBuildsInOrder) {
    host.description = exampleHost("minimal");
    // Replacing the description has discarded the level set by the fixture, so it is set again.
    host.description["Settings"]["LogLevel"] = "info";
    LogCapture log;
    // The first request loads the provider; its answer doesn't matter, because the log of the load
    // is what is examined.
    names("TVQ_VXArraySystem");
    const auto lines = log.take();

    // One enclosure with every object; two data drives and a spare on one path each, of which the first also has
    // carrier firmware and statistics; one logical drive over all three.
    expectInOrder(lines, {
                             "_cmpiManagedInstanceFactory",
                             "all logicals right after getFirst: 1",
                             "all physicals right after getFirst: 3",
                             "previous paths for physical right after getFirst 0: 1",
                             "previous paths for physical right after getFirst 1: 1",
                             "previous paths for physical right after getFirst 2: 1",
                             "previous physicals for logical right after getFirst 0: 0",
                             "previous paths for enclosure right after getFirst 0: 1",
                             "internalVXControllerNumber = 1",
                             "vxLicensekey size = 1",
                             "managedInstances size 0:",
                             "before _createAllEnclosureInstances",
                             "_createAllEnclosureInstances",
                             "driveCagePaths size 1:",
                             "managedInstances size 13:",
                             "managedInstances size 0:",
                             "before _createAllPhysicalDiskInstances",
                             "spare disk path size: 0",
                             "non spare disk path size: 0",
                             "_createAllPhysicalDiskInstances",
                             "managedInstances size 0:",
                             "non spare disk path size 0:",
                             "spare disk path size 0:",
                             "exiting _createAllPhysicalDiskInstances",
                             "non spare disk path size 2:",
                             "spare disk path size 1:",
                             "after _createAllPhysicalDiskInstances",
                             "spare disk path size: 1",
                             "non spare disk path size: 2",
                             "managedInstances size 67:",
                             "managedInstances size 0:",
                             "before _createAllLogicalDiskInstances",
                             "spare disk path size: 1",
                             "non spare disk path size: 2",
                             "_createAllLogicalDiskInstances",
                             "managedInstances size 0:",
                             "spare disk path size 1:",
                             "non spare disk path size 2:",
                             "previous physical disks for logical in create 0 size 3:",
                             "num physical disks 3 for logical 0:",
                             "non spare 0 match phys 0:",
                             "non spare 1 match phys 1:",
                             "managedInstances size 12:",
                             "spare disk path size 1:",
                             "non spare disk path size 2:",
                             "return _createAllLogicalDiskInstances",
                             "after _createAllLogicalDiskInstances",
                             "managedInstances size 12:",
                             "spare disk path size: 1",
                             "non spare disk path size: 2",
                         });
    // Both texts are looked for anywhere in a line and in any place in the log, as the first is
    // followed by a path that is left open here.
    EXPECT_THAT(lines, Contains(HasSubstr("non spare serial DSK0000002, path ")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("spared disk id"))));  // the spare has replaced no drive
}

}  // namespace
}  // namespace TVQ::Testing
