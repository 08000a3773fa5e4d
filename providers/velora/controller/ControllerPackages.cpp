/*
 * Presents one controller board as two packages and a product, all filled from the controller's
 * current snapshot. The two packages carry the same board properties and the same `Tag` key, so
 * their `CreationClassName` tells them apart. Helpers fill what the packages share.
 */
#include "providers/velora/controller/ControllerPackages.h"

#include "providers/common/Properties.h"
#include "providers/velora/identity/ControllerIdentity.h"

namespace TVQ {
namespace {

constexpr const char* kUnknownKey = "UNKNOWN";

// A serial number that contains "NoSerialNum" anywhere is kept out of `SerialNumber`, but `Name`
// still shows it.
void addSerialNumber(CmpiInstance& instance, const VeloraControllerData& data) {
    const auto& serial = data.getControllerSerialNumber();
    if (serial && !contains(*serial, "NoSerialNum")) {
        instance.addProperty("SerialNumber", serial);
    }
    instance.addProperty("Name", serial);
}

void addBoard(CmpiInstance& instance, const VeloraControllerData& data) {
    instance.addProperty("Manufacturer", data.getManufacturer());
    instance.addProperty("Model", data.getModel());
    addTexts(instance, {"PartNumber", "Version"}, kNotAvailable);
    instance.addProperty("Description", "Host Based RAID Controller");
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);
}

}  // namespace

CmpiObjectPath TVQ_VXPhysicalPackage::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Tag", systemName()}});
}

CmpiInstance TVQ_VXPhysicalPackage::getInstance() const {
    const auto& data = snapshot();
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", getControllerElementName(data));
    addSerialNumber(instance, data);
    addBoard(instance, data);
    return instance;
}

CmpiObjectPath TVQ_VXArrayControllerPhysicalPackage::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Tag", systemName()}});
}

CmpiInstance TVQ_VXArrayControllerPhysicalPackage::getInstance() const {
    const auto& data = snapshot();
    auto instance = instanceWithKeys();
    addSerialNumber(instance, data);
    instance.addProperty("ElementName", getControllerElementName(data));
    addBoard(instance, data);
    return instance;
}

// Key values must be present, so a model or firmware version that cannot be read becomes "UNKNOWN"
// instead of being left out. If it becomes readable later, the path changes with it.
CmpiObjectPath TVQ_VXProduct::getPath() const {
    const auto& data = snapshot();
    return makePath({
        {"IdentifyingNumber", numberedClassName()},
        {"Name", data.getModel().value_or(kUnknownKey)},
        {"Vendor", "QXN"},
        {"Version", data.getFWVersion().value_or(kUnknownKey)},
    });
}

CmpiInstance TVQ_VXProduct::getInstance() const {
    // Starts from the path alone and adds the key properties last, after `ElementName`, where the
    // packages begin with `instanceWithKeys()`.
    CmpiInstance instance(getPath());
    instance.addProperty("ElementName", getControllerElementName(snapshot()));
    instance.addKeyProperties();
    return instance;
}

}  // namespace TVQ
