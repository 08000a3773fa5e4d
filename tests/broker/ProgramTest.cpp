#include "tests/support/Program.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/util/File.h"
#include "platform/util/Text.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const Json kOk = {{"status", 0}, {"text", ""}};

/// A run's output in short: the code of a status line, and the kind of any other.
std::string outlineOf(const ProgramRun& run) {
    return join(run.json(), " ", [](const Json& line) -> std::string {
        for (const char* kind : {"instance", "path", "indication", "return"}) {
            if (line.contains(kind)) {
                return kind;
            }
        }
        return line.at("status").dump();
    });
}

TEST(ProgramTest, BadUsageAndABadDescriptionStopItAtOnce) {
    const HostRoot host;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"frobnicate"}, {"names"}, {"dump", "work"}, {"--xml", "dump"}}) {
        EXPECT_EQ(runBroker(host, arguments).exitStatus, 2) << arguments.front();
    }

    host.write(HostRoot::kDescriptionFile, R"({"Controlers": []})");
    const auto run = runBroker(host, {"--json", "dump"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_THAT(run.errors, HasSubstr("host.json: Controlers"));

    std::filesystem::remove(host.path(HostRoot::kDescriptionFile));
    EXPECT_EQ(outlineOf(runBroker(host, {"--json", "names", "CIM_DiskDrive"})), "0");
}

TEST(ProgramTest, ABadLineGetsAStatusWithATextAndTheNextOneRuns) {
    const auto run = runBroker(HostRoot(), {"--json"},
                               "frobnicate \xff\n"
                               "\n"
                               "# a comment\n"
                               "names\n"
                               "names Nothing\n"
                               "names root/none:Nothing\n"
                               "get 'open\n"
                               "get TVQ_VXDiskDrive.DeviceID\n"
                               "references TVQ_VXDiskDrive --result-role Dependent\n"
                               "call TVQ_VXDiskDrive Identify Speed=1\n"
                               "dump --help\n"
                               "names TVQ_AutoStartVelora");

    EXPECT_EQ(outlineOf(run), "4 4 5 3 4 4 4 4 4 path 0");
    for (const auto& line : run.json()) {
        EXPECT_EQ(line.value("text", "").empty(), line.value("status", 0) == 0) << line;
    }
    EXPECT_EQ(run.exitStatus, 1);
}

TEST(ProgramTest, PrintsForScriptsAndForPeople) {
    const HostRoot host(R"({"Hypervisor": [{"ElementName": "A \"B\""}]})"_json);
    const std::string path = R"(root/cimv2:VMware_HypervisorSoftwareIdentity.InstanceID="Hypervisor:1")";

    const auto run = runBroker(host, {"--json", "get", path});
    EXPECT_EQ(run.exitStatus, 0);
    const Json instance{{"instance", path},
                        {"class", "VMware_HypervisorSoftwareIdentity"},
                        {"properties", {{"InstanceID", "Hypervisor:1"}, {"ElementName", "A \"B\""}}}};
    EXPECT_THAT(run.json(), ElementsAre(instance, kOk));

    EXPECT_EQ(runBroker(host, {"get", path}).output, path + R"(
    InstanceID  = "Hypervisor:1"
    ElementName = "A \"B\""

)");
    const auto failed = runBroker(host, {"names", "Nothing"});
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_THAT(failed.errors, HasSubstr("unknown class root/qxr:Nothing"));
}

TEST(ProgramTest, APrintedPathServesAsTheNextCommandsOperand) {
    HostRoot host;
    const auto firstPath = [&](const char* className) {
        return concat('\'', runBroker(host, {"--json", "names", className}).json().at(0).at("path").get<std::string>(),
                      '\'');
    };
    const auto drive = firstPath("TVQ_VXDiskDrive");
    const std::string lines[] = {
        "get " + firstPath("TVQ_VXDiskDriveStorageExtent"),
        "associators " + drive + " --assoc CIM_MediaPresent --role Dependent",
        "associators " + drive + " --assoc CIM_MediaPresent",  // the role before must not linger
        "associator-names " + drive + " --result CIM_StorageExtent --result-role Dependent",
        "references " + drive + " --result CIM_MediaPresent",
        "reference-names " + drive + " --assoc CIM_MediaPresent --role Antecedent",
        "call " + drive + " Identify Duration=30",
    };

    const auto run = runBroker(host, {"--json"}, join(lines, "\n", std::identity()));

    EXPECT_EQ(outlineOf(run), "instance 0 0 instance 0 path 0 instance 0 path 0 return 0");
    EXPECT_EQ(host.takeHardwareEvents().at(0).at("duration"), 300);
}

TEST(ProgramTest, IndicationsArePrintedByTheCommandThatBringsThemAndAtTheEnd) {
    const HostRoot host;
    EXPECT_THAT(outlineOf(runBroker(host, {"--json"}, "subscribe\nwork\n")),
                ::testing::MatchesRegex("0 return( indication)+ return 0 indication"));
    EXPECT_EQ(outlineOf(runBroker(host, {"--json"}, "subscribe\nunsubscribe\nwork\n")), "0 0 return return 0");
}

/// A run on a root with something planted at `fixedPath`: one that waits on it fails the test, naming the path.
ProgramRun runPast(const HostRoot& host, const char* fixedPath, const std::vector<std::string>& arguments) {
    try {
        return runBroker(host, arguments);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << fixedPath << " stopped the command: " << error.what();
        return {};
    }
}

// The object manager waits for the providers: whatever lies at the paths of the host's files, no command waits on it,
// and nothing is written where the management processor's log links to.
TEST(ProgramTest, NothingAtTheHostsPathsStopsACommand) {
    constexpr const char* kLog = "/var/log/tvq/management-processor.jsonl";
    const auto fifoAt = [](const HostRoot& host, const char* fixedPath) {
        std::filesystem::remove(host.path(fixedPath));
        std::filesystem::create_directories(host.path(fixedPath).parent_path());
        ASSERT_EQ(mkfifo(host.path(fixedPath).c_str(), 0600), 0);
    };
    const auto linkAt = [](const HostRoot& host, const char* fixedPath, const std::filesystem::path& target) {
        std::filesystem::remove(host.path(fixedPath));
        std::filesystem::create_directories(host.path(fixedPath).parent_path());
        std::filesystem::create_symlink(target, host.path(fixedPath));
    };
    {
        const HostRoot host;
        fifoAt(host, HostRoot::kDescriptionFile);
        auto run = runPast(host, HostRoot::kDescriptionFile, {"--json", "dump"});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_THAT(run.errors, HasSubstr("host.json: not a regular file"));

        linkAt(host, HostRoot::kDescriptionFile, "/dev/zero");
        run = runPast(host, HostRoot::kDescriptionFile, {"--json", "dump"});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_THAT(run.errors, HasSubstr("host.json: not a regular file"));

        // Sparse: the bound, not the disk, keeps it from being read.
        std::filesystem::remove(host.path(HostRoot::kDescriptionFile));
        host.write(HostRoot::kDescriptionFile, "");
        std::filesystem::resize_file(host.path(HostRoot::kDescriptionFile), (std::uintmax_t{64} << 20) + 1);
        run = runPast(host, HostRoot::kDescriptionFile, {"--json", "dump"});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_THAT(run.errors, HasSubstr("host.json: larger than 67108864 bytes"));
    }
    {
        const HostRoot host;
        fifoAt(host, kLog);
        std::filesystem::permissions(host.path(kLog).parent_path(), std::filesystem::perms(0755));  // as made
        EXPECT_EQ(outlineOf(runPast(host, kLog, {"--json", "work"})), "return return 0");
        // With a reader the FIFO opens, so that only the check of what was opened keeps the line from it.
        const FileDescriptor reader(open(host.path(kLog).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        ASSERT_TRUE(reader);
        EXPECT_EQ(outlineOf(runPast(host, kLog, {"--json", "work"})), "return return 0");
        char block[4096];
        const auto got = read(reader.get(), block, sizeof block);
        EXPECT_EQ(std::string(block, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), "");

        host.write("/elsewhere", "kept\n");
        linkAt(host, kLog, host.path("/elsewhere"));
        EXPECT_EQ(outlineOf(runPast(host, kLog, {"--json", "work"})), "return return 0");
        EXPECT_EQ(host.read("/elsewhere"), "kept\n");
    }
}

}  // namespace
}  // namespace TVQ::Testing
