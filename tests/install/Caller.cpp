// A program from outside the project: it knows only the installed headers and libraries.
#include <iostream>

#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"
#include "common/ManagedResourceInterfaces/FcHbaMRA/FcHbaMRA.h"

int main() {
    Logger logger("caller");

    EthernetMRI nics(logger);
    if (nics.get_network_data() != 0) {
        return 1;
    }
    for (const auto& nic : nics.netIfs) {
        std::cout << nic.ifname << " is " << link_status_text[nic.linkStatus] << '\n';
    }

    FcHbaMRA hbas(logger);
    FcHbaAdapterStatusEnum status{};
    for (std::unique_ptr<FcHbaAdapter> adapter(hbas.getFirstData(status)); adapter;
         adapter.reset(hbas.getNextData(adapter.get(), status))) {
        std::cout << adapter->getName() << " has " << adapter->ports.size() << " ports\n";
    }
    return 0;
}
