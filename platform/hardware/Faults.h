#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TVQ {

/// The calls into the hardware that the host description makes go wrong, by name.
struct Faults {
    enum class Kind { Fail, Throw };

    std::map<std::string, Kind, std::less<>> calls;

    /// Throws when `call` is to throw.
    void mayThrow(std::string_view call) const {
        if (const auto found = calls.find(call); found != calls.end() && found->second == Kind::Throw) {
            throw std::runtime_error(found->first + " met a hardware fault");
        }
    }

    /// Whether `call` is to report failure. Throws when it is to throw.
    bool fails(std::string_view call) const {
        mayThrow(call);
        return calls.contains(call);
    }
};

}  // namespace TVQ
