// What makes this library the base-server provider.
#include "providers/baseserver/TVQBaseServerProvider.h"
#include "providers/common/AutostartInstance.h"
#include "providers/common/ProviderDefinition.h"

namespace TVQ {
namespace {

// Has no state or behaviour of its own; it only gives the shared autostart instance its name and a
// stagger of 0.
class TVQ_AutoStartBaseServer final : public AutostartInstance {
public:
    explicit TVQ_AutoStartBaseServer(const Logger& logger)
        : AutostartInstance(logger, "TVQ_AutoStartBaseServer", /*stagger=*/0) {}
};

}  // namespace

// Ties the provider's name to the factories for its two objects.
constexpr ProviderDefinition kProviderDefinition = {
    .providerName = "TVQBaseServer",
    .createAutostartInstance = factoryOf<TVQ_AutoStartBaseServer>,
    .createProvider = factoryOf<TVQBaseServerProvider>,
};

}  // namespace TVQ
