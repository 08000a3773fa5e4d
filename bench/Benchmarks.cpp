// Everything here goes through the broker and the CMPI tables of the built libraries. A benchmark's argument is the
// number of drives, spread over four controllers.
#include <malloc.h>
#include <sys/resource.h>

#include "bench/RatioReporter.h"
#include "platform/broker/Broker.h"
#include "platform/cmpicpp/CmpiConversion.h"
#include "tests/support/Hardware.h"
#include "tests/support/Program.h"

namespace TVQ::Testing {
namespace {

using benchmark::State;

// The drives are shared out by whole-number division, so an argument should be a multiple of this:
// 64 gives 16 to a controller and 1024 gives 256, while a remainder would be dropped.
constexpr int kControllers = 4;
constexpr int kFewDrives = 64;
constexpr int kManyDrives = 1024;

// Takes streamed instances and drops them, so that the timed rounds include no collecting or
// printing.
void ignore(const Broker::Instance& /*instance*/) {}

/// Both providers, loaded and past their first run.
struct LoadedHost {
    explicit LoadedHost(const State& state)
        : host(hostOf(kControllers, static_cast<int>(state.range(0)) / kControllers)) {
        broker.subscribe();
        broker.work();
    }

    // Declared ahead of the broker, so it is built first and destroyed last: the broker never
    // outlives the host description it works on.
    HostRoot host;
    Broker broker;
};

void load(State& state) {
    LoadedHost loaded(state);
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        // The shutdown is kept out of the time. What counts is the first request after it, along
        // with whatever loading that request sets off.
        loaded.broker.shutdown();
        state.ResumeTiming();
        loaded.broker.names("TVQ_VXArraySystem");
    }
}

void enumerateEverything(State& state) {
    LoadedHost loaded(state);
    for ([[maybe_unused]] auto round : state) {
        loaded.broker.streamDump(ignore);
    }
}

void workWithNoChange(State& state) {
    LoadedHost loaded(state);
    for ([[maybe_unused]] auto round : state) {
        loaded.broker.work();
    }
}

/// Times the run that finds the first `drives` drives and `enclosures` enclosures of one controller gone.
void workWithPulled(State& state, int drives, int enclosures) {
    LoadedHost loaded(state);
    // Both texts are made before the loop, this one ahead of the erasing below, so a round only
    // has to write a file and never edits the description.
    const auto whole = loaded.host.description.dump();
    auto& controller = loaded.host.description["Controllers"][0];
    // Erasing needs at least `drives` entries on the first controller, since an iterator past the
    // end is undefined.
    controller["PhysicalDisks"].erase(controller["PhysicalDisks"].begin(),
                                      controller["PhysicalDisks"].begin() + drives);
    controller["Enclosures"].erase(controller["Enclosures"].begin(), controller["Enclosures"].begin() + enclosures);
    const auto pulled = loaded.host.description.dump();
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        // Untimed, the full description is put back and worked through. Without this, every round
        // after the first would find the drives already gone and time a run with no change.
        loaded.host.write(HostRoot::kDescriptionFile, whole);
        loaded.broker.work();
        loaded.host.write(HostRoot::kDescriptionFile, pulled);
        state.ResumeTiming();
        loaded.broker.work();
    }
}

void workWithDrivePulled(State& state) {
    workWithPulled(state, 1, 0);
}

void workWithEnclosurePulled(State& state) {
    // With 64 drives the first controller has 16, so this takes all of them; with 1024 it takes 16
    // of 256. The change is the same size in both, and only the rest of the host grows.
    workWithPulled(state, 16, 1);
}

/// Asks about every drive in turn, as a client that walks the model does.
template <class Request>
void forEachDrive(State& state, Request request) {
    LoadedHost loaded(state);
    const auto drives = loaded.broker.names("TVQ_VXDiskDrive");
    std::size_t next = 0;
    for ([[maybe_unused]] auto round : state) {
        // The index wraps around: with 64 drives, the 65th round asks about the first again. The
        // list must not be empty, as the remainder would then divide by zero. DoNotOptimize keeps
        // the compiler from dropping a result that nobody reads.
        benchmark::DoNotOptimize(request(loaded.broker, drives[next++ % drives.size()]));
    }
}

void getDrive(State& state) {
    forEachDrive(state, [](Broker& broker, const Broker::Path& drive) { return broker.get(drive); });
}

void associatorsOfDrive(State& state) {
    forEachDrive(state, [](Broker& broker, const Broker::Path& drive) { return broker.associators(drive); });
}

void enumerateDrives(State& state) {
    LoadedHost loaded(state);
    for ([[maybe_unused]] auto round : state) {
        loaded.broker.streamInstances("TVQ_VXDiskDrive", ignore);
    }
}

void handOverReadyDrives(State& state) {
    LoadedHost loaded(state);
    // Fetched once, outside the timing, so that the rounds measure only converting and returning
    // instances that already exist. That is the floor against which `enumerateDrives` is held.
    const auto drives = loaded.broker.instances("TVQ_VXDiskDrive");
    const auto handOver = [&](const CMPIContext* /*context*/, const CMPIResult* result) {
        for (const auto& drive : drives) {
            result->ft->returnInstance(result, CmpiCpp::HandOver(loaded.broker.cmpi()).toCmpi(drive));
        }
        result->ft->returnDone(result);
    };
    for ([[maybe_unused]] auto round : state) {
        loaded.broker.runAsProvider(handOver, ignore);
    }
}

/// The program itself, with everything loaded and enumerated.
void brokerPeakMemory(State& state) {
    // No broker is loaded into this process; the program runs as a child, so that its memory can
    // be told apart from the benchmark's own.
    const HostRoot host(hostOf(kControllers, static_cast<int>(state.range(0)) / kControllers));
    for ([[maybe_unused]] auto round : state) {
        const auto run = runBroker(host, {"--json"}, "work\ndump\n");
        // RUSAGE_CHILDREN covers children that have ended and been waited for, and its peak is
        // that of the largest one, not a sum. A bigger child run earlier would hide this one.
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
        state.counters["MiB"] = static_cast<double>(children.ru_maxrss) / 1024;
        if (run.exitStatus != 0 || state.counters["MiB"] >= 100) {
            state.SkipWithError("tvq-broker failed, or took 100 MiB");
        }
    }
}

/// Each round a drive is replaced by one never seen before and another fails or recovers; then work, and enumerate.
void endurance(State& state) {
    // These rounds let caches and the allocator settle before the first reading, so that one-time
    // growth is not taken for a leak.
    constexpr int kWarmUpRounds = 100;
    constexpr double kAllowedKibibytes = 64;  // the allocator's own slack: 7 bytes a round would show
    LoadedHost loaded(state);
    int serial = 0;
    const auto playRound = [&] {
        // The serial goes up before it picks the controller: 1 picks controller 1 and 4 picks
        // controller 0, so each controller changes every fourth round. As it is never reset,
        // warm-up and measured rounds share no serial number.
        auto& drives =
            loaded.host.description["Controllers"][static_cast<std::size_t>(++serial % kControllers)]["PhysicalDisks"];
        drives[0]["SerialNumber"] = concat("NEW", 100000 + serial);
        // Switches between 1 and 3; any other starting value becomes 1.
        drives[1]["Status"] = drives[1]["Status"] == 1 ? 3 : 1;
        loaded.host.save();
        loaded.broker.work();
        loaded.broker.takeIndications();
        loaded.broker.streamDump(ignore);
    };
    // Large blocks are mapped outside the arenas and appear only in hblkhd, so both figures are
    // needed to see all memory in use.
    const auto heapKibibytes = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; };
    const auto descriptors = [] {
        // Walking the directory opens a descriptor that is itself counted. It is there in both
        // readings, so it cancels out in the difference.
        return static_cast<double>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
    };

    for (int round = 0; round < kWarmUpRounds; ++round) {
        playRound();
    }
    const double heapBefore = heapKibibytes();
    const double descriptorsBefore = descriptors();
    for ([[maybe_unused]] auto round : state) {
        playRound();
    }
    state.counters["heapGrowthKiB"] = heapKibibytes() - heapBefore;
    state.counters["descriptorGrowth"] = descriptors() - descriptorsBefore;
    // The heap gets some slack, but a single extra descriptor is already a failure.
    if (state.counters["heapGrowthKiB"] > kAllowedKibibytes || state.counters["descriptorGrowth"] > 0) {
        state.SkipWithError("memory or descriptors grew");
    }
}

std::vector<RatioReporter::Limit> registerBenchmarks() {
    const auto add = [](const char* name, void (*function)(State&), int drives) {
        // The registered benchmark is returned so that a caller can go on to fix its number of
        // iterations.
        return benchmark::RegisterBenchmark(name, function)->Arg(drives)->Unit(benchmark::kMillisecond);
    };
    add("brokerPeakMemory", brokerPeakMemory, kManyDrives)
        ->Iterations(1);  // first: a child starts as large as its parent

    std::vector<RatioReporter::Limit> limits;
    const auto compareSizes = [&](const char* name, void (*function)(State&), double atMost) {
        add(name, function, kFewDrives);
        add(name, function, kManyDrives);
        // These texts are keys into the reporter's map and must match what it builds from a run's
        // name and argument, such as "load/1024".
        limits.push_back({concat(name, '/', kManyDrives), concat(name, '/', kFewDrives), atMost});
    };
    // The larger host has 16 times the drives, so a limit of 32 allows linear growth with a factor
    // of two to spare; quadratic growth would give about 256.
    compareSizes("load", load, 32);
    compareSizes("enumerateEverything", enumerateEverything, 32);
    compareSizes("workWithNoChange", workWithNoChange, 32);
    compareSizes("workWithDrivePulled", workWithDrivePulled, 32);
    compareSizes("workWithEnclosurePulled", workWithEnclosurePulled, 32);
    // A question about one drive should hardly depend on how many there are, hence 3 where the
    // drives grow 16 times.
    compareSizes("getDrive", getDrive, 3);
    compareSizes("associatorsOfDrive", associatorsOfDrive, 3);

    add("enumerateDrives", enumerateDrives, kManyDrives);
    add("handOverReadyDrives", handOverReadyDrives, kManyDrives);
    // Here the size is the same on both sides: finding and building the drives may at most double
    // the cost of handing them over.
    limits.push_back({concat("enumerateDrives/", kManyDrives), concat("handOverReadyDrives/", kManyDrives), 2});

    // Eight drives to a controller, of which each round changes the first two. The count of rounds
    // is fixed because the allowed heap growth is a total, not a rate.
    add("endurance", endurance, kControllers * 8)->Iterations(10'000);
    return limits;
}

}  // namespace
}  // namespace TVQ::Testing

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        // A wrong command line exits with 2, which keeps it apart from the 1 of a failed benchmark
        // or an exceeded limit.
        return 2;
    }
    // The benchmarks are registered while this argument is evaluated, so they exist before the run
    // below starts.
    TVQ::Testing::RatioReporter reporter(TVQ::Testing::registerBenchmarks());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Meaningful only after the run, because the ratios are not worked out until the reporter's
    // Finalize.
    return reporter.failed() ? 1 : 0;
}
