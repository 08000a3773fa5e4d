#pragma once

#include "platform/hardware/ServerMRA.h"
#include "providers/common/CimObject.h"

namespace TVQ {

/// The server itself. Its group status is no part of it: `AddOpStatusInstanceResult` adds that on the way out.
class TVQ_ComputerSystem final : public CimObject {
public:
    static constexpr const char* kClassName = kComputerSystemClassName;

    TVQ_ComputerSystem(const Logger& logger, ComputerSystemMRADataObject data, const ComputerSystemMRA& source)
        : CimObject(logger, kClassName), _data(std::move(data)), _source(source) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::optional<std::uint16_t> locationIndicator() const;

    mutable ComputerSystemMRADataObject _data;  // `getInstance` refreshes it; the provider keeps all reads apart
    const ComputerSystemMRA& _source;
};

}  // namespace TVQ
