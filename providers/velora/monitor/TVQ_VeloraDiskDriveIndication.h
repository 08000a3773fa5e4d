#pragma once

#include "providers/common/AlertSender.h"

namespace TVQ {

struct DiskDriveAlert {
    VeloraDiskDriveEvent id;
    // The drive's status codes or, when its wear changed, its wear codes.
    std::uint16_t previousStatus;
    std::uint16_t currentStatus;
    std::string firmwareVersion;
    std::string hwLogicalLocation;
    std::string hwPhysicalLocation;
    std::string controllerLocation;
    std::string serialNumber;
    std::string model;
    int controllerIndex;
    int driveIndex;
    std::uint16_t interfaceType;
    std::uint16_t lastFailureReason;
    int enclosureBoxNumber;
    std::string lastFailureText;
    std::string failureDescription;
    std::string alertingElementPath;
};

class TVQ_VeloraDiskDriveIndication : public AlertSender<DiskDriveAlert> {
public:
    explicit TVQ_VeloraDiskDriveIndication(const Logger& parentLogger);

private:
    void describeElement(QXAlertIndication& alert, const DiskDriveAlert& event) const override;
    void addProperties(CmpiCpp::CmpiInstance& instance, const DiskDriveAlert& event) const override;
    bool isWithheld(const DiskDriveAlert& event) const override;
    std::optional<Trap> trapOf(const DiskDriveAlert& event) const override;
    void beforeSending(const QXAlertIndication& alert, const DiskDriveAlert& event,
                       const std::optional<Trap>& trap) const override;
};

}  // namespace TVQ
