/*
 * Hands a status from the round's thread to a second thread and limits how long the round waits
 * for it. The round puts the work into a shared state and waits; the second thread takes it out,
 * posts it without the lock and clears inFlight, which ends the wait. The thread starts at the
 * first post and shares ownership of the state, so it can outlast the poster.
 */
#include "platform/framework/StatusPoster.h"

#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/framework/TVQUtil.h"

namespace TVQ {
namespace {

struct Post {
    CmpiCpp::CmpiContext context;  // prepared for the poster's thread
    CmpiCpp::CmpiInstance instance;
};

std::string classOf(const CmpiCpp::CmpiInstance& instance) {
    return instance.getClassName().str();
}

/// Keeps this library mapped to the end of the process, for a thread that may still return into it.
void keepLibraryLoaded() {
    Dl_info library{};
    if (dladdr(reinterpret_cast<const void*>(&keepLibraryLoaded), &library) != 0 && library.dli_fname != nullptr) {
        // RTLD_NOLOAD loads nothing new but finds the library already mapped, and RTLD_NODELETE
        // then marks it to stay after its last dlclose. The handle is not needed for that, so it
        // is dropped.
        dlopen(library.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// Nothing may leave the thread: an exception there would end the object manager's process.
void postOnThisThread(const CmpiCpp::CmpiMBService& broker, const Logger& logger, const Post& post) noexcept {
    try {
        broker.attachThread(post.context);
    } catch (const std::exception& error) {
        logger.warn("could not post the status of %s: %s", classOf(post.instance).c_str(), error.what());
        return;
    }
    // A separate try, so that a post that throws still reaches the detach below; a failed attach
    // has already returned, with nothing to detach.
    try {
        TVQUtil::postStatus(logger, post.context, post.instance);
    } catch (const std::exception& error) {
        logger.warn("could not post the status of %s: %s", classOf(post.instance).c_str(), error.what());
    }
    try {
        broker.detachThread(post.context);
    } catch (const std::exception& error) {
        logger.warn("could not detach the thread that posts the status: %s", error.what());
    }
}

}  // namespace

struct StatusPoster::State {
    State(CmpiCpp::CmpiBroker cmpi, Logger providerLogger) : broker(cmpi), logger(std::move(providerLogger)) {}

    const CmpiCpp::CmpiMBService broker;
    const Logger logger;
    // Guards the members below; broker and logger are const and are used without it.
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Post> next;  // handed over, not yet taken
    bool inFlight = false;     // from the hand-over until the answer
    std::chrono::steady_clock::time_point handedOverAt;
    bool leftWaiting = false;  // by its round, which logged it
    bool stopping = false;
};

StatusPoster::StatusPoster(CmpiCpp::CmpiBroker broker, Logger logger)
    : _state(std::make_shared<State>(broker, std::move(logger))) {}

StatusPoster::~StatusPoster() {
    std::unique_lock lock(_state->mutex);
    _state->stopping = true;
    _state->changed.notify_all();
    const bool answered = _state->changed.wait_for(lock, kAnswerWithin, [this] { return !_state->inFlight; });
    // The thread needs the mutex to see stopping and leave its loop, so a join with it held would
    // never end.
    lock.unlock();
    if (!_thread.joinable()) {
        return;
    }
    if (answered) {
        _thread.join();
    } else {
        keepLibraryLoaded();
        _thread.detach();  // it holds the state, and ends when its post returns
    }
}

void StatusPoster::post(CmpiCpp::CmpiContext context, const CmpiCpp::CmpiInstance& instance) {
    std::unique_lock lock(_state->mutex);
    if (_state->inFlight) {
        return;  // the line that left it waiting told of this
    }
    // A new thread blocks on the mutex until the wait below releases it. Without a thread or a
    // context, the round posts on its own thread, where kAnswerWithin does not apply.
    const auto threadContext = startThread() ? _state->broker.prepareAttachThread(context) : nullptr;
    if (threadContext == nullptr) {
        lock.unlock();
        TVQUtil::postStatus(_state->logger, context, instance);
        return;
    }
    _state->next = Post{threadContext, instance};
    // Set before the wait, whose test would otherwise hold at once and end the round before the
    // thread had taken the post.
    _state->inFlight = true;
    _state->handedOverAt = std::chrono::steady_clock::now();
    _state->changed.notify_all();
    // An answer after 3 s ends the wait without a line. With one after 42 s, this round gives up
    // at 5 s, the rounds in between return at the inFlight test, and the thread logs 42 s.
    if (!_state->changed.wait_for(lock, kAnswerWithin, [this] { return !_state->inFlight; })) {
        _state->leftWaiting = true;
        _state->logger.warn(
            "the base server has not answered the post of the status of %s in %lld s, so no status "
            "is posted until it answers; the rounds go on",
            classOf(instance).c_str(), static_cast<long long>(kAnswerWithin.count()));
    }
}

bool StatusPoster::startThread() {
    if (!_thread.joinable()) {
        try {
            _thread = std::thread(postInTurn, _state);
        } catch (const std::system_error& error) {
            _state->logger.warn("could not start the thread that posts the status: %s", error.what());
            return false;
        }
    }
    return true;
}

void StatusPoster::postInTurn(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    while (true) {
        state->changed.wait(lock, [&] { return state->next.has_value() || state->stopping; });
        // Reached with nothing handed over only when stopping, so a post still in next is made
        // before the thread ends.
        if (!state->next) {
            return;
        }
        const auto post = *std::exchange(state->next, std::nullopt);
        // Released during the post, or neither the round nor the destructor could end its wait
        // after kAnswerWithin: both must take the mutex again first.
        lock.unlock();
        postOnThisThread(state->broker, state->logger, post);
        lock.lock();
        state->inFlight = false;
        if (std::exchange(state->leftWaiting, false)) {
            const auto waited = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                                 state->handedOverAt);
            state->logger.warn("the post of the status of %s returned after %lld s, so the next round posts again",
                               classOf(post.instance).c_str(), static_cast<long long>(waited.count()));
        }
        state->changed.notify_all();
    }
}

}  // namespace TVQ
