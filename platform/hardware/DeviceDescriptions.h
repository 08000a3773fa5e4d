// What the host description tells of NICs, PCI devices and Fibre Channel adapters. A query for what is absent fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hardware/NicMgmt.h"
#include "platform/hardware/PCIMRI.h"

namespace TVQ {

struct NicProperties {
    NicMgmtProperties record{};  // without its lists, which are the caller's
    std::vector<NicMgmtEntry> ports;
    std::vector<NicMgmtEntry> advModes;
    std::vector<NicMgmtEntry> options;
};

struct NicDescription {
    NicMgmtName name{};
    std::optional<NicProperties> properties;
    std::optional<NicMgmtDriverInfo> driverInfo;
    std::optional<NicMgmtCoalesceParams> coalesceParams;
    std::optional<NicMgmtStats> stats;
};

struct BladeSlot {
    int enclosure = 0;
    int blade = 0;
    int rootComplex = 0;
    int rootPort = 0;
    int slot = 0;
};

struct PCIDeviceDescription {
    PCIDevice device;
    std::optional<int> slotNum;
    std::optional<BladeSlot> bladeSlot;
    physloc_t physloc;
};

struct HbaDescription {
    std::optional<std::string> libraryPath;
    std::uint16_t handle = 0;
    std::optional<pcidev_t> pciInfo;
};

}  // namespace TVQ
