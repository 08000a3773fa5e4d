/*
 * Collects delivered indications until `take` fetches them, with a mutex around the list so that
 * threads may deliver and fetch at once.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/cmpicpp/CmpiInstance.h"

namespace TVQ {

/// The one subscriber to all indications.
class Deliveries {
public:
    std::atomic<bool> subscribed = false;
    std::atomic<bool> failing = false;

    void deliver(CmpiCpp::CmpiInstance indication) {
        // The flags are read before the lock is taken. If both conditions hold, the message tells
        // of the failing delivery.
        if (!subscribed || failing) {
            throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_FAILED, failing ? "the delivery failed" : "nobody subscribes");
        }
        const std::lock_guard lock(_mutex);
        _delivered.push_back(std::move(indication));
    }

    std::vector<CmpiCpp::CmpiInstance> take() {
        const std::lock_guard lock(_mutex);
        // The list is emptied under the same lock, so no indication is returned twice.
        return std::exchange(_delivered, {});
    }

private:
    std::mutex _mutex;
    std::vector<CmpiCpp::CmpiInstance> _delivered;
};

}  // namespace TVQ
