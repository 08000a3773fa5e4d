// A vendor library for the HBA API to load. Its first adapter is sound, and each of the others has one kind of fault.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/ManagedResourceInterfaces/FcHbaMRA/HbaApi.h"

#include <vendorhbaapi.h>

#ifndef TVQ_HBA_ADAPTER_PREFIX
#define TVQ_HBA_ADAPTER_PREFIX "fc"
#endif

namespace {

constexpr std::string_view kPrefix = TVQ_HBA_ADAPTER_PREFIX;

/// An adapter's handle is its index plus one.
enum Handle : HBA_HANDLE { Sound = 1, FaultyPorts, NoAttributes, NeverOpens, Nameless };

bool isOpen[Nameless + 1];
HBA_INT64 secondsCounted = 0;

HBA_STATUS getName(HBA_UINT32 index, char* name) {
    std::strcpy(name, (std::string(kPrefix) + std::to_string(index)).c_str());
    return index + 1 == Nameless ? HBA_STATUS_ERROR : HBA_STATUS_OK;
}

// An adapter that was left open does not open again.
HBA_HANDLE open(char* name) {
    const auto handle = static_cast<HBA_HANDLE>(std::stoi(name + kPrefix.size()) + 1);
    if (handle == NeverOpens || isOpen[handle]) {
        return HBA_HANDLE_INVALID;
    }
    isOpen[handle] = true;
    return handle;
}

HBA_STATUS getAttributes(HBA_HANDLE handle, HBA_ADAPTERATTRIBUTES* attributes) {
    *attributes = {.Manufacturer = "",
                   .SerialNumber = "SN  01 \n",
                   .Model = "FC  16 ",
                   .ModelDescription = "Dual   port  adapter~",
                   .NodeWWN = {{0x20, 0, 0, 0x0a, 0xab, 1, 2, 3}},
                   .NodeSymbolicName = "node ",
                   .HardwareVersion = "B2 ",
                   .DriverVersion = "11.4 ",
                   .OptionROMVersion = "3.1 ",
                   .FirmwareVersion = "8.07 ",
                   .VendorSpecificID = 0,
                   .NumberOfPorts = handle == FaultyPorts ? 3U : 1U,
                   .DriverName = "nvfc"};
    std::ranges::fill(attributes->Manufacturer, 'M');  // no room for a NUL
    return handle == NoAttributes ? HBA_STATUS_ERROR : HBA_STATUS_OK;
}

HBA_STATUS getPortAttributes(HBA_HANDLE handle, HBA_UINT32 port, HBA_PORTATTRIBUTES* attributes) {
    *attributes = {.NodeWWN = {},
                   .PortWWN = {{0x21, 0, 0, 0x0a, 0xab, 1, 2, 4}},
                   .PortFcId = 0x010200,
                   .PortType = HBA_PORTTYPE_NPORT,
                   .PortState = HBA_PORTSTATE_ONLINE,
                   .PortSupportedClassofService = 0,
                   .PortSupportedFc4Types = {{3}},
                   .PortActiveFc4Types = {{1}},
                   .PortSymbolicName = "port",
                   .OSDeviceName = "vmhba2",
                   .PortSupportedSpeed = 0x38,
                   .PortSpeed = 0x10,
                   .PortMaxFrameSize = 2048,
                   .FabricName = {{0x10, 0, 0, 0, 0, 0, 0, 0xfe}},
                   .NumberofDiscoveredPorts = 0};
    return handle == FaultyPorts && port == 0 ? HBA_STATUS_ERROR : HBA_STATUS_OK;
}

HBA_STATUS getPortStatistics(HBA_HANDLE handle, HBA_UINT32 port, HBA_PORTSTATISTICS* statistics) {
    *statistics = {++secondsCounted, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    return handle == FaultyPorts && port == 1 ? HBA_STATUS_ERROR : HBA_STATUS_OK;
}

}  // namespace

HBA_STATUS HBA_RegisterLibrary(HBA_ENTRYPOINTS* functionTable) {
    functionTable->GetVersionHandler = []() -> HBA_UINT32 { return 1; };
    functionTable->LoadLibraryHandler = []() -> HBA_STATUS { return HBA_STATUS_OK; };
    functionTable->FreeLibraryHandler = []() -> HBA_STATUS { return HBA_STATUS_OK; };
    functionTable->GetNumberOfAdaptersHandler = []() -> HBA_UINT32 { return Nameless; };
    functionTable->GetAdapterNameHandler = getName;
    functionTable->OpenAdapterHandler = open;
    functionTable->CloseAdapterHandler = [](HBA_HANDLE handle) { isOpen[handle] = false; };
    functionTable->GetAdapterAttributesHandler = getAttributes;
    functionTable->GetAdapterPortAttributesHandler = getPortAttributes;
    functionTable->GetPortStatisticsHandler = getPortStatistics;
    return HBA_STATUS_OK;
}
