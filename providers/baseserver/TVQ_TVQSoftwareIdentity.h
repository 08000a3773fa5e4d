/*
 * Declares the element that reports the provider package as installed software, with the version
 * text it publishes.
 */
#pragma once

#include "platform/hardware/ServerData.h"
#include "providers/common/CimObject.h"

namespace TVQ {

inline constexpr const char* kPackageVersion = "03.12.00";

/// The provider package itself.
class TVQ_TVQSoftwareIdentity final : public CimObject {
public:
    static constexpr const char* kClassName = "TVQ_TVQSoftwareIdentity";

    TVQ_TVQSoftwareIdentity(const Logger& logger, const ComputerSystemMRADataObject& system);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    // Fixed at construction, so getInstance can fill TargetOSTypes without the computer system.
    const std::uint16_t _targetOSType;
};

}  // namespace TVQ
