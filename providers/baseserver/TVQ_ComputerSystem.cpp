#include "providers/baseserver/TVQ_ComputerSystem.h"

#include "platform/util/Table.h"
#include "providers/common/Properties.h"

namespace TVQ {
namespace {

enum class ResetCapability : std::uint16_t { Disabled = 3, Enabled = 4 };

constexpr Row<LedState, std::uint16_t> kLocationIndicators[] = {
    {LedState::On, 2},
    {LedState::Off, 3},
    {LedState::Blinking, 5},
};

void addOwners(CmpiInstance& instance, const ComputerSystemMRADataObject& data) {
    instance.addProperty("PrimaryOwnerName", data.getPrimaryOwnerName());
    instance.addProperty("PrimaryOwnerContact", data.getPrimaryOwnerContact());
    instance.addProperty("PrimaryOwnerPager", data.getPrimaryOwnerPager());
    instance.addProperty("SecondaryOwnerName", data.getSecondaryOwnerName());
    instance.addProperty("SecondaryOwnerContact", data.getSecondaryOwnerContact());
    instance.addProperty("SecondaryOwnerPager", data.getSecondaryOwnerPager());
}

void addCapabilities(CmpiInstance& instance, const ComputerSystemMRADataObject& data) {
    if (const auto resettable = data.canSystemBeReset()) {
        instance.addProperty("ResetCapability", *resettable ? ResetCapability::Enabled : ResetCapability::Disabled);
    }
    if (data.get_isStormwing()) {
        instance.addProperty("PartitionNumber", data.getPartitionNumber().value_or("None"));
        instance.addProperty("Dedicated", uint16Array({2, 32569, 32572}));  // other, and two values of the vendor's
    } else {
        instance.addProperty("Dedicated", uint16Array({0}));  // not dedicated
    }
}

void addIdentification(CmpiInstance& instance, const ComputerSystemMRADataObject& data) {
    const std::pair<const char*, std::string> identifiers[] = {
        {"CIM:GUID", data.getSystemUUID().value_or("")},
        {"CIM:MAC", data.getSystemMACAddress().value_or("")},
        {"CIM:Model:SerialNumber",
         concat(data.getSystemProductName().value_or(""), ':', data.getSystemSerialNumber().value_or(""))},
        {"CIM:Tag", "1"},
        {"CIM:CorrelatableID", data.getSystemCorrelatableId().value_or("")},
        {"QXR:ProductID", data.getSystemProductID().value_or("")},
        {"QXR:TVQTarget", "x86-vmwarehost"},
    };
    std::vector<std::string> descriptions;
    std::vector<std::string> values;
    for (const auto& [description, value] : identifiers) {
        descriptions.emplace_back(description);
        values.push_back(value);
    }
    instance.addProperty("IdentifyingDescriptions", CmpiCpp::makeCmpiArray(descriptions));
    instance.addProperty("OtherIdentifyingInfo", CmpiCpp::makeCmpiArray(values));
    instance.addProperty("Model", data.getSystemProductName());
    instance.addProperty("SerialNumber", data.getSystemSerialNumber());
    instance.addProperty("IdentifyingNumber", data.getSystemUUID());
}

}  // namespace

CmpiObjectPath TVQ_ComputerSystem::getPath() const {
    return TVQUtil::getComputerSystemPath();
}

CmpiInstance TVQ_ComputerSystem::getInstance() const {
    const auto hostName = TVQUtil::getHostName();
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", hostName);
    instance.addProperty("NameFormat", "DNSName");
    addOwners(instance, _data);
    instance.addProperty("Roles", stringArray({"not set"}));
    instance.addProperty("EnabledState", std::uint16_t{5});     // not applicable
    instance.addProperty("RequestedState", std::uint16_t{12});  // not applicable
    instance.addProperty("Status", "OK");
    addTexts(instance, {"Description", "Caption"}, hostName);
    instance.addProperty("TimeOfLastStateChange", CmpiCpp::CmpiDateTime{.interval = true});
    addCapabilities(instance, _data);
    addIdentification(instance, _data);

    _source.refreshData(_data);
    instance.addProperty("IncludedInSolution", _data.getIncludedInSolution());
    instance.addProperty("SolutionName", unlessEmpty(_data.getSolutionName().value_or("")));
    instance.addProperty("LocationIndicator", locationIndicator());
    return instance;
}

/// The system's own locator decides; failing that, the last of the enclosure's.
std::optional<std::uint16_t> TVQ_ComputerSystem::locationIndicator() const {
    const auto leds = computerSystemLedMRAFactory();
    if (!leds) {
        _logger.error("failed to get computerSystemLedMRA from factory");
        return std::nullopt;
    }
    std::optional<std::uint16_t> indicator;
    for (const auto* led = leds->getFirstData(); led != nullptr; led = leds->getNextData()) {
        const auto type = led->getComputerSystemLedType();
        const auto state = led->getComputerSystemLedState();
        if (state && (type == LedType::SystemLocator || type == LedType::EnclosureLocator)) {
            indicator = lookUp(kLocationIndicators, state).value_or(0);
        }
        if (type == LedType::SystemLocator) {
            break;
        }
    }
    return indicator;
}

}  // namespace TVQ
