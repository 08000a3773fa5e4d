#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/ManagedResourceInterfaces/FcHbaMRA/FcHbaPort.h"
#include "platform/hardware/PCIMRI.h"
#include "platform/hardware/Physloc.h"
#include "platform/logger/Logger.h"

struct hba_AdapterAttributes;

/// In place: cuts the characters outside '!' to '}' from the end, though never the first, and makes every run of blanks
/// one blank.
void cleanStr(char* text);

/// One Fibre Channel adapter, as it was at the last `updateAll`.
class FcHbaAdapter {
public:
    explicit FcHbaAdapter(Logger& parent);
    FcHbaAdapter(const FcHbaAdapter&) = delete;
    FcHbaAdapter& operator=(const FcHbaAdapter&) = delete;
    virtual ~FcHbaAdapter();

    /// 0 when the adapter and all its ports were read, else 1; what a failed step would have read stays as it was. Two
    /// threads may call it at once, but not while another reads. The `FcHbaMRA` that made this must still live.
    int updateAll();
    /// Finds the PCI address, the location and the part number, unless they were found before. `handle` is the vendor
    /// library's own.
    void loadPCISlotInfo(unsigned handle);
    static void _cleanHbaAttribs(hba_AdapterAttributes* attributes);

    std::string getName() const { return _name; }
    std::string getManufacturer() const { return _manufacturer; }
    std::string getSerialNumber() const { return _serialNumber; }
    /// Known only on the Stormwing platform; else empty.
    std::string getPartNumber() const { return _partNumber; }
    std::string getModel() const { return _model; }
    std::string getModelDescription() const { return _modelDescription; }
    std::string getNodeSymbolicName() const { return _nodeSymbolicName; }
    std::string getHardwareVersion() const { return _hardwareVersion; }
    std::string getDriverVersion() const { return _driverVersion; }
    std::string getOptionROMVersion() const { return _optionROMVersion; }
    std::string getFWVersion() const { return _fwVersion; }
    std::uint32_t getNumberOfPorts() const { return _numberOfPorts; }

    /// Points to 8 bytes.
    const std::uint8_t* getNodeWWN() const { return _nodeWWN.data(); }
    /// 16 hexadecimal digits.
    std::string nodeWWNtoString() const;

    physloc_t getPhysloc() const { return _physloc; }
    std::string getPhyslocStr() const;
    /// "-1" while there is no location.
    std::string getPCISlot() const;
    /// 1 while the address is not known, else 0.
    int getPCIInfo(pcidev_t& dev) const;

    int adapterNumber = 0;         // the index in the HBA API
    std::vector<FcHbaPort> ports;  // those whose attributes could be read
    std::unique_ptr<PCIMRI> pcimri;
    std::string driverName = kUndefined;

private:
    static constexpr const char* kUndefined = "Undefined";

    bool loadName();
    bool loadAttributes(std::uint32_t handle);
    bool loadPorts(std::uint32_t handle);
    bool loadPort(std::uint32_t handle, std::uint32_t index);
    std::optional<pcidev_t> queryPCIAddress(unsigned handle) const;
    /// Logs the failure of the API's function `call`.
    bool succeeded(std::uint32_t status, const char* call) const;

    Logger _logger;
    std::string _name = kUndefined;
    std::string _manufacturer = kUndefined;
    std::string _serialNumber = kUndefined;
    std::string _partNumber;
    std::string _model = kUndefined;
    std::string _modelDescription = kUndefined;
    std::array<std::uint8_t, 8> _nodeWWN{};
    std::string _nodeSymbolicName = kUndefined;
    std::string _hardwareVersion = kUndefined;
    std::string _driverVersion = kUndefined;
    std::string _optionROMVersion = kUndefined;
    std::string _fwVersion = kUndefined;
    std::uint32_t _numberOfPorts = 0;
    physloc_t _physloc = BMC_physloc_NULL;
    std::optional<pcidev_t> _pciAddress;
    std::mutex _mutex;
};
