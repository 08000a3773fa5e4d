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

private:
    const ComputerSystemMRADataObject _data;
};

/// The host's operating system in CIM's value map of `OSType`.
std::uint16_t cimOSTypeOf(const ComputerSystemMRADataObject& data);

}  // namespace TVQ
