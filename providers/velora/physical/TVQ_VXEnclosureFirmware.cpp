/*
 * Publishes an enclosure's firmware as a software identity, read from the enclosure's entry in the
 * last accepted snapshot and keyed by its controller and box.
 */
#include "providers/velora/physical/TVQ_VXEnclosureFirmware.h"

#include "providers/common/Properties.h"

namespace TVQ {
namespace {

constexpr const char* kTitle = "Storage Enclosure Processor Firmware";

}  // namespace

CmpiObjectPath TVQ_VXEnclosureFirmware::getPath() const {
    return makePath({{"InstanceID", concat("QXR:", kClassName, '-', key())}});
}

CmpiInstance TVQ_VXEnclosureFirmware::getInstance() const {
    const auto& enclosure = findEnclosure();
    auto instance = instanceWithKeys();
    addTexts(instance, {"Caption", "Name", "Description"}, kTitle);
    instance.addProperty("Manufacturer", unlessEmpty(enclosure.getManufacturer()));
    addFirmwareClassification(instance, kTitle);
    instance.addProperty("VersionString", unlessEmpty(enclosure.getFWVersion()));
    // Takes the raw version text, not the unlessEmpty form used for VersionString, so the helper
    // is also called when the version is empty.
    addMajorAndMinorVersion(instance, enclosure.getFWVersion());
    instance.addProperty("IsEntity", true);
    // An enclosure that reports no model gets no target at all, rather than an empty one.
    if (const auto& model = enclosure.getModel(); !model.empty()) {
        addTargetModel(instance, model, kStorageDeviceCategory);
    }
    return instance;
}

}  // namespace TVQ
