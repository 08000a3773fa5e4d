#include "platform/hardware/VeloraDisks.h"

#include <algorithm>

#include "platform/util/Text.h"

namespace TVQ {

bool VeloraPhysicalDisk::hasSerialNumber() const {
    return !trim(getSerialNumber()).empty();
}

bool VeloraLogicalDisk::hasSerialNumber() const {
    return !trim(getSerialNumber()).empty();
}

int VeloraLogicalDisk::getReplacedDiskID(int spareId) const {
    const auto found = replacedDiskIds.find(spareId);
    return found != replacedDiskIds.end() ? found->second : kNoDisk;
}

std::vector<const VeloraPhysicalDisk*> VeloraLogicalDisk::logicalToAllPhysicals(
    const VeloraPhysicalDisks& disks) const {
    std::vector<const VeloraPhysicalDisk*> members;
    for (const auto* ids : {&dataDiskIds, &spareDiskIds}) {
        for (const int id : *ids) {
            if (const auto* disk = disks.findById(id)) {
                members.push_back(disk);
            }
        }
    }
    std::ranges::sort(members);  // records lie in the order of their list
    members.erase(std::unique(members.begin(), members.end()), members.end());
    return members;
}

std::string identityOf(const VeloraEnclosure& enclosure) {
    return concat(enclosure.getEnclosureBoxNumber());
}

std::string identityOf(const VeloraPhysicalDisk& disk) {
    if (!disk.hasSerialNumber()) {
        return concat(disk.getEnclosureBoxNumber(), ':', disk.getBay());
    }
    return concat(disk.getModel(), '\0', disk.getSerialNumber());
}

// Without a serial number a logical drive is known by its number, which stays when a neighbour goes. No serial
// number holds the zero byte, so the two kinds never meet.
std::string identityOf(const VeloraLogicalDisk& volume) {
    if (!volume.hasSerialNumber()) {
        return concat('\0', volume.getLogicalVolumeNumber());
    }
    return volume.getSerialNumber();
}

std::string pathsToPortStr(const VeloraPhysicalPaths& paths) {
    return join(paths, ",", [](const VeloraPhysicalPath& path) { return path.getPort(); });
}

// Readers look for the capitals I, E and X of the port names in this text, so its own words have none.
std::string pathsToUserStr(const VeloraPhysicalPaths& paths, int bay) {
    auto text = paths.empty() ? "No path" : concat("Port:", pathsToPortStr(paths), " Box:", paths.front().box);
    return bay != kNoBay ? concat(text, " Bay:", bay) : text;
}

}  // namespace TVQ
