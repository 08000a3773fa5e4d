#pragma once

#include "platform/hardware/ServerData.h"
#include "providers/common/CimObject.h"

namespace TVQ {

/// The hypervisor as the server's operating system.
class TVQ_OperatingSystem final : public CimObject {
public:
    static constexpr const char* kClassName = "TVQ_OperatingSystem";

    TVQ_OperatingSystem(const Logger& logger, ComputerSystemMRADataObject data)
        : CimObject(logger, kClassName), _data(std::move(data)) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// The hypervisor's caption and last start, when it tells them only after the build.
    void setHypervisorIdentity(const std::string& caption, std::optional<std::time_t> lastBootUpTime);

private:
    ComputerSystemMRADataObject _data;
};

/// The host's operating system in CIM's value map of `OSType`.
std::uint16_t cimOSTypeOf(const ComputerSystemMRADataObject& data);

}  // namespace TVQ
