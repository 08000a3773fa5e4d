/*
 * Ties the objects made for a provider to the call they were made in. Calls form a stack per
 * thread through `_outer`, and each keeps its objects in a doubly linked list, so that one can
 * leave early and the rest go when the call ends.
 */
#include "platform/broker/Call.h"

#include <algorithm>
#include <utility>

#include "platform/broker/Objects.h"

namespace TVQ {
namespace {

thread_local Call* innermostCall = nullptr;

}  // namespace

CallObject::CallObject(Call* call) : _call(call) {
    if (_call == nullptr) {
        return;
    }
    _older = std::exchange(_call->_newest, this);
    if (_older != nullptr) {
        _older->_newer = this;
    }
    _call->_peak = std::max(_call->_peak, ++_call->_objectCount);
}

CallObject::~CallObject() {
    if (_call == nullptr) {
        return;
    }
    (_newer != nullptr ? _newer->_older : _call->_newest) = _older;
    if (_older != nullptr) {
        _older->_newer = _newer;
    }
    --_call->_objectCount;
}

Call::Call(std::string_view provider, std::atomic<std::size_t>& peakObjectCount)
    : _provider(provider), _peakOfAllCalls(peakObjectCount), _outer(innermostCall) {
    // The call is passed explicitly, as it is not the current one yet. The context is thus its
    // first object.
    _context = Objects::make<CMPIContext>({}, this);
    innermostCall = this;
}

Call::~Call() {
    innermostCall = _outer;
    while (_newest != nullptr) {
        // Each object unlinks itself, so this is always the next one.
        delete _newest;  // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }
    // A failed exchange reloads `known`, so the loop also ends when another thread has stored a
    // higher peak.
    for (auto known = _peakOfAllCalls.load(); known < _peak && !_peakOfAllCalls.compare_exchange_weak(known, _peak);) {
    }
}

Call* Call::current() {
    return innermostCall;
}

}  // namespace TVQ
