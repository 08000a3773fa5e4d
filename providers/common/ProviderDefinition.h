#pragma once

#include "platform/framework/Decorators.h"

namespace TVQ {

/// All that the shared entry points need to know of one provider library.
struct ProviderDefinition {
    const char* providerName;
    std::unique_ptr<CmpiManagedInstance> (*createAutostartInstance)(const Logger& logger);
    ProviderCreator createProvider;
};

/// Each provider library defines it, as a constant.
extern const ProviderDefinition kProviderDefinition;

/// Makes a `Made` for one of the two factories.
template <class Made, class Base, class... Arguments>
std::unique_ptr<Base> factoryOf(Arguments... arguments) {
    return std::make_unique<Made>(arguments...);
}

}  // namespace TVQ
