// What the platform adds to the Common HBA API: the way from a Fibre Channel adapter to its PCI address.
#pragma once

#include <cstdint>

using TesselText = char[256];

/// The path of the vendor library that serves an adapter, written into `buffer`; null when it is not known.
const char* HBA_GetLibraryPath(std::uint32_t adapterIndex, TesselText& buffer);

/// 0 on success. `handle` is the vendor library's own; `devfn` is the device number times 8 plus the function; `aux` is
/// the adapter's index. `message` is filled in both cases.
int getTesselPCIInfo(const char* libraryPath, unsigned handle, std::uint32_t* aux, std::uint8_t* bus,
                     std::uint8_t* devfn, std::uint8_t* segment, TesselText& message);
