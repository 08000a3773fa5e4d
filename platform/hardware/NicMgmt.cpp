#include "platform/hardware/NicMgmt.h"

#include <algorithm>
#include <utility>

#include "platform/hardware/HostDescription.h"
#include "platform/util/Bytes.h"

namespace TVQ {
namespace {

bool listNics(const HostDescription& host, int& count, NicMgmtName* names) {
    const int room = std::exchange(count, static_cast<int>(host.nics.size()));
    if (room < count || host.faults.fails("NICMGMT_GET_NIC_LIST")) {
        return false;
    }
    std::ranges::transform(host.nics, names, &NicDescription::name);
    return true;
}

bool fill(NicMgmtList& list, const std::vector<NicMgmtEntry>& entries) {
    if (std::exchange(list.count, static_cast<std::uint32_t>(entries.size())) < entries.size()) {
        return false;
    }
    std::ranges::copy(entries, list.entries);
    return true;
}

bool deliverProperties(const NicProperties& properties, NicMgmtProperties& out) {
    const bool fitted[] = {fill(out.ports, properties.ports), fill(out.advModes, properties.advModes),
                           fill(out.options, properties.options)};
    if (!std::ranges::all_of(fitted, std::identity())) {
        return false;
    }
    auto record = properties.record;
    record.ports = out.ports;
    record.advModes = out.advModes;
    record.options = out.options;
    out = record;
    return true;
}

template <class Record>
bool deliver(const std::optional<Record>& record, void* out) {
    if (record) {
        *static_cast<Record*>(out) = *record;
    }
    return record.has_value();
}

bool query(const NicDescription& nic, NicMgmtCommand command, void* out) {
    switch (command) {
        case NICMGMT_GET_PROPERTIES:
            return nic.properties && deliverProperties(*nic.properties, *static_cast<NicMgmtProperties*>(out));
        case NICMGMT_GET_NORMAL_COALESCE_PARAMS:
            return deliver(nic.coalesceParams, out);
        case NICMGMT_GET_STATS:
            return deliver(nic.stats, out);
        case NICMGMT_GET_DRIVER_INFO:
            return deliver(nic.driverInfo, out);
        default:
            return false;
    }
}

bool answer(const HostDescription& host, NicMgmtCommand command, void* in, void* out) {
    if (host.faults.fails("NicMgmtCall")) {
        return false;
    }
    if (command == NICMGMT_GET_NIC_LIST) {
        return listNics(host, *static_cast<int*>(in), static_cast<NicMgmtName*>(out));
    }
    const auto nic = std::ranges::find(host.nics, fieldText(static_cast<const NicMgmtName*>(in)->text),
                                       [](const NicDescription& known) { return fieldText(known.name.text); });
    return nic != host.nics.end() && query(*nic, command, out);
}

}  // namespace
}  // namespace TVQ

int NicMgmtCall(NicMgmtCommand command, void* in, void* out) {
    return TVQ::answer(*TVQ::currentHost(), command, in, out) ? 0 : 1;
}
