#include "platform/hardware/PCIMRI.h"

#include "platform/hardware/HostDescription.h"

namespace {

std::optional<TVQ::PCIDeviceDescription> find(const Logger& logger, int bus, int device, int function) {
    const auto host = TVQ::currentHost();
    for (const auto& described : host->pciDevices) {
        const auto& address = described.device.address;
        if (address.bus == bus && address.device == device && address.function == function) {
            return described;
        }
    }
    logger.info("no PCI device at bus %d device %d function %d", bus, device, function);
    return std::nullopt;
}

}  // namespace

std::vector<PCIDevice> PCIMRI::getPCIDevices() const {
    const auto host = TVQ::currentHost();
    std::vector<PCIDevice> devices;
    devices.reserve(host->pciDevices.size());
    for (const auto& described : host->pciDevices) {
        devices.push_back(described.device);
    }
    return devices;
}

int PCIMRI::getPCIDevice(int bus, int device, int function, PCIDevice& found) const {
    const auto described = find(_logger, bus, device, function);
    if (!described) {
        return 1;
    }
    found = described->device;
    return 0;
}

int PCIMRI::getPCIDeviceSlotNum(int bus, int device, int function, int& slot) const {
    const auto described = find(_logger, bus, device, function);
    if (!described || !described->slotNum) {
        return 1;
    }
    slot = *described->slotNum;
    return 0;
}

int PCIMRI::getPCIDeviceSlotInfoforSW(int bus, int device, int function, int& enclosure, int& blade, int& rootComplex,
                                      int& rootPort, int& slot) const {
    const auto described = find(_logger, bus, device, function);
    if (!described || !described->bladeSlot) {
        return 1;
    }
    const auto& place = *described->bladeSlot;
    enclosure = place.enclosure;
    blade = place.blade;
    rootComplex = place.rootComplex;
    rootPort = place.rootPort;
    slot = place.slot;
    return 0;
}
