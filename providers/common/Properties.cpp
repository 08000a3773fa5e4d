/*
 * Adds groups of CIM properties whose names and fixed values several elements share, so that each
 * class writes them alike. Each function writes straight into the instance it is given and keeps
 * no state. Some build on others: the version functions nest, and the one for a target model ends
 * in the identity info.
 */
#include "providers/common/Properties.h"

#include "platform/framework/TVQUtil.h"
#include "platform/util/Text.h"

namespace TVQ {

using CmpiCpp::CmpiInstance;

void addTexts(CmpiInstance& instance, std::initializer_list<const char*> names, const std::string& text) {
    for (const char* name : names) {
        instance.addProperty(name, text);
    }
}

// The two arrays pair up by index: the one entry of `IdentifyingDescriptions` says what kind of
// name the one entry of `OtherIdentifyingInfo` is, so a further name needs an entry in both.
void addVendorSpecificName(CmpiInstance& instance, std::string_view otherName) {
    instance.addProperty("NameFormat", "Other");
    instance.addProperty("OtherIdentifyingInfo", CmpiCpp::stringArray({otherName}));
    instance.addProperty("IdentifyingDescriptions", CmpiCpp::stringArray({kVendorSpecificName}));
}

void addEnabledStates(CmpiInstance& instance) {
    instance.addProperty("EnabledDefault", std::uint16_t{2});   // enabled
    instance.addProperty("EnabledState", std::uint16_t{5});     // not applicable
    instance.addProperty("RequestedState", std::uint16_t{12});  // not applicable
}

void addExtentStatus(CmpiInstance& instance, bool rebuilding) {
    constexpr std::uint16_t kNotApplicable = 2;
    constexpr std::uint16_t kRebuild = 11;
    // The property is an array even for one value: {11} while rebuilding, otherwise {2}.
    instance.addProperty("ExtentStatus", CmpiCpp::uint16Array({rebuilding ? kRebuild : kNotApplicable}));
}

void addMajorAndMinorVersion(CmpiInstance& instance, std::string_view version) {
    instance.addProperty("MajorVersion", TVQUtil::stringVersionToMajor(version));
    instance.addProperty("MinorVersion", TVQUtil::stringVersionToMinor(version));
}

void addVersionNumbers(CmpiInstance& instance, std::string_view version) {
    addMajorAndMinorVersion(instance, version);
    instance.addProperty("RevisionNumber", TVQUtil::stringVersionToRevision(version));
}

void addFirmwareClassification(CmpiInstance& instance, std::string_view description) {
    instance.addProperty("Classifications", CmpiCpp::uint16Array({kFirmwareClassification}));
    instance.addProperty("ClassificationDescriptions", CmpiCpp::stringArray({description}));
}

void addIdentityInfo(CmpiInstance& instance, std::string_view family, std::string_view category) {
    instance.addProperty("IdentityInfoType", CmpiCpp::stringArray({"CIM:SoftwareFamily", "QXR:SoftwareCategory"}));
    // Entry by entry this answers the types above: family "ABC" gives "QXR:ABC" for the software
    // family, then the category unchanged. Reordering one array alone would mislabel both values.
    instance.addProperty("IdentityInfoValue", CmpiCpp::stringArray({concat("QXR:", family), category}));
}

void addTargetModel(CmpiInstance& instance, const std::string& model, std::string_view category) {
    instance.addProperty("ElementName", model);
    instance.addProperty("TargetTypes", CmpiCpp::stringArray({model}));
    addIdentityInfo(instance, model, category);
}

void addCurrentSoftwareStatus(CmpiInstance& instance) {
    instance.addProperty("ElementSoftwareStatus", CmpiCpp::uint16Array({2, 6}));  // current, installed
    instance.addProperty("UpgradeCondition", std::uint16_t{3});                   // upgradeable by its owner
}

}  // namespace TVQ
