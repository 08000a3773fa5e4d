#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/ManagedResourceInterfaces/EthernetMRI/net_if.h"
#include "platform/hardware/NicMgmt.h"
#include "platform/hardware/PCIMRI.h"
#include "platform/hardware/Physloc.h"
#include "platform/logger/Logger.h"

/// The host's Ethernet NICs: construct one, call `get_network_data`, read `netIfs`. An `int` result is 0 on success.
/// One object and its records serve one thread at a time.
class EthernetMRI {
public:
    explicit EthernetMRI(Logger& parent);
    EthernetMRI(const EthernetMRI&) = delete;
    EthernetMRI& operator=(const EthernetMRI&) = delete;
    ~EthernetMRI();

    /// Builds `netIfs` anew, which ends every pointer into it. It fails only when the NICs cannot be listed: a record
    /// keeps the defaults for what could not be read.
    int get_network_data();
    /// Drops the records and closes their descriptors.
    void _init_network_data();

    // The record of that name, or null. The last three refresh it first.
    net_if* _find_interface(std::string name);
    net_if* _get_link_status(std::string name);
    net_if* _get_eth_settings(std::string name);
    net_if* _get_eth_stats(std::string name);

    void print() const {}

    // The steps of the enumeration, through the PCI inventory and the hypervisor's NIC management call.
    int _get_interface_list_650(std::vector<std::string>& names);
    int _get_eth_pci_info_650(net_if* nic);
    int _get_eth_properties_650(net_if* nic);
    void _fill_eth_properties_650(net_if* nic, NicMgmtProperties* properties);
    int _get_driver_info_650(net_if* nic);
    int _get_normal_coalesce_params_info_650(net_if* nic);
    int _get_eth_stats_650(net_if* nic);

    // Where an adapter sits, and whether it is split into partitions.
    physloc_t get_dev_loc(const pcidev_t& dev);
    /// Needs the record's `fd`. An error that the adapter itself reports gives 0, and not partitioned.
    int _getNtXnPartitionInfo(std::string name, unsigned& partitioned);
    int _getBrcmPartitionInfo(unsigned deviceId, pcidev_t dev, unsigned& partitioned);
    bool isAdapterPartitioned(pcidev_t dev);

    /// Reads the NIC list file into `ifdevnameNicList`; true when it was read.
    bool getNetworkNicList();
    /// The device nodes that the NIC list file names, in alphabetical order. Fails when there is none.
    int _get_interface_list(std::vector<std::string>& names);

    /// Opens the NIC's device node into `fd`, closing what was open there.
    int _get_socket_desc(net_if* nic);
    // The other way to fill a record: interface requests on its `fd`.
    int _get_driver_info(net_if* nic);
    int _get_link_status(net_if* nic);
    int _get_eth_settings(net_if* nic);
    int _get_eth_stats(net_if* nic);
    int _get_curr_MAC(net_if* nic);
    int _get_perm_MAC(net_if* nic);
    int _get_coalesce(net_if* nic);
    int _get_wol_settings(net_if* nic);
    /// Asks nothing and sets 65535.
    int _get_mtu(net_if* nic);

    std::vector<net_if> netIfs;
    int numNetIfs = 0;
    std::unique_ptr<PCIMRI> pcimri;
    bool NicListread = false;
    std::vector<std::string> ifdevnameNicList;
    Logger logger;

private:
    /// The first `numNetIfs` records.
    std::span<net_if> enumerated();
    net_if* refresh(net_if* nic, int (EthernetMRI::*step)(net_if*));
    static void closeDescriptor(net_if& nic);
    /// Logs when there are none.
    std::vector<PCIDevice> pciDevices(const char* countLabel) const;
};
