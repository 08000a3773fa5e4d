#include "tests/support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace TVQ::Testing {
namespace {

constexpr const char* kInput = "/run/broker.in";
constexpr const char* kOutput = "/run/broker.out";
constexpr const char* kErrors = "/run/broker.err";
constexpr int kKilledBySignal = 128;  // plus the signal's number, as a shell tells it

pid_t start(const HostRoot& root, std::vector<std::string> words) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    constexpr int kWriting = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, root.path(kInput).c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, root.path(kOutput).c_str(), kWriting, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, root.path(kErrors).c_str(), kWriting, S_IRUSR | S_IWUSR);
    pid_t process = 0;
    const int error = posix_spawn(&process, argv.front(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), words.front());
    }
    return process;
}

}  // namespace

ProgramRun runBroker(const HostRoot& root, const std::vector<std::string>& arguments, const std::string& input) {
    std::vector<std::string> words{TVQ_BROKER_PROGRAM, "--root", root.directory()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    root.write(kInput, input);
    int status = 0;
    waitpid(start(root, std::move(words)), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status), root.read(kOutput),
            root.read(kErrors)};
}

}  // namespace TVQ::Testing
