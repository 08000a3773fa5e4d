/*
 * Describes an enclosure and its drive cage as two separate physical packages built from the same
 * snapshot entry. Each getInstance finds the enclosure, adds its own identity properties and then
 * calls addPackageDescription for the ones that both share. Both are keyed by controller index and
 * box number, so a missing serial number does not affect their paths.
 */
#include "providers/velora/physical/EnclosurePackages.h"

#include "providers/common/Properties.h"
#include "providers/velora/physical/Attachment.h"

namespace TVQ {
namespace {

// Empty text becomes the placeholder, so the property always has a value. The cage uses this for
// its serial number only and passes manufacturer and model through unlessEmpty.
std::string orNotAvailable(const std::string& text) {
    return text.empty() ? kNotAvailable : text;
}

void addPackageDescription(CmpiInstance& instance, const char* description) {
    addTexts(instance, {"PartNumber", "Version"}, kNotAvailable);
    instance.addProperty("Description", description);
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);
}

}  // namespace

CmpiObjectPath TVQ_VXStorageEnclosure::getPath() const {
    return makeStorageEnclosurePath(getControllerIndex(), getEnclosureBoxNumber());
}

CmpiInstance TVQ_VXStorageEnclosure::getInstance() const {
    const auto& enclosure = findEnclosure();
    // Read once, because the two names and the Location value must all come from the same text.
    const auto location = locationText(enclosure);
    auto instance = instanceWithKeys();
    instance.addProperty("SerialNumber", orNotAvailable(enclosure.getSerialNumber()));
    addTexts(instance, {"ElementName", "Name"}, location);
    instance.addProperty("Manufacturer", orNotAvailable(enclosure.getManufacturer()));
    instance.addProperty("Model", orNotAvailable(enclosure.getModel()));
    addPackageDescription(instance, "Velora Enclosure Physical Package");
    instance.addProperty("Location", attachmentOf(location));
    return instance;
}

CmpiObjectPath TVQ_VXDriveCage::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Tag", concat(kClassName, '-', key())}});
}

CmpiInstance TVQ_VXDriveCage::getInstance() const {
    const auto& enclosure = findEnclosure();
    auto instance = instanceWithKeys();
    // The cage is named by its serial number. Cages without one share the placeholder as their
    // name, and the Tag built from the box key still keeps them apart.
    addTexts(instance, {"SerialNumber", "Name"}, orNotAvailable(enclosure.getSerialNumber()));
    instance.addProperty("ElementName", "Port: " + pathsToPortStr(enclosure.getPaths()));
    instance.addProperty("Manufacturer", unlessEmpty(enclosure.getManufacturer()));
    instance.addProperty("Model", unlessEmpty(enclosure.getModel()));
    addPackageDescription(instance, "Velora Drive Cage");
    instance.addProperty("BackplaneSpeed", enclosure.getBackplaneSpeed());
    instance.addProperty("DriveBays", enclosure.getDriveBays());
    instance.addProperty("DuplexLocation", enclosure.getDuplexLocation());
    return instance;
}

}  // namespace TVQ
