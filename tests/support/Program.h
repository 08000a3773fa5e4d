#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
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

/// When the process started, in clock ticks after the boot: field 22 of /proc/PID/stat. Read here, not by the code
/// under test, so that expected values do not come from it.
std::uint64_t startOf(pid_t pid);
/// The id of this boot, as /proc tells it.
std::string thisBoot();
/// The pid of a process of the test's that has ended.
pid_t endedPid();

/// Runs `tvq-broker --root ROOT ARGUMENTS...` to its end. One that still runs after ten seconds waits on something, as
/// on a FIFO: it is killed, and that throws.
ProgramRun runBroker(const HostRoot& root, const std::vector<std::string>& arguments, const std::string& input = {});

/// A `tvq-broker --root ROOT --json ARGUMENTS...` that runs beside the test, which hands it one command at a time: a
/// provider process, of which the test process plays the object manager. `launcher` comes first on the command line,
/// such as `sh -c` and a script to start it under another parent, or `setsid` to start it in a process group of its
/// own.
class BrokerProcess {
public:
    BrokerProcess(const HostRoot& root, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& launcher = {});
    BrokerProcess(const BrokerProcess&) = delete;
    BrokerProcess& operator=(const BrokerProcess&) = delete;
    /// Kills it if it still runs.
    ~BrokerProcess();

    /// That of the launcher, if there is one.
    pid_t pid() const { return _pid; }

    /// Sends one command, and gives the lines that it printed up to its status line, which is the last. A program
    /// that prints nothing for a minute hangs: that throws, as does one that ends first.
    std::vector<Json> run(std::string_view command);
    /// Ends it with SIGKILL, as the kernel's OOM killer would, and waits for its end. It stays a zombie, as a child
    /// does until its parent has waited for it, until `reap` or the destructor.
    void kill();
    void reap();
    /// Closes its input, so that it shuts down, and waits for its end. Gives what it printed after the last status
    /// line, and all that it wrote to standard error. Throws, as `run` does, for a program that hangs.
    ProgramRun finish();

private:
    /// False at the end of the output.
    bool readLine(std::string& line);

    const HostRoot& _root;
    std::string _errors;  // the file, under the root
    pid_t _pid = 0;
    int _input = -1;
    int _output = -1;
    std::string _unread;
    bool _reaped = false;
    int _exitStatus = 0;
};

}  // namespace TVQ::Testing
