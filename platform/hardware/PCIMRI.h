#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hardware/Physloc.h"
#include "platform/logger/Logger.h"

/// One PCI function.
struct PCIDevice {
    pcidev_t address{};
    std::uint16_t vendorId = 0;
    std::uint16_t deviceId = 0;
    std::uint16_t subVendorId = 0;
    std::uint16_t subDeviceId = 0;
    std::string interfaceName;  // empty unless it is a NIC
    std::string text;
};

/// The PCI inventory, as it is at each call. The queries by address give 0 on success and else leave their outputs.
class PCIMRI {
public:
    explicit PCIMRI(Logger& parent) : _logger(parent, "PCIMRI") {}

    std::vector<PCIDevice> getPCIDevices() const;

    int getPCIDevice(int bus, int device, int function, PCIDevice& found) const;
    int getPCIDeviceSlotNum(int bus, int device, int function, int& slot) const;
    /// The place of a function on the Stormwing platform.
    int getPCIDeviceSlotInfoforSW(int bus, int device, int function, int& enclosure, int& blade, int& rootComplex,
                                  int& rootPort, int& slot) const;

private:
    Logger _logger;
};
