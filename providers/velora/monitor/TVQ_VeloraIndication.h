// The two senders of a controller's alerts.
#pragma once

#include "providers/common/AlertSender.h"

namespace TVQ {

/// What an alert says of a controller; the heartbeat says nothing.
struct ControllerDetails {
    int controllerIndex = 0;
    int slotNumber = 0;
    std::uint16_t cacheState = 0;
    std::string firmwareVersion;
    std::string hwLogicalLocation;
    std::string manufacturer;
    std::string serialNumber;
    std::string model;
    std::string failureDescription;
    std::uint32_t cacheSizeBytes = 0;
    std::string cacheSerialNumber;
    std::string alertingElementPath;
};

struct BoardAlert {
    VeloraCntlrEvent id;
    ControllerDetails controller;
};

/// The controller board as a whole.
class TVQ_VeloraCntlrIndication : public AlertSender<BoardAlert> {
public:
    explicit TVQ_VeloraCntlrIndication(const Logger& parentLogger);

private:
    void describeElement(QXAlertIndication& alert, const BoardAlert& event) const override;
    void addProperties(CmpiCpp::CmpiInstance& instance, const BoardAlert& event) const override;
    std::optional<Trap> trapOf(const BoardAlert& event) const override;
};

struct AcceleratorAlert {
    VeloraControllerEvent id;
    ControllerDetails controller;
};

/// The accelerator (the cache and its battery), encryption, and the heartbeat.
class TVQ_VeloraIndication : public AlertSender<AcceleratorAlert> {
public:
    explicit TVQ_VeloraIndication(const Logger& parentLogger);

private:
    bool isNumbered(const AcceleratorAlert& event) const override;
    void describeElement(QXAlertIndication& alert, const AcceleratorAlert& event) const override;
    void addProperties(CmpiCpp::CmpiInstance& instance, const AcceleratorAlert& event) const override;
    std::optional<Trap> trapOf(const AcceleratorAlert& event) const override;
};

/// Tells the subscribers that the storage provider is alive.
void sendHeartbeat(const Logger& logger, CmpiCpp::CmpiContext context);

}  // namespace TVQ
