#include "providers/velora/logical/TVQ_VXStorageSetting.h"

#include "platform/hardware/VeloraTexts.h"
#include "providers/velora/logical/Redundancy.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kNotChangeable = 0;

/// A setting that cannot be changed has one value for its goal and both its bounds.
void addGoalAndBounds(CmpiInstance& instance, std::string_view name, const CmpiCpp::CmpiData& value) {
    for (const char* suffix : {"Goal", "Max", "Min"}) {
        instance.addProperty(concat(name, suffix), value);
    }
}

/// Unlike the volume, the setting tells no redundancy for the triple mirrors.
std::optional<Redundancy> redundancyGoalOf(FaultTolerance tolerance) {
    return tolerance < FaultTolerance::Raid1Triple ? redundancyOf(tolerance) : std::nullopt;
}

}  // namespace

CmpiObjectPath TVQ_VXStorageSetting::getPath() const {
    return makeSerialNumberPath();
}

CmpiInstance TVQ_VXStorageSetting::getInstance() const {
    const auto tolerance = record().getTolerance();
    auto instance = instanceWithKeys();
    instance.addProperty("ChangeableType", kNotChangeable);
    addGoalAndBounds(instance, "DeltaReservation", std::uint8_t{0});
    instance.addProperty("ElementName", toleranceToStr(tolerance));
    instance.addProperty("NoSinglePointOfFailure", hasNoSinglePointOfFailure(tolerance));
    if (const auto redundancy = redundancyGoalOf(tolerance)) {
        addGoalAndBounds(instance, "DataRedundancy", redundancy->data);
        addGoalAndBounds(instance, "PackageRedundancy", redundancy->package);
    }
    return instance;
}

}  // namespace TVQ
