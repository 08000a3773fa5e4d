/*
 * Turns a controller's reported data into the id, the names and the PCI path that identify it
 * elsewhere. The system name is the serial number where there is one; otherwise it is the location
 * id, built from a prefix and the end of the platform's unique id. Since `physlocOf` replaces a
 * missing location with the null one, code that must tell the two apart looks at the optional
 * itself.
 */
#include "providers/velora/identity/ControllerIdentity.h"

#include <cstdio>

#include "platform/hardware/TVQPhysloc.h"
#include "platform/util/Text.h"
#include "providers/common/Constants.h"

namespace TVQ {
namespace {

// Takes the optional rather than the result of `physlocOf`: a location that is missing gives
// "UNKNOWN-", while one that is present but null gives "EXTERNAL-".
const char* locationIdPrefix(const std::optional<physloc_t>& location) {
    if (!location) {
        return "UNKNOWN-";
    }
    if (location->type() == physloc_t::Type::PciSlot) {
        return "PCISLOT-";
    }
    return isPhyslocNull(*location) ? "EXTERNAL-" : "EMBEDDED-";
}

// `externalPrefix` matters only for a location of type External, so the two public element names
// are equal for all other controllers.
std::string elementName(const VeloraControllerData& data, const char* externalPrefix) {
    const auto location = physlocOf(data);
    const char* prefix = "Velora ";
    if (!data.getPhysloc()) {
        prefix = "Velora Unknown ";
    } else if (location.type() == physloc_t::Type::PciSlot) {
        prefix = "Velora in ";
    } else if (location.type() == physloc_t::Type::External) {
        prefix = externalPrefix;
    }
    return prefix + TVQPhysloc::physlocToHWLocation(location);
}

std::string pciAddress(const std::optional<VeloraControllerPCIInfo>& pci) {
    if (!pci) {
        return "NO PCI DATA";
    }
    // The device number is decimal, unlike the usual notation: the path must match the PCI provider's.
    char address[sizeof "ffffffff:ff:255.255"];
    // Device 31 on segment 0, bus 10, function 0 gives "0000:0a:31.0", not "0000:0a:1f.0".
    std::snprintf(address, sizeof address, "%04x:%02x:%02d.%d", pci->segment, pci->bus, pci->device, pci->function);
    return address;
}

}  // namespace

physloc_t physlocOf(const VeloraControllerData& data) {
    return data.getPhysloc().value_or(BMC_physloc_NULL);
}

std::string getControllerLocationID(const VeloraControllerData& data, int number) {
    // Only the text after the last colon is kept. Without a colon, `rfind` gives `npos`, which
    // plus one wraps to 0, so the whole id stays.
    const auto id = TVQPhysloc::physlocToUniqueID("bogus", physlocOf(data), number);
    return locationIdPrefix(data.getPhysloc()) + id.substr(id.rfind(':') + 1);
}

std::string getControllerSystemName(const VeloraControllerData& data, int number) {
    const auto& serial = data.getControllerSerialNumber();
    // A serial number that is present but empty counts as missing, so the name is never an empty
    // serial.
    return serial && !serial->empty() ? *serial : getControllerLocationID(data, number);
}

std::string getControllerElementNamePrefix(const VeloraControllerData& data) {
    return elementName(data, "Velora External ");
}

std::string getControllerElementName(const VeloraControllerData& data) {
    return elementName(data, "Velora ");
}

std::string getManufacturerAndModel(const VeloraControllerData& data) {
    return data.getManufacturer().value_or("") + data.getModel().value_or("");
}

CmpiCpp::CmpiObjectPath makePCIDevicePath(const VeloraControllerData& data) {
    constexpr const char* kClassName = "TVQ_PCIDevice";
    return TVQUtil::makeHostPath(kProviderNamespace, kClassName,
                                 {
                                     {"CreationClassName", kClassName},
                                     {"SystemCreationClassName", kComputerSystemClassName},
                                     {"SystemName", TVQUtil::getHostName()},
                                     {"DeviceID", concat("QXR:", kClassName, ':', pciAddress(data.getPCIInfo()))},
                                 });
}

}  // namespace TVQ
