#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TVQ {

/// What a call throws that is not a standard exception, as a library's own status type may be.
struct UnknownHardwareFault {
    std::string call;
};

/// The calls into the hardware that the host description makes go wrong, by name.
struct Faults {
    enum class Kind { Fail, Throw, ThrowUnknown };

    std::map<std::string, Kind, std::less<>> calls;

    /// Throws when `call` is to throw.
    void mayThrow(std::string_view call) const {
        const auto found = calls.find(call);
        if (found == calls.end()) {
            return;
        }
        if (found->second == Kind::Throw) {
            throw std::runtime_error(found->first + " met a hardware fault");
        }
        if (found->second == Kind::ThrowUnknown) {
            throw UnknownHardwareFault{found->first};
        }
    }

    /// Whether `call` is to report failure. Throws when it is to throw.
    bool fails(std::string_view call) const {
        mayThrow(call);
        return calls.contains(call);
    }
};

}  // namespace TVQ
