#include "platform/hardware/TVQPhysloc.h"

#include <atomic>
#include <charconv>

#include "platform/hardware/HostDescription.h"
#include "platform/util/Bytes.h"
#include "platform/util/Text.h"

std::string BMC_physloc_to_str(const physloc_t& location) {
    return TVQ::hexPairs(location.bytes, "-");
}

namespace TVQ {
namespace {

std::atomic<int> openCount{0};

}  // namespace

void TVQPhysloc::init() {
    ++openCount;
}

void TVQPhysloc::close() {
    --openCount;
}

bool TVQPhysloc::isStormwing() {
    const auto host = currentHost();
    return host->computerSystem && host->computerSystem->get_isStormwing();
}

physloc_t TVQPhysloc::getPhyslocFromPCITuple(const pcidev_t& address) {
    const auto host = currentHost();
    for (const auto& described : host->pciDevices) {
        if (described.device.address == address) {
            return described.physloc;
        }
    }
    return BMC_physloc_NULL;
}

std::string TVQPhysloc::physlocToHWLocation(const physloc_t& location) {
    switch (location.type()) {
        case physloc_t::Type::External:
            return "Location";
        case physloc_t::Type::Embedded:
            return "Embedded";
        default:
            return concat("Slot ", location.slot());
    }
}

std::string TVQPhysloc::physlocToUniqueID(const std::string& prefix, const physloc_t& location, int index) {
    const bool inSlot = location.type() == physloc_t::Type::PciSlot;
    return inSlot ? concat(prefix, ':', location.slot(), '-', index) : concat(prefix, ':', index);
}

std::optional<LocationInfo> TVQPhysloc::createLocationInfoVectors(const physloc_t& location) {
    if (openCount <= 0 || currentHost()->faults.fails("createLocationInfoVectors")) {
        return std::nullopt;
    }
    if (location == BMC_physloc_NULL) {
        return LocationInfo{};
    }
    return LocationInfo{{concat(location.slot())}, {LocationInfo::kSlotKind}};
}

std::optional<LocationInfo> TVQPhysloc::createLocationInfoVectors(const std::string& locationText) {
    physloc_t location;
    for (std::size_t position = 0; position < location.bytes.size() && position * 3 + 2 <= locationText.size();
         ++position) {
        const char* digits = &locationText[position * 3];
        std::from_chars(digits, digits + 2, location.bytes[position], 16);
    }
    return BMC_physloc_to_str(location) == locationText ? createLocationInfoVectors(location) : std::nullopt;
}

}  // namespace TVQ
