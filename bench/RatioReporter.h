#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace TVQ::Testing {

/// The usual report, and then the ratios that the project holds itself to.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Limit {
        std::string measured;
        std::string against;
        double atMost;
    };

    explicit RatioReporter(std::vector<Limit> limits) : ConsoleReporter(OO_None), _limits(std::move(limits)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    bool failed() const { return _failed; }

private:
    std::vector<Limit> _limits;
    std::map<std::string, double> _milliseconds;
    bool _failed = false;
};

}  // namespace TVQ::Testing
