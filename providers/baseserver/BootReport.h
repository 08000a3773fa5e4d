#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/cmpicpp/CmpiDateTime.h"
#include "platform/hardware/ServerData.h"

namespace TVQ {

/// What the instance build learns of the server's last start, for the alerts to tell.
struct BootReport {
    std::string lastBootUpTime;  // as the hypervisor wrote it; empty when it did not
    ShutdownCause shutdownCause = ShutdownCause::None;
    bool postErrorOccurred = false;
    std::vector<std::uint8_t> postErrorCodes;
    std::vector<std::string> postErrorMessages;  // parallel to the codes, but maybe fewer

    /// Nothing when the hypervisor's text is no point in time.
    std::optional<std::time_t> bootUpTime() const {
        const auto time = CmpiCpp::makeCmpiDateTime(lastBootUpTime);
        return time && !time->interval ? std::optional(time->getTimeT()) : std::nullopt;
    }
};

}  // namespace TVQ
