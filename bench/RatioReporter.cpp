/*
 * Collects the time per iteration of each benchmark as runs are reported, then divides pairs of
 * them and holds the ratios against their limits. ReportRuns fills the map that Finalize reads,
 * and both can set the failure flag, which nothing clears again.
 */
#include "bench/RatioReporter.h"

#include <cstdio>

namespace TVQ::Testing {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        _failed = _failed || run.error_occurred;
        // Aggregates such as a mean are left out. When a benchmark is repeated, the last
        // repetition holds.
        if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
            // The accumulated time is in seconds for all iterations: 0.5 s over 100 gives 5 ms.
            _milliseconds[run.run_name.function_name + "/" + run.run_name.args] =
                run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
        }
    }
}

void RatioReporter::Finalize() {
    std::printf("\n%-28s %10s   %-28s %10s %7s %7s\n", "measured", "ms", "against", "ms", "ratio", "limit");
    for (const auto& [measured, against, atMost] : _limits) {
        // A pair is skipped, not failed, when a filter or an error left one side without a time.
        if (_milliseconds.contains(measured) && _milliseconds.contains(against)) {
            const double ratio = _milliseconds[measured] / _milliseconds[against];
            _failed = _failed || ratio > atMost;
            std::printf("%-28s %10.4f   %-28s %10.4f %7.1f %7.0f%s\n", measured.c_str(), _milliseconds[measured],
                        against.c_str(), _milliseconds[against], ratio, atMost, ratio > atMost ? "  EXCEEDED" : "");
        }
    }
}

}  // namespace TVQ::Testing
