#pragma once

#include <string>
#include <vector>

#include "tests/support/HostRoot.h"

namespace TVQ::Testing {

struct ProgramRun {
    int exitStatus = 0;
    std::string output;
    std::string errors;

    /// The output of a run with `--json`, line by line.
    std::vector<Json> json() const { return parseJsonLines(output); }
};

/// Runs `tvq-broker --root ROOT ARGUMENTS...` to its end.
ProgramRun runBroker(const HostRoot& root, const std::vector<std::string>& arguments, const std::string& input = {});

}  // namespace TVQ::Testing
