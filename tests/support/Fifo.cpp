#include "tests/support/Fifo.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>

#include "platform/util/Text.h"

namespace TVQ::Testing {
namespace {

constexpr int kMostSeconds = 10;  // of a body that takes a fraction of one

}  // namespace

void runWithoutWaitingOn(const std::filesystem::path& fifo, const std::function<void()>& body) {
    using namespace std::chrono_literals;
    auto ran = std::async(std::launch::async, body);
    if (ran.wait_for(std::chrono::seconds(kMostSeconds)) == std::future_status::ready) {
        ran.get();
        return;
    }
    // A reader that waits in open(2) for a writer goes on once one has come, and reads the end of the file once it has
    // gone; the body may open the FIFO again.
    do {
        if (const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
            close(writer);
        }
    } while (ran.wait_for(10ms) != std::future_status::ready);
    auto error = concat(fifo.string(), ": waited on for more than ", kMostSeconds, " s");
    try {
        ran.get();
    } catch (const std::exception& thrown) {
        error.append(", and then: ").append(thrown.what());
    }
    throw std::runtime_error(error);
}

}  // namespace TVQ::Testing
