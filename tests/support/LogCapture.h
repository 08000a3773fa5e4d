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

    /// The lines since the last take, each without the time and process that begin it, so that tests compare the
    /// level, the source and the text. A line that does not begin so is left whole.
    std::vector<std::string> take();

    /// The lines since the last take as they were written.
    std::vector<std::string> takeAsWritten();

private:
    int _file;
    int _standardError;
    off_t _taken = 0;
};

}  // namespace TVQ::Testing
