/*
 * Publishes the instance that tells the autostart machinery which namespace to call for this
 * provider, how often, and with what offset.
 */
#include "providers/common/AutostartInstance.h"

#include "providers/common/ProviderDefinition.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kPollIntervalSeconds = 30;

}  // namespace

// The host name is read once, here, so ProviderStartedHostname keeps the name from the start even
// if the host is renamed later.
AutostartInstance::AutostartInstance(const Logger& logger, const char* className, std::uint16_t stagger)
    : CimObject(logger, className), _stagger(stagger), _startedHostName(TVQUtil::getHostName()) {}

CmpiObjectPath AutostartInstance::getPath() const {
    return makePath({{"ProviderName", kProviderDefinition.providerName}});
}

CmpiInstance AutostartInstance::getInstance() const {
    auto instance = instanceWithKeys();
    instance.addProperty("WorkerMethodNameSpace", getNameSpace());
    instance.addProperty("WorkerPollInterval", kPollIntervalSeconds);
    instance.addProperty("WorkerPollIntervalStagger", _stagger);
    instance.addProperty("ProviderStartedHostname", _startedHostName);
    return instance;
}

}  // namespace TVQ
