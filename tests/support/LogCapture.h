#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace TVQ::Testing {

/// Collects standard error, where the libraries log, for as long as this lives. Which levels are logged is the host
/// description's `Settings.LogLevel`.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// The lines since the last take.
    std::vector<std::string> take();

private:
    int _file;
    int _standardError;
    off_t _taken = 0;
};

}  // namespace TVQ::Testing
