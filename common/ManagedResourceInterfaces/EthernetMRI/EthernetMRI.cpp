/*
 * Builds the records of the host's Ethernet NICs and closes the descriptors held in them. An
 * enumeration drops the old records, lists the names and takes each new record through the same
 * five steps, whose results are not looked at. Lookups by name return pointers into the vector,
 * and some run one step again on the record first. Lookup and clean-up reach the records through
 * one bounded view.
 */
#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"

#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

#include "platform/hardware/HostDescription.h"

EthernetMRI::EthernetMRI(Logger& parent) : pcimri(std::make_unique<PCIMRI>(parent)), logger(parent, "EthernetMRI") {
    TVQ::applyLogLevel();
    logger.info("cxtor()");
    NicListread = getNetworkNicList();
    logger.info("NicListread is %d\n", static_cast<int>(NicListread));
}

EthernetMRI::~EthernetMRI() {
    logger.info("dxtor()");
    std::ranges::for_each(enumerated(), closeDescriptor);
}

int EthernetMRI::get_network_data() try {
    const TVQ::HardwareMoment moment;
    _init_network_data();
    std::vector<std::string> names;
    // The old records are already gone here, so a failed listing leaves an empty list and not a
    // stale one.
    if (_get_interface_list_650(names) != 0) {
        return 1;
    }
    // The count is set before the records exist. While they are being added, `enumerated` keeps to
    // those that are there.
    numNetIfs = static_cast<int>(names.size());
    netIfs.reserve(names.size());
    for (const auto& name : names) {
        net_if nic(logger);
        nic.ifname = name;
        _get_eth_pci_info_650(&nic);
        _get_eth_properties_650(&nic);
        _get_driver_info_650(&nic);
        _get_normal_coalesce_params_info_650(&nic);
        _get_eth_stats_650(&nic);
        netIfs.push_back(nic);
    }
    return 0;
} catch (const std::bad_alloc& failure) {
    logger.info("get_network_data failed, bad_alloc:%s", failure.what());
    // Running out of memory midway also drops the records finished so far, so the caller gets no
    // partial list.
    _init_network_data();
    return 1;
}

void EthernetMRI::_init_network_data() {
    logger.info("_init_network_data");
    // Has to come before the two resets, because the view is made from both the vector and the
    // count.
    std::ranges::for_each(enumerated(), closeDescriptor);
    netIfs.clear();
    numNetIfs = 0;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): outside callers link against this signature
net_if* EthernetMRI::_find_interface(std::string name) {
    const auto records = enumerated();
    const auto found = std::ranges::find(records, name, &net_if::ifname);
    return found != records.end() ? &*found : nullptr;
}

net_if* EthernetMRI::_get_link_status(std::string name) {
    // Link status has no step of its own here: it is read along with the other properties.
    return _get_eth_settings(std::move(name));
}

net_if* EthernetMRI::_get_eth_settings(std::string name) {
    return refresh(_find_interface(std::move(name)), &EthernetMRI::_get_eth_properties_650);
}

net_if* EthernetMRI::_get_eth_stats(std::string name) {
    return refresh(_find_interface(std::move(name)), &EthernetMRI::_get_eth_stats_650);
}

// Callers can write both members, so the count is not trusted to fit the vector.
std::span<net_if> EthernetMRI::enumerated() {
    // A count of -1 gives no records, and 5 with three records in the vector gives three.
    return std::span(netIfs).first(std::min(static_cast<std::size_t>(std::max(numNetIfs, 0)), netIfs.size()));
}

net_if* EthernetMRI::refresh(net_if* nic, int (EthernetMRI::*step)(net_if*)) {
    if (nic != nullptr) {
        (this->*step)(nic);
    }
    // Null passes straight through. The step's result is dropped, so a pointer that is not null
    // does not show that the refresh worked.
    return nic;
}

void EthernetMRI::closeDescriptor(net_if& nic) {
    if (nic.fd >= 0) {
        // The -1 marks the record as closed, so a second call does nothing and cannot close a
        // number that has since been reused. Zero is a valid descriptor and is closed too.
        close(std::exchange(nic.fd, -1));
    }
}

std::vector<PCIDevice> EthernetMRI::pciDevices(const char* countLabel) const {
    auto devices = pcimri->getPCIDevices();
    logger.info("%s %zu", countLabel, devices.size());
    if (devices.empty()) {
        logger.info("ERROR finding any PCI Devices from PCIMRI!!!");
    }
    return devices;
}
