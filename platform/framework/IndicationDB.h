#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TVQ {

// CIM's value maps.
enum class PerceivedSeverity : std::uint16_t { Information = 2, Warning = 3, Minor = 4, Major = 5, Critical = 6 };
enum class AlertType : std::uint16_t { Other = 1, Device = 5, Environmental = 6 };
enum class ProbableCause : std::uint16_t { Other = 1 };

/// The part of the host that an alert is about.
enum class EventCategory : std::int32_t { Server = 1, Controller = 2, Volume = 3, Drive = 4, Enclosure = 5 };

/// What is said of one event.
struct IndDBRec {
    const char* providerName;
    std::string eventID;
    PerceivedSeverity alertInitValue;
    const char* description;
    const char* summary;
    EventCategory eventCategory;
    AlertType alertType;
    ProbableCause probableCause;
    const char* probableCauseDescription;
    const char* recommendedActions;
};

/// The alert records of one indication class.
class IndicationDB {
public:
    explicit IndicationDB(std::string_view className);

    /// Nothing when the class has no such event.
    std::optional<IndDBRec> getRecord(int eventId) const;

private:
    std::optional<IndDBRec> (*_find)(int eventId);
};

}  // namespace TVQ
