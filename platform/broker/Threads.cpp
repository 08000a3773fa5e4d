/*
 * Follows a context from `prepare` through `attach` to `detach`, and lets threads wait at methods
 * that are held. Prepared contexts and held methods are shared under one mutex, whereas the
 * attached calls belong to each thread alone. A context must be prepared before it is attached,
 * and a thread detaches its contexts in reverse order.
 */
#include "platform/broker/Threads.h"

#include <algorithm>
#include <memory>

#include "platform/broker/Call.h"
#include "platform/broker/Objects.h"

namespace TVQ {
namespace {

using CmpiCpp::CmpiStatus;

/// The calls of this thread's attached contexts, innermost last.
thread_local std::vector<std::unique_ptr<Call>> attachedCalls;

}  // namespace

const CMPIContext* Threads::prepare(std::string_view provider, const CmpiCpp::NamedValues& entries) {
    const std::lock_guard lock(_mutex);
    const auto* context = Objects::make<CMPIContext>(entries, nullptr);
    _prepared.emplace(context, provider);
    return context;
}

void Threads::attach(const CMPIContext* context, std::atomic<std::size_t>& peakObjectCount) {
    std::string_view provider;
    {
        const std::lock_guard lock(_mutex);
        const auto found = _prepared.find(context);
        if (found == _prepared.end()) {
            throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "a thread attaches a context that was not prepared for it");
        }
        // The entry stays until `detach`, which is why a second attach on this thread is caught
        // separately below.
        provider = found->second;
    }
    if (std::ranges::any_of(attachedCalls, [&](const auto& call) { return call->context() == context; })) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "a thread attaches the same context twice");
    }
    attachedCalls.push_back(std::make_unique<Call>(provider, peakObjectCount, context));
}

void Threads::detach(const CMPIContext* context) {
    if (attachedCalls.empty() || attachedCalls.back()->context() != context) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "a thread detaches a context that it has not attached last");
    }
    // The call was built on the context, so it goes before the context is released.
    attachedCalls.pop_back();
    const std::lock_guard lock(_mutex);
    _prepared.erase(context);
    context->ft->release(const_cast<CMPIContext*>(context));
}

void Threads::hold(const CmpiCpp::CmpiName& method) {
    const std::lock_guard lock(_mutex);
    // A method is listed once however often it is held, so one `release` frees it.
    if (!isHeld(method)) {
        _held.push_back(method);
    }
}

void Threads::release(const CmpiCpp::CmpiName& method) {
    const std::lock_guard lock(_mutex);
    std::erase(_held, method);
    _released.notify_all();
}

void Threads::releaseAll() {
    const std::lock_guard lock(_mutex);
    _held.clear();
    _released.notify_all();
}

void Threads::waitWhileHeld(const CmpiCpp::CmpiName& method) {
    std::unique_lock lock(_mutex);
    // Returns at once if the method is not held. The condition is checked again at each wake-up,
    // so releasing another method does not let this thread go.
    _released.wait(lock, [&] { return !isHeld(method); });
}

bool Threads::isHeld(const CmpiCpp::CmpiName& method) const {
    // Takes no lock itself: callers must hold `_mutex`.
    return std::ranges::find(_held, method) != _held.end();
}

}  // namespace TVQ
