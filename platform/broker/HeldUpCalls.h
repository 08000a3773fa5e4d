#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/cmpicpp/CmpiName.h"

namespace TVQ {

/// Methods whose up-calls get no answer until they are released, as from a provider whose process hangs.
class HeldUpCalls {
public:
    void hold(const CmpiCpp::CmpiName& method) {
        const std::lock_guard lock(_mutex);
        if (!isHeld(method)) {
            _held.push_back(method);
        }
    }

    void release(const CmpiCpp::CmpiName& method) {
        const std::lock_guard lock(_mutex);
        std::erase(_held, method);
        _released.notify_all();
    }

    /// Returns once `method` is not held.
    void waitWhileHeld(const CmpiCpp::CmpiName& method) {
        std::unique_lock lock(_mutex);
        _released.wait(lock, [&] { return !isHeld(method); });
    }

private:
    bool isHeld(const CmpiCpp::CmpiName& method) const {
        return std::find(_held.begin(), _held.end(), method) != _held.end();
    }

    std::mutex _mutex;
    std::condition_variable _released;
    std::vector<CmpiCpp::CmpiName> _held;
};

}  // namespace TVQ
