/*
 * Reads one Fibre Channel adapter through the HBA API and keeps the result for the getters.
 * `updateAll` runs the steps under a mutex: the name, which is needed to open the adapter, then
 * the attributes, which give the number of ports, then the ports and the PCI location. The
 * location is looked up by other means and, once found, is kept over later updates.
 */
#include "common/ManagedResourceInterfaces/FcHbaMRA/FcHbaAdapter.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "common/ManagedResourceInterfaces/FcHbaMRA/HbaApi.h"
#include "common/ManagedResourceInterfaces/FcHbaMRA/PartNumbers.h"
#include "platform/hardware/HostDescription.h"
#include "platform/hardware/TVQPhysloc.h"
#include "platform/hardware/Tessel.h"
#include "platform/util/Bytes.h"

using TVQ::fieldText;

namespace {

constexpr HBA_HANDLE kVendorHandleBits = 0xffff;  // above them the API numbers the vendor libraries
constexpr std::uint8_t kNoSegment = 255;

/// Keeps an adapter open for as long as it lives.
struct OpenAdapter {
    // Takes the name by value because the API wants a pointer to writable characters.
    explicit OpenAdapter(std::string name) : handle(HBA_OpenAdapter(name.data())) {}
    // A copy would close the same handle a second time.
    OpenAdapter(const OpenAdapter&) = delete;
    OpenAdapter& operator=(const OpenAdapter&) = delete;
    ~OpenAdapter() {
        if (handle != HBA_HANDLE_INVALID) {
            HBA_CloseAdapter(handle);
        }
    }

    const HBA_HANDLE handle;
};

/// `cleanStr` for a text that may fill its field.
void cleanField(std::span<char> field) {
    auto length = fieldText(field).size();
    // Stopping at 1 keeps the first character, whatever it is, and also leaves an empty field
    // alone. Bytes above 127 are cut whether `char` is signed or not.
    while (length > 1 && (field[length - 1] < '!' || field[length - 1] > '}')) {
        --length;
    }
    const auto text = field.first(length);
    // Only two neighbouring blanks count as equal, so double letters stay.
    const auto end = std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; });
    // Clears the rest of the field, since `std::unique` leaves old characters behind the new end.
    std::ranges::fill(field.subspan(static_cast<std::size_t>(end - text.begin())), '\0');
}

}  // namespace

void cleanStr(char* text) {
    cleanField({text, std::strlen(text)});
}

FcHbaAdapter::FcHbaAdapter(Logger& parent) : pcimri(std::make_unique<PCIMRI>(parent)), _logger(parent, "FcHbaAdapter") {
    TVQ::applyLogLevel();
    _logger.info("cxtor()");
    // Paired with `close` in the destructor; as copying is deleted, each `init` has one `close`.
    TVQ::TVQPhysloc::init();
}

FcHbaAdapter::~FcHbaAdapter() {
    _logger.info("dxtor()");
    TVQ::TVQPhysloc::close();
}

// When the handler at the end runs, the locals are already destroyed: the adapter is closed and
// the mutex released. Members assigned before the exception keep their new values.
int FcHbaAdapter::updateAll() try {
    const std::lock_guard lock(_mutex);
    const TVQ::HardwareMoment moment;
    _logger.info("updateAll()");
    if (!loadName()) {
        return 1;
    }
    const OpenAdapter adapter(_name);
    if (adapter.handle == HBA_HANDLE_INVALID) {
        _logger.error("HBA_OpenAdapter() %s Failed()", _name.c_str());
        return 1;
    }
    _logger.info("updateAll adapterName is %s, hba_handle is 0x%x...", _name.c_str(), adapter.handle);
    // The ports are skipped if the attributes fail, since `_numberOfPorts` would then be that of
    // an earlier update.
    const bool read = loadAttributes(adapter.handle) && loadPorts(adapter.handle);
    // Runs even after a failed read, and its own failure does not change the result. The mask
    // leaves the vendor library's part of the handle: 0x20003 gives 3.
    loadPCISlotInfo(adapter.handle & kVendorHandleBits);
    return read ? 0 : 1;
} catch (const std::bad_alloc& failure) {
    _logger.error("updateAll() failed, bad_alloc:%s", failure.what());
    return 1;
}

bool FcHbaAdapter::loadName() {
    char name[256] = {};
    if (HBA_GetAdapterName(static_cast<HBA_UINT32>(adapterNumber), name) != HBA_STATUS_OK) {
        _logger.error("HBA_GetAdapterName() Failed()");
        return false;
    }
    _name = fieldText(name);
    return true;
}

bool FcHbaAdapter::loadAttributes(std::uint32_t handle) {
    HBA_ADAPTERATTRIBUTES attributes{};
    if (!succeeded(HBA_GetAdapterAttributes(handle, &attributes), "HBA_GetAdapterAttributes")) {
        return false;
    }
    // Must come before the copies below. It does not touch the model, the symbolic name and the
    // driver name, which are taken as reported.
    _cleanHbaAttribs(&attributes);
    _manufacturer = fieldText(attributes.Manufacturer);
    _serialNumber = fieldText(attributes.SerialNumber);
    _model = fieldText(attributes.Model);
    _modelDescription = fieldText(attributes.ModelDescription);
    _nodeWWN = std::to_array(attributes.NodeWWN.wwn);
    _nodeSymbolicName = fieldText(attributes.NodeSymbolicName);
    _hardwareVersion = fieldText(attributes.HardwareVersion);
    _driverVersion = fieldText(attributes.DriverVersion);
    _optionROMVersion = fieldText(attributes.OptionROMVersion);
    _fwVersion = fieldText(attributes.FirmwareVersion);
    _numberOfPorts = attributes.NumberOfPorts;
    driverName = fieldText(attributes.DriverName);
    return true;
}

void FcHbaAdapter::_cleanHbaAttribs(hba_AdapterAttributes* attributes) {
    cleanField(attributes->SerialNumber);
    cleanField(attributes->ModelDescription);
    cleanField(attributes->Manufacturer);
    cleanField(attributes->HardwareVersion);
    cleanField(attributes->OptionROMVersion);
    cleanField(attributes->FirmwareVersion);
}

bool FcHbaAdapter::loadPorts(std::uint32_t handle) {
    // The old ports go first, so after a failure the vector holds just those read this time.
    ports.clear();
    bool allRead = true;
    for (std::uint32_t index = 0; index < _numberOfPorts; ++index) {
        // `loadPort` stands on the left so that it runs even after a failure. If port 1 of 3 can't
        // be read, `ports` holds ports 0 and 2, so a position in it need not be the API's index.
        allRead = loadPort(handle, index) && allRead;
    }
    return allRead;
}

bool FcHbaAdapter::loadPort(std::uint32_t handle, std::uint32_t index) {
    HBA_PORTATTRIBUTES attributes{};
    if (!succeeded(HBA_GetAdapterPortAttributes(handle, index, &attributes), "HBA_GetAdapterPortAttributes")) {
        return false;
    }
    FcHbaPort port(_logger);
    port.loadAttributes(attributes, static_cast<int>(index));
    HBA_PORTSTATISTICS statistics{};
    const bool counted = succeeded(HBA_GetPortStatistics(handle, index, &statistics), "HBA_GetPortStatistics");
    if (counted) {
        port.loadStatistics(statistics);
    }
    // A port whose statistics failed is still kept with its attributes, though the result is
    // false.
    ports.push_back(port);
    return counted;
}

bool FcHbaAdapter::succeeded(std::uint32_t status, const char* call) const {
    if (status != HBA_STATUS_OK) {
        _logger.error("%s() %s Failed()", call, _name.c_str());
    }
    return status == HBA_STATUS_OK;
}

// Must not lock `_mutex`: `updateAll` calls this while holding it, and a `std::mutex` can't be
// locked twice by one thread.
void FcHbaAdapter::loadPCISlotInfo(unsigned handle) {
    _logger.info("loadPCISlotInfo for adapterNumber %d, adaptername %s", adapterNumber, _name.c_str());
    if (_pciAddress) {
        return;
    }
    const auto address = queryPCIAddress(handle);
    if (!address) {
        return;
    }
    _physloc = TVQ::TVQPhysloc::getPhyslocFromPCITuple(*address);
    PCIDevice device;
    if (TVQ::TVQPhysloc::isStormwing() &&
        pcimri->getPCIDevice(address->bus, address->device, address->function, device) == 0) {
        _partNumber = TVQ::partNumberOf(device, _logger);
    }
    // Set last, as it marks the search as done. While it is empty, the next call tries again.
    _pciAddress = address;
}

std::optional<pcidev_t> FcHbaAdapter::queryPCIAddress(unsigned handle) const {
    TesselText pathBuffer = {};
    const char* path = HBA_GetLibraryPath(static_cast<std::uint32_t>(adapterNumber), pathBuffer);
    _logger.info("Calling getTesselPCIInfo...");

    // This text stays, and is logged, if there is no path, because `getTesselPCIInfo` is then not
    // called.
    TesselText message = "the adapter has no library path";
    std::uint32_t aux = 0;
    std::uint8_t bus = 0;
    std::uint8_t devfn = 0;
    std::uint8_t segment = 0;
    const bool found = path != nullptr && getTesselPCIInfo(path, handle, &aux, &bus, &devfn, &segment, message) == 0;
    const std::string text(fieldText(message));
    if (!found) {
        _logger.error("tessel access failed: %s", text.c_str());
        return std::nullopt;
    }
    _logger.info("tessel access success: %s", text.c_str());
    // A segment of 255 stands for none and becomes 0. `devfn` packs two numbers: with PCI's 8
    // functions for a device, 26 is device 3, function 2.
    return pcidev_t{segment == kNoSegment ? 0 : segment, bus, devfn / kPCIFunctionsPerDevice,
                    devfn % kPCIFunctionsPerDevice};
}

std::string FcHbaAdapter::nodeWWNtoString() const {
    return TVQ::hexPairs(_nodeWWN);
}

std::string FcHbaAdapter::getPhyslocStr() const {
    return BMC_physloc_to_str(_physloc);
}

std::string FcHbaAdapter::getPCISlot() const {
    return _physloc == BMC_physloc_NULL ? "-1" : std::to_string(_physloc.slot());
}

// Leaves `dev` untouched when it returns 1.
int FcHbaAdapter::getPCIInfo(pcidev_t& dev) const {
    if (!_pciAddress) {
        return 1;
    }
    dev = *_pciAddress;
    return 0;
}
