#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "platform/hardware/VeloraChanges.h"
#include "platform/logger/Logger.h"
#include "platform/util/Text.h"

namespace TVQ {

/// Two readings of one device, gone through item by item.
template <class Record>
struct Comparison {
    const Logger& logger;
    std::string subject;  // what its log lines begin with
    const Record& last;
    const Record& current;
    ChangeMask mask;

    /// If `bit` is set, logs both values of its item and gives true. With `toStr`, a code comes with its text.
    template <class Value, class... ToStr>
    bool note(ChangeMask bit, const char* item, Getter<Value> Record::*getter, ToStr... toStr) const {
        if (!maskHasBit(mask, bit)) {
            return false;
        }
        logger.info("%s %s Change Old: %s, New: %s", subject.c_str(), item, textOf((last.*getter)(), toStr...).c_str(),
                    textOf((current.*getter)(), toStr...).c_str());
        return true;
    }

private:
    static std::string textOf(const VeloraPhysicalPaths& paths) { return pathsToUserStr(paths, kNoBay); }

    template <class Value>
    static std::string textOf(const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            return concat(static_cast<int>(value));
        } else {
            return concat(value);
        }
    }

    template <class Code>
    static std::string textOf(Code code, const char* (*toStr)(Code)) {
        return concat(toStr(code), " (", textOf(code), ')');
    }

    // A value that could not be read shows as empty or 0.
    template <class Value>
    static std::string textOf(const std::optional<Value>& value) {
        return textOf(value.value_or(Value{}));
    }

    template <class Code>
    static std::string textOf(const std::optional<Code>& code, const char* (*toStr)(Code)) {
        return code ? textOf(*code, toStr) : "Unknown (0)";
    }
};

}  // namespace TVQ
