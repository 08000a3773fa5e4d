// The two senders of an enclosure's alerts.
#pragma once

#include "providers/common/AlertSender.h"

namespace TVQ {

struct EnclosureDetails {
    std::string hwLogicalLocation;
    std::string controllerLocation;
    std::string serialNumber;
    std::string model;
    std::string vendor;
    int controllerIndex;
    int enclosureBoxNumber;
    std::string alertingElementPath;
};

struct EnclosureAlert {
    VeloraEnclosureEvent id;
    EnclosureDetails enclosure;
};

/// Power supplies and fans.
class TVQ_VeloraStorageEnclosureIndication : public AlertSender<EnclosureAlert> {
public:
    explicit TVQ_VeloraStorageEnclosureIndication(const Logger& parentLogger);

private:
    void describeElement(QXAlertIndication& alert, const EnclosureAlert& event) const override;
    void addProperties(CmpiCpp::CmpiInstance& instance, const EnclosureAlert& event) const override;
    std::optional<Trap> trapOf(const EnclosureAlert& event) const override;
};

struct EnclosureTempAlert {
    VeloraEnclosureTempEvent id;
    EnclosureDetails enclosure;
};

class TVQ_VeloraStorageEnclosureTempIndication : public AlertSender<EnclosureTempAlert> {
public:
    explicit TVQ_VeloraStorageEnclosureTempIndication(const Logger& parentLogger);

private:
    void describeElement(QXAlertIndication& alert, const EnclosureTempAlert& event) const override;
    void addProperties(CmpiCpp::CmpiInstance& instance, const EnclosureTempAlert& event) const override;
    std::optional<Trap> trapOf(const EnclosureTempAlert& event) const override;
};

}  // namespace TVQ
