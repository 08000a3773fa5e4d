#pragma once

#include "platform/hardware/VeloraCodes.h"
#include "providers/common/AlertSender.h"

namespace TVQ {

/// A CIM operational status, and maybe the volume's own status code after it.
using StatusList = std::vector<std::uint16_t>;

struct StorageVolumeAlert {
    VeloraStorageVolumeEvent id;
    std::string hwLogicalLocation;
    int controllerIndex;
    int logicalDriveNumber;  // from 0
    VolumeStatus statusValue;
    StatusList previousStatus;  // empty when there was none
    StatusList currentStatus;
    std::string failureDescription;
    std::string alertingElementPath;
};

class TVQ_VeloraStorageVolumeIndication : public AlertSender<StorageVolumeAlert> {
public:
    explicit TVQ_VeloraStorageVolumeIndication(const Logger& parentLogger);

private:
    void describeElement(QXAlertIndication& alert, const StorageVolumeAlert& event) const override;
    void addProperties(CmpiCpp::CmpiInstance& instance, const StorageVolumeAlert& event) const override;
    std::optional<Trap> trapOf(const StorageVolumeAlert& event) const override;
    void afterTrap() const override;
};

}  // namespace TVQ
