#pragma once

#include "platform/hardware/ServerData.h"
#include "providers/common/CimObject.h"

namespace TVQ {

/// One image of the system firmware.
class TVQ_SystemFirmware final : public CimObject {
public:
    static constexpr const char* kClassName = "TVQ_SystemFirmware";

    /// `number` counts from 1.
    TVQ_SystemFirmware(const Logger& logger, SFWMRADataObject data, int number)
        : CimObject(logger, kClassName), _data(std::move(data)), _number(number) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// An image is the one that runs unless it says otherwise.
    bool active() const { return _data.getSFWActive().value_or(true); }

private:
    const SFWMRADataObject _data;
    const int _number;
};

/// The firmware of one programmable logic device.
class TVQ_CPLDFirmware final : public CimObject {
public:
    static constexpr const char* kClassName = "TVQ_CPLDFirmware";

    /// `index` is a position in the system's list of versions.
    TVQ_CPLDFirmware(const Logger& logger, const ComputerSystemMRADataObject& system, std::size_t index);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    const std::string _version;
    const std::size_t _index;
    const bool _qbChassisCPLD;
    const std::string _productName;
};

}  // namespace TVQ
