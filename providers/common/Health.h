#pragma once

#include <optional>
#include <string_view>

#include "platform/cmpicpp/CmpiInstance.h"
#include "platform/framework/OperationalStatus.h"
#include "platform/util/Table.h"

namespace TVQ {

/// What an element says of its condition in `HealthState`, `OperationalStatus` and `StatusDescriptions`.
struct Health {
    /// The device's own status code and its text: a second element in the two arrays.
    struct Detail {
        std::uint16_t code;
        std::string_view text;
    };

    HealthState state;
    operationalStatus status;
    std::string_view text;
    std::optional<Detail> detail{};

    static constexpr Health ok(std::string_view text) { return {HealthState::Ok, operationalStatus::Ok, text}; }
    static constexpr Health degraded(std::string_view text) {
        return {HealthState::Degraded, operationalStatus::Degraded, text};
    }
    static constexpr Health failed(std::string_view text) {
        return {HealthState::MajorFailure, operationalStatus::Error, text};
    }
    static constexpr Health critical(std::string_view text) {
        return {HealthState::CriticalFailure, operationalStatus::Error, text};
    }
    static constexpr Health unknown(std::string_view text) {
        return {HealthState::Unknown, operationalStatus::Unknown, text};
    }

    /// The same with a detail; the code is cut to 16 bits.
    template <class Code>
    constexpr Health with(Code code, std::string_view detailText) const {
        return {state, status, text, Detail{static_cast<std::uint16_t>(code), detailText}};
    }
};

template <class Code>
using StatusRow = Row<Code, Health>;

/// The row of `code`. A code without a row, or one that could not be read, is unknown.
template <class Sought, class Code, std::size_t Size>
constexpr Health healthOf(const Sought& code, const StatusRow<Code> (&rows)[Size], std::string_view unknownText) {
    return lookUp(rows, code).value_or(Health::unknown(unknownText));
}

void addHealthState(CmpiCpp::CmpiInstance& instance, const Health& health);
void addOperationalStatus(CmpiCpp::CmpiInstance& instance, const Health& health);
void addStatusDescriptions(CmpiCpp::CmpiInstance& instance, const Health& health);

/// `HealthState`, `OperationalStatus`, `StatusDescriptions`.
void addHealth(CmpiCpp::CmpiInstance& instance, const Health& health);

/// `OperationalStatus`, `StatusDescriptions`, `HealthState`.
void addHealthStateLast(CmpiCpp::CmpiInstance& instance, const Health& health);

}  // namespace TVQ
