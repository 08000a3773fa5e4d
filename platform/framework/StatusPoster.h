#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "platform/cmpicpp/CmpiMBService.h"
#include "platform/logger/Logger.h"

namespace TVQ {

/// Posts a provider's status to the base server on a thread of its own, so that a base server that does not answer,
/// as one whose process hangs or died during the post, holds up no round of the provider.
///
/// A round waits `kAnswerWithin` for the answer, so that the base server shows the status as the round ends. A post
/// that gets no answer by then is left waiting, with a line; until it returns, which logs another, the rounds post
/// nothing, so that at most one post waits at a time. Where the broker cannot attach a thread, the round posts itself.
class StatusPoster {
public:
    static constexpr std::chrono::seconds kAnswerWithin{5};

    StatusPoster(CmpiCpp::CmpiBroker broker, Logger logger);
    StatusPoster(const StatusPoster&) = delete;
    StatusPoster& operator=(const StatusPoster&) = delete;
    /// Waits `kAnswerWithin` for a post in flight. One that still gets no answer is left to the end of the process,
    /// with the library kept loaded until then.
    ~StatusPoster();

    /// Posts the class name and consolidated status of `instance` (its `GroupOperationalStatus`); called in a call of
    /// the object manager's, with its context.
    void post(CmpiCpp::CmpiContext context, const CmpiCpp::CmpiInstance& instance);

private:
    struct State;

    bool startThread();
    static void postInTurn(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
    std::thread _thread;
};

}  // namespace TVQ
