#pragma once

#include "providers/common/CimObject.h"

namespace TVQ {

/// Tells the host's autostart machinery where and how often to call the provider's "PerformWork".
class AutostartInstance : public CimObject {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    /// `stagger` is the seconds by which this provider's calls are set off from the others'.
    AutostartInstance(const Logger& logger, const char* className, std::uint16_t stagger);

private:
    std::uint16_t _stagger;
    std::string _startedHostName;
};

}  // namespace TVQ
