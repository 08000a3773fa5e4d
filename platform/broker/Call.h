#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

#include "platform/cmpi/cmpi.h"

namespace TVQ {

class Call;

/// Something the broker made for a provider. It is deleted when it is released, or else when its call ends; a clone
/// belongs to no call.
class CallObject {
public:
    explicit CallObject(Call* call);
    CallObject(const CallObject&) = delete;
    CallObject& operator=(const CallObject&) = delete;
    virtual ~CallObject();

private:
    Call* _call;
    CallObject* _older = nullptr;
    CallObject* _newer = nullptr;
};

/// One call into a provider, on this thread. An up-call to another provider nests a second one in it.
class Call {
public:
    /// `peakObjectCount` is raised to the most objects that this call holds at once.
    Call(std::string_view provider, std::atomic<std::size_t>& peakObjectCount);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call();

    /// The innermost call of this thread, or null.
    static Call* current();

    std::string_view provider() const { return _provider; }
    const CMPIContext* context() const { return _context; }

private:
    friend class CallObject;

    std::string_view _provider;
    std::atomic<std::size_t>& _peakOfAllCalls;
    Call* _outer;
    CallObject* _newest = nullptr;
    std::size_t _objectCount = 0;
    std::size_t _peak = 0;
    const CMPIContext* _context = nullptr;
};

}  // namespace TVQ
