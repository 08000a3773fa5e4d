#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include <atomic>

#include "platform/cmpicpp/CmpiData.h"

namespace TVQ {

/// The threads that providers start, and the up-calls that the broker leaves unanswered.
class Threads {
public:
    Threads() = default;
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;
    ~Threads() { releaseAll(); }

    /// A context for a thread of `provider`'s. It belongs to no call, so it outlives the call that prepared it, until
    /// the thread detaches it.
    const CMPIContext* prepare(std::string_view provider, const CmpiCpp::NamedValues& entries);
    /// Makes the calling thread's up-calls those of the provider that prepared `context`, as in a call of its own.
    void attach(const CMPIContext* context, std::atomic<std::size_t>& peakObjectCount);
    /// Ends what `attach` began, and releases the context with what the thread was given meanwhile.
    void detach(const CMPIContext* context);

    /// Up-calls of `method` get no answer until it is released, as from a provider whose process hangs.
    void hold(const CmpiCpp::CmpiName& method);
    void release(const CmpiCpp::CmpiName& method);
    void releaseAll();
    /// Returns once `method` is not held.
    void waitWhileHeld(const CmpiCpp::CmpiName& method);

private:
    bool isHeld(const CmpiCpp::CmpiName& method) const;

    std::mutex _mutex;
    std::condition_variable _released;
    std::map<const CMPIContext*, std::string_view> _prepared;  // to the provider that prepared each
    std::vector<CmpiCpp::CmpiName> _held;
};

}  // namespace TVQ
