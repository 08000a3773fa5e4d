#pragma once

#include <optional>
#include <vector>

#include "platform/framework/AlertEvents.h"
#include "platform/framework/QXAlertIndication.h"
#include "providers/common/Constants.h"
#include "providers/common/Trap.h"

namespace TVQ {

/// What sets one indication class apart, whatever the event.
struct IndicationClass {
    const char* name;
    const char* databaseTitle;  // as in "Creating ... DB"
    const char* sendTitle;      // as in "Send ... indication"
    std::size_t oidCount;       // the size of `IndicationOIDs`
    bool listsBindingOids = true;
};

/// One element of each of `VariableNames`, `VariableTypes` and `VariableValues`.
struct AlertVariable {
    enum class Type : std::uint16_t { String = 1, Uint8 = 3, Uint16 = 4, Uint32 = 5 };

    const char* name;
    Type type;
    std::string value;
};

/// Without variables, the three arrays are left out.
void addVariables(CmpiCpp::CmpiInstance& instance, const std::vector<AlertVariable>& variables);

/// `path` is the text of an object path.
void setAlertingElement(QXAlertIndication& alert, const std::string& path);

/// The steps of a send that are the same for every event.
class AlertSenderBase {
public:
    AlertSenderBase(const AlertSenderBase&) = delete;
    AlertSenderBase& operator=(const AlertSenderBase&) = delete;

protected:
    AlertSenderBase(const Logger& logger, const IndicationClass& indicationClass);
    virtual ~AlertSenderBase();

    const Logger& logger() const { return _logger; }

private:
    template <class Event>
    friend class AlertSender;

    /// The alert with what the event's record says; nothing when it has no record.
    std::optional<QXAlertIndication> makeAlert(int eventId, bool numbered) const;
    void addTrapProperties(CmpiCpp::CmpiInstance& instance, const std::optional<Trap>& trap) const;
    void passThrough(const Trap& trap) const;
    void deliver(const CmpiCpp::CmpiInstance& instance, CmpiCpp::CmpiContext context) const;

    IndicationClass _class;
    Logger _logger;
    IndicationDB _indicationDB;
};

/// Turns an event into an indication and, where it has one, a trap. `Event` holds the event's `id` and whatever the
/// hooks need of the element; they run in the order in which they are declared.
template <class Event>
class AlertSender : public AlertSenderBase {
public:
    /// A trap that is refused, or whose hand-over throws, and a delivery that fails are only logged.
    void sendIndication(const Event& event, CmpiCpp::CmpiContext context) const {
        auto alert = makeAlert(static_cast<int>(event.id), isNumbered(event));
        if (!alert) {
            return;
        }
        describeElement(*alert, event);
        auto instance = alert->getInstance();
        addProperties(instance, event);
        if (isWithheld(event)) {
            return;
        }
        const auto trap = trapOf(event);
        addTrapProperties(instance, trap);
        beforeSending(*alert, event, trap);
        if (trap) {
            passThrough(*trap);
            afterTrap();
        }
        deliver(instance, context);
    }

protected:
    using AlertSenderBase::AlertSenderBase;

private:
    /// Whether the summary ends in the alert's id.
    virtual bool isNumbered(const Event&) const { return false; }
    /// Sets the alerting element and the hardware values.
    virtual void describeElement(QXAlertIndication& alert, const Event& event) const = 0;
    /// Adds the variables and whatever else the alert class has no setter for.
    virtual void addProperties(CmpiCpp::CmpiInstance& instance, const Event& event) const = 0;
    /// Whether the send ends here, with neither trap nor indication.
    virtual bool isWithheld(const Event&) const { return false; }
    virtual std::optional<Trap> trapOf(const Event& event) const = 0;
    virtual void beforeSending(const QXAlertIndication&, const Event&, const std::optional<Trap>&) const {}
    virtual void afterTrap() const {}
};

}  // namespace TVQ
