#pragma once

#include "providers/velora/physical/DiskElement.h"

namespace TVQ {

/// Firmware of a physical drive or of its carrier. Its key is the serial number, so a drive without one shows none.
class DiskFirmware : public DiskElement {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    using DiskElement::DiskElement;

private:
    virtual const char* title() const = 0;
    virtual void addVersion(CmpiInstance& instance, const VeloraPhysicalDisk& disk) const = 0;
};

class TVQ_VXDiskDriveFirmware final : public DiskFirmware {
public:
    static constexpr const char* kClassName = "TVQ_VXDiskDriveFirmware";

    TVQ_VXDiskDriveFirmware(const Logger& logger, VeloraController& controller, const VeloraPhysicalDisk& disk)
        : DiskFirmware(logger, kClassName, controller, disk) {}

private:
    const char* title() const override { return "Disk Drive Firmware"; }
    void addVersion(CmpiInstance& instance, const VeloraPhysicalDisk& disk) const override;
};

class TVQ_VXBeaconDriveCarrierAppFirmware final : public DiskFirmware {
public:
    static constexpr const char* kClassName = "TVQ_VXBeaconDriveCarrierAppFirmware";

    TVQ_VXBeaconDriveCarrierAppFirmware(const Logger& logger, VeloraController& controller,
                                        const VeloraPhysicalDisk& disk)
        : DiskFirmware(logger, kClassName, controller, disk) {}

private:
    const char* title() const override { return "Beacon Drive Carrier Application Firmware"; }
    void addVersion(CmpiInstance& instance, const VeloraPhysicalDisk& disk) const override;
};

class TVQ_VXBeaconDriveCarrierBootldrFirmware final : public DiskFirmware {
public:
    static constexpr const char* kClassName = "TVQ_VXBeaconDriveCarrierBootldrFirmware";

    TVQ_VXBeaconDriveCarrierBootldrFirmware(const Logger& logger, VeloraController& controller,
                                            const VeloraPhysicalDisk& disk)
        : DiskFirmware(logger, kClassName, controller, disk) {}

private:
    const char* title() const override { return "Beacon Drive Carrier Bootloader Firmware"; }
    void addVersion(CmpiInstance& instance, const VeloraPhysicalDisk& disk) const override;
};

}  // namespace TVQ
