#include "platform/hardware/MPMRASMIF.h"

#include <cstring>

#include "platform/hardware/HardwareLog.h"
#include "platform/hardware/HostDescription.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

template <class Integer>
Integer integerOf(const varbind& binding) {
    Integer number = 0;
    std::memcpy(&number, binding.value.data(), sizeof number);
    return number;
}

nlohmann::ordered_json valueOf(const varbind& binding) {
    if (binding.type == varbind::Type::OctetString) {
        return std::string(binding.value.data(), binding.valueLength);
    }
    return binding.valueLength == sizeof(std::uint16_t) ? integerOf<std::uint16_t>(binding)
                                                        : integerOf<std::int32_t>(binding);
}

}  // namespace

std::string oidToStr(std::span<const std::uint32_t> oid) {
    return join(oid, ".", [](std::uint32_t component) { return concat(component); });
}

bool MPMRASMIF::sentSnmpTrapPassThrough(unsigned trapId, const std::vector<varbind>& bindings) {
    if (currentHost()->faults.fails(__func__)) {
        return false;
    }
    auto decoded = nlohmann::ordered_json::array();
    for (const auto& binding : bindings) {
        const auto oid = std::span(binding.oid).first(binding.oidLength);
        decoded.push_back({{"oid", oidToStr(oid)}, {"value", valueOf(binding)}});
    }
    return appendToHardwareLog({{"trap", trapId}, {"bindings", decoded}});
}

}  // namespace TVQ
