/*
 * Defines the constant that holds this provider's name and the factories for its autostart
 * instance and the provider itself.
 */
#include "providers/common/ProviderDefinition.h"

#include "providers/common/AutostartInstance.h"
#include "providers/velora/core/TVQVeloraProvider.h"

namespace TVQ {

class TVQ_AutoStartVelora final : public AutostartInstance {
public:
    static constexpr std::uint16_t kStaggerSeconds = 18;

    explicit TVQ_AutoStartVelora(const Logger& logger)
        : AutostartInstance(logger, "TVQ_AutoStartVelora", kStaggerSeconds) {}
};

// Designated initializers must follow the order in which ProviderDefinition declares its members.
const ProviderDefinition kProviderDefinition{
    .providerName = "TVQVelora",
    .createAutostartInstance = factoryOf<TVQ_AutoStartVelora>,
    .createProvider = factoryOf<TVQVeloraProvider>,
};

}  // namespace TVQ
