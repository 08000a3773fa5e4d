// Properties, and values of CIM's value maps, that several classes share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/cmpicpp/CmpiInstance.h"

namespace TVQ {

inline constexpr const char* kNotAvailable = "N/A";
inline constexpr const char* kVendorSpecificName = "Other Vendor Specific Name";
inline constexpr std::uint16_t kFirmwareClassification = 10;
inline constexpr const char* kStorageDeviceCategory = "Storage Device";

enum class RemovalConditions : std::uint16_t { NotApplicable = 2, WhenOff = 3, WhenOnOrOff = 4 };

/// For a property that is left out when its text is empty.
inline std::optional<std::string> unlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

/// The same text under each of the names, in their order.
void addTexts(CmpiCpp::CmpiInstance& instance, std::initializer_list<const char*> names, const std::string& text);

/// `NameFormat`, `OtherIdentifyingInfo` and `IdentifyingDescriptions` of a system that is also known as `otherName`.
void addVendorSpecificName(CmpiCpp::CmpiInstance& instance, std::string_view otherName);

/// `EnabledDefault`, `EnabledState` and `RequestedState` of an element that cannot be switched.
void addEnabledStates(CmpiCpp::CmpiInstance& instance);

/// `ExtentStatus` of a drive's extent or of a volume.
void addExtentStatus(CmpiCpp::CmpiInstance& instance, bool rebuilding);

/// `MajorVersion` and `MinorVersion`, each if the version has it.
void addMajorAndMinorVersion(CmpiCpp::CmpiInstance& instance, std::string_view version);

/// Those two and `RevisionNumber`.
void addVersionNumbers(CmpiCpp::CmpiInstance& instance, std::string_view version);

/// `Classifications` and `ClassificationDescriptions` of firmware.
void addFirmwareClassification(CmpiCpp::CmpiInstance& instance, std::string_view description);

/// `IdentityInfoType` and `IdentityInfoValue` of a software identity. The family gets "QXR:" before it.
void addIdentityInfo(CmpiCpp::CmpiInstance& instance, std::string_view family, std::string_view category);

/// `ElementName`, `TargetTypes` and the identity info of firmware that is named after the model it runs on.
void addTargetModel(CmpiCpp::CmpiInstance& instance, const std::string& model, std::string_view category);

/// `ElementSoftwareStatus` and `UpgradeCondition` of software that is installed on an element and runs there.
void addCurrentSoftwareStatus(CmpiCpp::CmpiInstance& instance);

}  // namespace TVQ
