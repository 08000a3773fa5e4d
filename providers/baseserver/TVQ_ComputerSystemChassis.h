#pragma once

#include "platform/hardware/ServerData.h"
#include "providers/common/CimObject.h"

namespace TVQ {

/// The one chassis of an ordinary server, or one blade of a multi-blade system.
class TVQ_ComputerSystemChassis final : public CimObject {
public:
    static constexpr const char* kClassName = "TVQ_ComputerSystemChassis";

    /// Only a multi-blade system's chassis reads `blade`.
    TVQ_ComputerSystemChassis(const Logger& logger, ComputerSystemChassisMRADataObject blade,
                              ComputerSystemMRADataObject system)
        : CimObject(logger, kClassName), _system(std::move(system)), _blade(std::move(blade)) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::optional<std::string> tag() const;
    void addBladeProperties(CmpiInstance& instance) const;
    void addServerProperties(CmpiInstance& instance) const;

    const ComputerSystemMRADataObject _system;
    const ComputerSystemChassisMRADataObject _blade;
};

}  // namespace TVQ
