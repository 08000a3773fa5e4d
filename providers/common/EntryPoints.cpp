// The four symbols that a provider library exports.
#include "platform/cmpicpp/CmpiProviderRegistry.h"
#include "platform/framework/TVQUtil.h"
#include "platform/hardware/HostDescription.h"
#include "providers/common/ProviderDefinition.h"

namespace TVQ {
namespace {

using CmpiCpp::CmpiBroker;
using CmpiCpp::CmpiProvider;
using CmpiCpp::CmpiProviderRegistry;

// The optional layer next to the provider itself. It gets the function that creates the provider,
// not a finished provider.
std::unique_ptr<CmpiProvider> createPerfmonDecorator(CmpiBroker broker, const Logger& logger) {
    return std::make_unique<PerfmonDecorator>(broker, logger, kProviderDefinition.createProvider);
}

std::unique_ptr<CmpiProvider> createAutostartDecorator(CmpiBroker broker, const Logger& logger) {
    auto autostart = kProviderDefinition.createAutostartInstance(logger);
    // The layers from the outside in are logging, autostart, performance monitoring if enabled,
    // and the real provider. Both candidates have the same signature, so the autostart layer need
    // not know which one follows. The setting is read when the chain is built, and a later change
    // does not alter a chain that exists.
    const auto next = TVQUtil::PerfmonEnabled() ? createPerfmonDecorator : kProviderDefinition.createProvider;
    return std::make_unique<AutostartDecorator>(broker, logger, std::move(autostart), next);
}

// Starts the chain with the outermost layer and passes on the function that makes the next one.
std::unique_ptr<CmpiProvider> createLoggedProvider(CmpiBroker broker, const Logger& logger) {
    const HardwareMoment moment;  // it also reads the log level before the first line
    return std::make_unique<LoggedProvider>(broker, logger, createAutostartDecorator);
}

// One registry serves all four entry points. It is built on the first call, which C++ guarantees
// to happen once even when threads arrive together. That first call comes from inside the try
// block of createMI, so a constructor that throws leads to null there.
CmpiProviderRegistry& providerRegistry() {
    static CmpiProviderRegistry registry(kProviderDefinition.providerName);
    return registry;
}

/// Null is the only way to tell the object manager of a failure; the next call tries afresh.
template <class MI>
MI* createMI(const char* entryPoint, CmpiBroker broker, const char* name,
             MI* (CmpiProviderRegistry::*getMI)(const CmpiProviderRegistry::Factory&)) {
    // The null test has to come first, before the name is compared. A name that belongs to another
    // provider is turned down without a log line.
    if (name == nullptr || !CmpiCpp::equalNames(name, kProviderDefinition.providerName)) {
        return nullptr;
    }
    Logger::nameLibrary(kProviderDefinition.providerName);
    // Declared outside the try block because the handlers below log through it.
    Logger logger;
    try {
        logger.appendLogSource(name);
        // The member pointer selects which kind of MI the registry returns. The lambda holds
        // broker and logger by reference, and both end with this call, so the factory must not be
        // kept for use after getMI returns.
        return (providerRegistry().*getMI)([&] { return createLoggedProvider(broker, logger); });
    } catch (const CmpiStatus& status) {
        logger.error("%s: %s constructor threw CmpiStatus exception: %s", entryPoint, name, status.str().c_str());
    } catch (const std::exception& error) {
        logger.error("%s: %s constructor threw std::exception: %s", entryPoint, name, error.what());
    } catch (...) {
        logger.error("%s: %s constructor threw unknown exception", entryPoint, name);
    }
    // The three handlers all end up here. No exception may pass this point, since the callers are
    // C entry points.
    return nullptr;
}

}  // namespace

extern "C" {

// MI is deduced from the registry method that is passed, so each entry point differs only in that
// argument. __func__ puts the exported name into the error lines.
CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker, const CMPIContext* /*context*/, const char* name,
                                           CMPIStatus* /*status*/) {
    return createMI(__func__, broker, name, &CmpiProviderRegistry::getInstanceMI);
}

CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker, const CMPIContext* /*context*/,
                                                 const char* name, CMPIStatus* /*status*/) {
    return createMI(__func__, broker, name, &CmpiProviderRegistry::getAssociationMI);
}

CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker, const CMPIContext* /*context*/, const char* name,
                                       CMPIStatus* /*status*/) {
    return createMI(__func__, broker, name, &CmpiProviderRegistry::getMethodMI);
}

// As in the other three, the status argument is left untouched, so a failure shows only as a null
// result.
CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker, const CMPIContext* /*context*/,
                                               const char* name, CMPIStatus* /*status*/) {
    return createMI(__func__, broker, name, &CmpiProviderRegistry::getIndicationMI);
}

}  // extern "C"
}  // namespace TVQ
