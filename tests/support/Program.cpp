/*
 * Runs the broker program as a child process, in one of two ways. `runBroker` joins its streams to
 * files under the root, waits with a time limit and reads the files afterwards. `BrokerProcess`
 * keeps a socket to its input and a pipe from its output, so that `run` can exchange one command
 * at a time until `finish`, `kill` or the destructor ends it. Both start it through `spawn`.
 */
#include "tests/support/Program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/util/Text.h"

namespace TVQ::Testing {
namespace {

constexpr const char* kInput = "/run/broker.in";
constexpr const char* kOutput = "/run/broker.out";
constexpr const char* kErrors = "/run/broker.err";
constexpr int kKilledBySignal = 128;  // plus the signal's number, as a shell tells it
constexpr int kSilenceSeconds = 60;   // of a program that prints nothing: it hangs
constexpr int kRunSeconds = 10;       // of a run that takes a fraction of one: longer, it waits on something

constexpr int kWriting = O_WRONLY | O_CREAT | O_TRUNC;

/// Starts `words` with the streams that `streams` sets up, and destroys `streams`.
pid_t spawn(std::vector<std::string> words, posix_spawn_file_actions_t& streams) {
    // The pointers lead into `words`, which must stay unchanged until posix_spawn returns.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t process = 0;
    // Gives the error as its result, not in errno, and does not search PATH, so the first word
    // must be a path.
    const int error = posix_spawn(&process, argv.front(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), words.front());
    }
    return process;
}

// Files instead of pipes let the program write while nobody reads. The input file must exist by
// now, as it is opened without O_CREAT.
pid_t start(const HostRoot& root, std::vector<std::string> words) {
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, root.path(kInput).c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, root.path(kOutput).c_str(), kWriting, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, root.path(kErrors).c_str(), kWriting, S_IRUSR | S_IWUSR);
    return spawn(std::move(words), streams);
}

int exitStatusOf(int status) {
    // A program that SIGKILL (9) ended gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
}

/// The status that waitpid(2) gives once the process has ended, or nothing where it still runs after `most`.
std::optional<int> waitFor(pid_t process, std::chrono::steady_clock::duration most) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + most;
    // Pauses of 1, 2, 4, 8, 16 and 32 ms, then 50 ms each, so a short run is noticed soon and a
    // long one costs little.
    for (auto pause = 1ms;; pause = std::min(pause * 2, 50ms)) {
        int status = 0;
        const pid_t ended = waitpid(process, &status, WNOHANG);
        // This also reaps the process: its pid may be reused, so it must not be waited for again.
        if (ended == process) {
            return status;
        }
        if (ended < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "waitpid");
        }
        if (std::chrono::steady_clock::now() >= end) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace

/// When the process started, in clock ticks after the boot: field 22 of /proc/PID/stat, the 20th after the command's
/// name, which may hold blanks.
std::uint64_t startOf(pid_t pid) {
    std::ifstream file(concat("/proc/", pid, "/stat"));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // Searching from the end copes with a `)` in the name. What follows begins with field 3, so
    // field 22 is `fields[19]`. For a missing file `stat` is empty, npos + 1 wraps to 0, and the
    // result is 0.
    std::istringstream afterName(stat.substr(stat.rfind(')') + 1));
    const std::vector<std::string> fields{std::istream_iterator<std::string>(afterName), {}};
    return fields.size() < 20 ? 0 : std::stoull(fields[19]);
}

pid_t endedPid() {
    char program[] = "/bin/true";
    char* const words[] = {program, nullptr};
    pid_t process = 0;
    int status = 0;
    // Waiting reaps the child, so not even a zombie holds the pid that is returned.
    if (posix_spawn(&process, program, nullptr, nullptr, words, environ) != 0 || waitpid(process, &status, 0) < 0) {
        throw std::runtime_error("cannot run /bin/true");
    }
    return process;
}

/// The id of this boot, as /proc tells it.
std::string thisBoot() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(file, boot);
    return boot;
}

ProgramRun runBroker(const HostRoot& root, const std::vector<std::string>& arguments, const std::string& input) {
    std::vector<std::string> words{TVQ_BROKER_PROGRAM, "--root", root.directory()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    root.write(kInput, input);
    const auto command = join(words, " ", std::identity());
    const pid_t process = start(root, std::move(words));
    if (const auto status = waitFor(process, std::chrono::seconds(kRunSeconds))) {
        return {exitStatusOf(*status), root.read(kOutput), root.read(kErrors)};
    }
    ::kill(process, SIGKILL);
    // Reaps the killed process, which then writes no more to the errors file that is read next.
    waitpid(process, nullptr, 0);
    throw std::runtime_error(
        concat(command, ": still running after ", kRunSeconds, " s, so it was killed: ", root.read(kErrors)));
}

BrokerProcess::BrokerProcess(const HostRoot& root, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& launcher)
    : _root(root) {
    // Numbers the errors files, so that processes under one root do not share one; the first is
    // /run/broker-1.err.
    static std::atomic<int> started = 0;
    _errors = concat("/run/broker-", ++started, ".err");
    root.write(_errors, "");

    std::vector<std::string> words = launcher;
    words.insert(words.end(), {TVQ_BROKER_PROGRAM, "--root", root.directory(), "--json"});
    words.insert(words.end(), arguments.begin(), arguments.end());

    // A socket for the input, so that a command sent to a program that has died fails rather than raising SIGPIPE.
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    // With close-on-exec the child keeps just its copies on descriptors 0 and 1, which dup2 makes
    // without that flag. Holding `input[0]` itself would keep its input open after the test closes
    // its end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "tvq-broker's streams");
    }
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, input[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, root.path(_errors).c_str(), kWriting, S_IRUSR | S_IWUSR);
    _input = input[0];
    _output = output[0];
    try {
        _pid = spawn(std::move(words), streams);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the ends are closed here.
        for (const int end : {input[0], input[1], output[0], output[1]}) {
            close(end);
        }
        throw;
    }
    // While the test held the output's write end, `readLine` would see no end of output after the
    // program ended.
    close(input[1]);
    close(output[1]);
}

BrokerProcess::~BrokerProcess() {
    // Once reaped, the pid may belong to another process, so it must not be signalled.
    if (_pid != 0 && !_reaped) {
        ::kill(_pid, SIGKILL);
        reap();
    }
    for (const int end : {_input, _output}) {
        if (end >= 0) {
            close(end);
        }
    }
}

std::vector<Json> BrokerProcess::run(std::string_view command) {
    const auto line = concat(command, '\n');
    if (send(_input, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) {
        throw std::runtime_error(concat("tvq-broker took no command ", command, ": ", _root.read(_errors)));
    }
    std::vector<Json> printed;
    for (std::string text; readLine(text);) {
        printed.push_back(Json::parse(text));
        // The first object with a `status` key ends the answer; text read beyond it waits in
        // `_unread` for the next call.
        if (printed.back().contains("status")) {
            return printed;
        }
    }
    throw std::runtime_error(concat("tvq-broker ended during ", command, ": ", _root.read(_errors)));
}

void BrokerProcess::kill() {
    ::kill(_pid, SIGKILL);
    siginfo_t ended{};
    // WNOWAIT waits for the end but leaves the status to be collected, so a later `reap` can still
    // get it.
    waitid(P_PID, static_cast<id_t>(_pid), &ended, WEXITED | WNOWAIT);
}

void BrokerProcess::reap() {
    int status = 0;
    waitpid(_pid, &status, 0);
    _exitStatus = exitStatusOf(status);
    _reaped = true;
}

ProgramRun BrokerProcess::finish() {
    shutdown(_input, SHUT_WR);
    std::string rest;
    // The output is read to its end before the wait, as a program blocked on a full pipe would not
    // exit.
    for (std::string line; readLine(line);) {
        rest.append(line).append(1, '\n');
    }
    reap();
    return {_exitStatus, rest, _root.read(_errors)};
}

bool BrokerProcess::readLine(std::string& line) {
    auto end = _unread.find('\n');
    while (end == std::string::npos) {
        pollfd output{_output, POLLIN, 0};
        // The limit is on one silence, not on the whole answer: it starts anew after each piece of
        // output.
        const int ready = poll(&output, 1, kSilenceSeconds * 1000);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            throw std::runtime_error(
                concat("tvq-broker printed nothing for ", kSilenceSeconds, " s: ", _root.read(_errors)));
        }
        char block[4096];
        const auto got = read(_output, block, sizeof block);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // 0 is the end of the output. A piece without its newline stays in `_unread` and is not
        // given as a line.
        if (got <= 0) {
            return false;
        }
        _unread.append(block, static_cast<std::size_t>(got));
        end = _unread.find('\n');
    }
    line = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return true;
}

}  // namespace TVQ::Testing
