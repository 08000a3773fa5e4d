// A program from outside the project: it knows only the installed headers and libraries.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"
#include "common/ManagedResourceInterfaces/FcHbaMRA/FcHbaMRA.h"

// The HBA API reads its list of vendor libraries from one fixed file, which this program finds under TVQ_ROOT.
extern "C" std::FILE* fopen(const char* path, const char* mode) {
    // RTLD_NEXT finds the definition after this one in the search order, so the call goes on to
    // the C library and not back into this function.
    static const auto next = reinterpret_cast<decltype(&fopen)>(dlsym(RTLD_NEXT, "fopen"));
    const char* root = std::getenv("TVQ_ROOT");
    if (root != nullptr && path == std::string_view("/etc/hba.conf")) {
        // With TVQ_ROOT=/tmp/r this opens /tmp/r/etc/hba.conf. The temporary string lives until
        // the call returns, so its c_str() stays valid.
        return next((root + std::string(path)).c_str(), mode);
    }
    return next(path, mode);
}

namespace {

long openDescriptors() {
    // The iterator's own descriptor on the directory is counted too, alike in each call, so it
    // cancels out when two results are compared.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

int listDevices() {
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
    // getNextData() takes the current adapter before reset() deletes it, and a null result ends
    // the loop.
    for (std::unique_ptr<FcHbaAdapter> adapter(hbas.getFirstData(status)); adapter;
         adapter.reset(hbas.getNextData(adapter.get(), status))) {
        std::cout << adapter->getName() << " (status " << status << ", slot " << adapter->getPCISlot() << ") has "
                  << adapter->ports.size() << " ports\n";
        for (const auto& port : adapter->ports) {
            std::cout << "  " << port.getPortNumber() << ' ' << port.portWWNtoString() << ' ' << port.getPortStateStr()
                      << ' ' << port.FcHbaPortSpeedToStr(port.getPortSpeed()) << '\n';
        }
    }
    return 0;
}

}  // namespace

int main() {
    const auto descriptors = openDescriptors();
    const int result = listDevices();
    // The locals of listDevices() are destroyed by now, so what their destructors close is not
    // counted.
    if (openDescriptors() != descriptors) {
        std::cout << "descriptors were left open\n";
        return 1;
    }
    return result;
}
