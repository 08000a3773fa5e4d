/*
 * Turns typed trap values into the fixed-size varbind records of the hardware interface, and makes
 * the two bindings common to the traps. `Binding::toVarbind` copies the OID, then lets the
 * variant's visitor pick the `store` overload for the value.
 */
#include "providers/common/Trap.h"

#include <algorithm>
#include <concepts>
#include <cstring>

#include "platform/framework/TVQUtil.h"

namespace TVQ {
namespace {

void store(varbind& record, std::integral auto number) {
    record.type = varbind::Type::Integer;
    // 2 for a uint16_t and 4 for an int32_t; the bytes are copied in the host's order.
    record.valueLength = sizeof number;
    std::memcpy(record.value.data(), &number, sizeof number);
}

void store(varbind& record, const std::string& text) {
    record.type = varbind::Type::OctetString;
    record.valueLength = static_cast<std::uint32_t>(text.copy(record.value.data(), record.value.size() - 1));
}

}  // namespace

Oid enterpriseOid(std::initializer_list<int> components) {
    Oid oid{1, 3, 6, 1, 4, 1, TVQUtil::getEnterpriseNumber()};
    for (const int component : components) {
        oid.push_back(static_cast<std::uint32_t>(component));
    }
    return oid;
}

varbind Binding::toVarbind() const {
    varbind record;
    // An OID longer than the record's array is cut, so the copy cannot overrun it.
    record.oidLength = static_cast<std::uint32_t>(std::min(oid.size(), record.oid.size()));
    std::copy_n(oid.begin(), record.oidLength, record.oid.begin());
    std::visit([&record](const auto& content) { store(record, content); }, value);
    return record;
}

Binding trapFlagsBinding(TrapFlags flags) {
    return {"zrqHoTrapFlags", enterpriseOid({11, 2, 11, 1}), static_cast<std::int32_t>(flags)};
}

Binding sysNameBinding() {
    return {"sysName", {1, 3, 6, 1, 2, 1, 1, 5}, TVQUtil::getHostName()};
}

}  // namespace TVQ
