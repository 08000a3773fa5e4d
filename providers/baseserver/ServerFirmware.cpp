/*
 * Builds the paths and instances of the system firmware and of the programmable logic firmware.
 * The system firmware reads its stored data at each request and leaves out some properties that
 * the data lacks. The logic firmware copies version, index and product name when it is
 * constructed, and composes its texts from them and one of two constant sets. In both, a number in
 * the key tells instances of the same class apart.
 */
#include "providers/baseserver/ServerFirmware.h"

#include "providers/common/Health.h"
#include "providers/common/Properties.h"

namespace TVQ {
namespace {

constexpr std::uint16_t kBiosClassification = 11;
constexpr auto kSystemFirmwareHealth = Health::ok("System Firmware Status: OK");

struct Classification {
    std::uint16_t code;
    const char* text;
};

constexpr Row<BootIndicator, Classification> kClassifications[] = {
    {BootIndicator::Legacy, {kBiosClassification, "System Firmware"}},
    {BootIndicator::Uefi, {kFirmwareClassification, "Unified Extensible Firmware Interface(UEFI)"}},
};

/// A boot indicator without a row leaves the one element of each array null.
void addClassification(CmpiInstance& instance, BootIndicator indicator) {
    using CmpiCpp::CmpiArray;
    using CmpiCpp::CmpiData;
    // Two outcomes differ here: a missing indicator was already replaced by `Legacy` in the
    // caller, while one that is present but has no row ends as null elements.
    const auto row = lookUp(kClassifications, indicator);
    instance.addProperty("Classifications", CmpiArray{CMPI_uint16, {row ? CmpiData(row->code) : CmpiData()}});
    instance.addProperty("ClassificationDescriptions",
                         CmpiArray{CMPI_string, {row ? CmpiData(row->text) : CmpiData()}});
}

/// What a programmable logic device is called.
struct LogicDeviceTexts {
    // The product name goes between these two, with no space added, so the texts carry their own.
    // For a product "P1", the backplane set gives "QB-P1 Backplane Programmable Logic Device".
    const char* beforeProduct;
    const char* afterProduct;
    const char* category;
    const char* classification;
};

constexpr LogicDeviceTexts kSystemLogic = {
    " System Programmable Logic Device(",
    ")",
    "System Programmable Logic Device",
    "System Programmable Logic Device CPLD Firmware",
};

constexpr LogicDeviceTexts kBackplaneLogic = {
    "QB-",
    " Backplane Programmable Logic Device",
    "QB-Backplane Programmable Logic Device",
    "QB-Backplane Programmable Logic Device  Firmware",
};

}  // namespace

CmpiObjectPath TVQ_SystemFirmware::getPath() const {
    _logger.info("getPath()");
    // `_number` comes from the builder and starts at 1, so the first ID ends in ":1".
    return makePath({{"InstanceID", concat("QXR:", kClassName, ':', _number)}});
}

CmpiInstance TVQ_SystemFirmware::getInstance() const {
    _logger.info("getInstance()");
    auto instance = instanceWithKeys();
    addHealthState(instance, kSystemFirmwareHealth);
    instance.addProperty("Manufacturer", "QXN");
    instance.addProperty("IsEntity", true);
    addClassification(instance, _data.getSFWBootIndicator().value_or(BootIndicator::Legacy));
    addOperationalStatus(instance, kSystemFirmwareHealth);
    addStatusDescriptions(instance, kSystemFirmwareHealth);
    instance.addProperty("Caption", _data.getSFWCaption());
    // One name fills all three properties; without it, none of them is added.
    if (const auto& name = _data.getSFWElementName()) {
        addTexts(instance, {"Name", "ElementName", "Description"}, *name);
    }
    if (const auto& version = _data.getSFWVersion()) {
        instance.addProperty("VersionString", version);
        // Added only beside a version. If the data has a version but no major and minor text, an
        // empty text is passed on.
        addMajorAndMinorVersion(instance, _data.getSFWMajminVersion().value_or(""));
    }
    if (const auto& family = _data.getSFWIdentityInfo()) {
        // The two arrays belong together: the type at an index says what kind of value stands at
        // the same index of the other, so both are added or neither.
        instance.addProperty("IdentityInfoValue", stringArray({*family}));
        instance.addProperty("IdentityInfoType", stringArray({"CIM:SoftwareFamily"}));
    }
    if (const auto date = _data.getSFWReleaseDate()) {
        instance.addProperty("ReleaseDate", CmpiCpp::makeCmpiDateTime(*date));
    }
    return instance;
}

// Copies all it needs, so `system` may go away afterwards. `at` throws for an index past the list
// of versions, and a missing product name becomes an empty text.
TVQ_CPLDFirmware::TVQ_CPLDFirmware(const Logger& logger, const ComputerSystemMRADataObject& system, std::size_t index)
    : CimObject(logger, kClassName),
      _version(system.getCPLDFirmwareVersion().at(index)),
      _index(index),
      _qbChassisCPLD(system.getQBChassisCPLD()),
      _productName(system.getSystemProductName().value_or("")) {
    _logger.info("cpldFirmwareVersion:%s", _version.c_str());
    _logger.info("qbChassisCPLD:%d", static_cast<int>(_qbChassisCPLD));
    _logger.info("product name:%s", _productName.c_str());
}

CmpiObjectPath TVQ_CPLDFirmware::getPath() const {
    // `_index` is the position in the system's list of versions and starts at 0.
    return makePath({{"InstanceID", concat("QXR:", kClassName, ':', _index)}});
}

CmpiInstance TVQ_CPLDFirmware::getInstance() const {
    // The flag is one for the whole system, so all of its logic devices take their texts from the
    // same set.
    const auto& texts = _qbChassisCPLD ? kBackplaneLogic : kSystemLogic;
    const auto device = concat(texts.beforeProduct, _productName, texts.afterProduct);
    const auto statusText = concat(device, " firmware is installed properly");
    const auto health = Health::ok(statusText);

    auto instance = instanceWithKeys();
    // The index sets apart devices of one product, as in "QB-P1 Backplane Programmable Logic
    // Device:0". The description further down goes without it.
    addTexts(instance, {"Name", "Caption", "ElementName"}, concat(device, ':', _index));
    addHealthState(instance, health);
    instance.addProperty("Status", "OK");
    addOperationalStatus(instance, health);
    addStatusDescriptions(instance, health);
    instance.addProperty("Description", device);
    // Pairs the product name with the category and index, such as "System Programmable Logic
    // Device:1" for the second device.
    addIdentityInfo(instance, _productName, concat(texts.category, ':', _index));
    // For product "P1" and version "05" this reads "P1 System CPLD 05".
    instance.addProperty("VersionString", concat(_productName, " System CPLD ", _version));
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", "Norvane");
    addFirmwareClassification(instance, texts.classification);
    return instance;
}

}  // namespace TVQ
