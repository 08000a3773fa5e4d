/*
 * Publishes two location records for an enclosure: how it is attached, and where its drive cage
 * sits. Each getInstance looks the enclosure up again in the last accepted snapshot, so a vanished
 * one fails before any property is added. The cage's port list is the exception, because the
 * constructor fills it once. Both paths use the same box key, so the class name is what tells them
 * apart.
 */
#include "providers/velora/physical/EnclosureLocations.h"

#include "platform/util/Table.h"
#include "providers/common/Properties.h"
#include "providers/velora/physical/Attachment.h"

namespace TVQ {
namespace {

constexpr const char* kEnclosureGone = "getInstance, findEnclosureInVector could not find drive based on serial #";

// What a location's tag, or a piece of its information, stands for.
constexpr std::uint16_t kPortInformation = 13;
constexpr std::uint16_t kAttachmentTag = 19;
constexpr std::uint16_t kDuplexTag = 22;

constexpr Row<Attachment, const char*> kAttachmentTexts[] = {
    {Attachment::Unknown, "Unknown"},
    {Attachment::Internal, "Internal"},
    {Attachment::External, "External"},
};

constexpr Row<DuplexLocation, const char*> kDuplexTexts[] = {
    {DuplexLocation::NonDuplex, "Non Duplex"},
    {DuplexLocation::Top, "Duplex Top"},
    {DuplexLocation::Bottom, "Duplex Bottom"},
};

}  // namespace

CmpiObjectPath TVQ_VXStorageEnclosureLocation::getPath() const {
    return makePath({{"Name", kClassName}, {"PhysicalPosition", key()}});
}

CmpiInstance TVQ_VXStorageEnclosureLocation::getInstance() const {
    const auto& enclosure = findEnclosure(kEnclosureGone);
    auto instance = instanceWithKeys();
    addTexts(instance, {"Caption", "Description", "ElementName"}, locationText(enclosure));
    // The text comes from the ports of the current paths, and the number added after it says what
    // kind of tag the text is.
    instance.addProperty("ElementLocationTag",
                         lookUp(kAttachmentTexts, attachmentOf(pathsToPortStr(enclosure.getPaths()))));
    instance.addProperty("ElementLocationTagDesc", kAttachmentTag);
    return instance;
}

TVQ_VXDriveCageLocation::TVQ_VXDriveCageLocation(const Logger& logger, VeloraController& controller,
                                                 const VeloraEnclosure& enclosure)
    : EnclosureElement(logger, kClassName, controller, enclosure) {
    // Each path adds one entry, in path order, so a port shared by two paths appears twice. Later
    // snapshots do not change the list.
    for (const auto& path : enclosure.getPaths()) {
        _ports.push_back(path.getPort());
    }
}

CmpiObjectPath TVQ_VXDriveCageLocation::getPath() const {
    return makePath({{"Name", kClassName}, {"PhysicalPosition", key()}});
}

CmpiInstance TVQ_VXDriveCageLocation::getInstance() const {
    const auto& enclosure = findEnclosure(kEnclosureGone);
    auto instance = instanceWithKeys();
    addTexts(instance, {"Caption", "Description", "ElementName"}, "Drive Cage");
    instance.addProperty("ElementLocationTag", lookUp(kDuplexTexts, enclosure.getDuplexLocation()));
    instance.addProperty("ElementLocationTagDesc", kDuplexTag);
    instance.addProperty("LocationInformation", CmpiCpp::makeCmpiArray(_ports));
    // This array must match LocationInformation entry for entry. Three ports give {13, 13, 13},
    // and an enclosure without paths gives two empty arrays.
    instance.addProperty("LocationInfoDesc",
                         CmpiCpp::makeCmpiArray(std::vector<std::uint16_t>(_ports.size(), kPortInformation)));
    return instance;
}

}  // namespace TVQ
