/*
 * Builds the key texts of drives and enclosures from values copied out of the disk record, so a
 * `DiskKey` does not need the record afterwards.
 */
#include "providers/velora/identity/DeviceKeys.h"

#include "platform/util/Text.h"

namespace TVQ {

// Removes white space inside the text too, not just at its ends. A serial number of blanks becomes
// empty, which makes `hostWide` use the controller, box and bay.
std::string stripWhitespace(std::string_view text) {
    std::string stripped(text);
    std::erase_if(stripped, [](char letter) { return kWhiteSpace.find(letter) != std::string_view::npos; });
    return stripped;
}

DiskKey::DiskKey(int controllerNumber, const VeloraPhysicalDisk& disk)
    : _model(stripWhitespace(disk.getModel())),
      _serial(stripWhitespace(disk.getSerialNumber())),
      _controllerNumber(controllerNumber),
      _box(disk.getEnclosureBoxNumber()),
      _bay(disk.getBay()) {}

std::string DiskKey::modelAndSerial() const {
    return concat(_model, '-', _serial);
}

std::string DiskKey::boxAndBay() const {
    return concat(_box, ':', _bay);
}

std::string DiskKey::controllerBoxAndBay() const {
    return concat(_controllerNumber, '-', boxAndBay());
}

std::string enclosureKey(int controllerNumber, int enclosureBoxNumber) {
    return concat(controllerNumber, '-', static_cast<unsigned>(enclosureBoxNumber));
}

}  // namespace TVQ
