#pragma once

#include "providers/baseserver/BootReport.h"
#include "providers/common/AlertSender.h"

namespace TVQ {

struct ServerAlert {
    BaseServerEvent id;
    const BootReport& boot;
};

/// Whether a client may ask for the event.
constexpr bool isTestEvent(BaseServerEvent event) {
    return event >= BaseServerEvent::TestInformation && event <= BaseServerEvent::TestCritical;
}

class TVQ_BaseServerIndication final : public AlertSender<ServerAlert> {
public:
    explicit TVQ_BaseServerIndication(const Logger& logger);

private:
    bool isNumbered(const ServerAlert& event) const override;
    void describeElement(QXAlertIndication& alert, const ServerAlert& event) const override;
    void addProperties(CmpiCpp::CmpiInstance& instance, const ServerAlert& event) const override;
    std::optional<Trap> trapOf(const ServerAlert& event) const override;
    void beforeSending(const QXAlertIndication& alert, const ServerAlert& event,
                       const std::optional<Trap>& trap) const override;
};

}  // namespace TVQ
