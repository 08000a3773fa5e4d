/*
 * Answers both adapter lookups from the current host description. An adapter index gives a library
 * path; that path, with the library's own handle, then gives a PCI address. Both calls take the
 * description anew, so the host may change between them.
 */
#include "platform/hardware/Tessel.h"

#include <algorithm>

#include "platform/hardware/HostDescription.h"
#include "platform/util/Bytes.h"

const char* HBA_GetLibraryPath(std::uint32_t adapterIndex, TesselText& buffer) {
    const auto host = TVQ::currentHost();
    if (adapterIndex >= host->hbas.size()) {
        return nullptr;
    }
    const auto& path = host->hbas[adapterIndex].libraryPath;
    // The longest path accepted has 255 characters, one fewer than the buffer's 256 bytes. A
    // longer one gives null, not a cut path that the second lookup could not match.
    if (!path || path->size() >= sizeof buffer) {
        return nullptr;
    }
    TVQ::setFieldText(buffer, *path);
    return buffer;
}

int getTesselPCIInfo(const char* libraryPath, unsigned handle, std::uint32_t* aux, std::uint8_t* bus,
                     std::uint8_t* devfn, std::uint8_t* segment, TesselText& message) {
    const auto host = TVQ::currentHost();
    const auto hba = std::ranges::find_if(host->hbas, [&](const TVQ::HbaDescription& known) {
        return known.libraryPath == libraryPath && known.handle == handle;
    });
    const bool located = hba != host->hbas.end() && hba->pciInfo;
    TVQ::setFieldText(message,
                      TVQ::concat(located ? "found" : "no", " PCI address for handle ", handle, " of ", libraryPath));
    // On failure the four outputs stay as the caller left them; the message is already written.
    if (!located) {
        return 1;
    }
    *aux = static_cast<std::uint32_t>(hba - host->hbas.begin());
    *bus = static_cast<std::uint8_t>(hba->pciInfo->bus);
    *devfn = static_cast<std::uint8_t>(hba->pciInfo->device * kPCIFunctionsPerDevice + hba->pciInfo->function);
    *segment = static_cast<std::uint8_t>(hba->pciInfo->segment);
    return 0;
}
