// For a test that plants a FIFO where a file should be: code that waits on it fails the test within seconds, rather
// than at CTest's timeout.
#pragma once

#include <filesystem>
#include <functional>

namespace TVQ::Testing {

/// Runs `body`, in which a reader may meet the FIFO `fifo`. One that still runs after ten seconds waits on it: a writer
/// that comes and goes lets it go on, and that throws, naming the FIFO.
void runWithoutWaitingOn(const std::filesystem::path& fifo, const std::function<void()>& body);

}  // namespace TVQ::Testing
