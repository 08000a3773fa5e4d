// The pieces that the keys of drives and enclosures are made of.
#pragma once

#include <string>

#include "platform/hardware/VeloraDisks.h"

namespace TVQ {

std::string stripWhitespace(std::string_view text);

/// What the keys of one physical drive's objects rest on. It stays the same for as long as the drive's identity does.
class DiskKey {
public:
    DiskKey(int controllerNumber, const VeloraPhysicalDisk& disk);

    bool hasSerialNumber() const { return !_serial.empty(); }

    // Without white space.
    const std::string& serial() const { return _serial; }
    /// Such as "Spindle600-DSK01".
    std::string modelAndSerial() const;

    // What stands in for a missing serial number, such as "1:4" and "2-1:4".
    std::string boxAndBay() const;
    std::string controllerBoxAndBay() const;

    /// Unique on the host: `modelAndSerial` or, without a serial number, `controllerBoxAndBay`.
    std::string hostWide() const { return hasSerialNumber() ? modelAndSerial() : controllerBoxAndBay(); }

    const std::string& model() const { return _model; }

private:
    std::string _model;
    std::string _serial;
    int _controllerNumber;
    int _box;
    int _bay;
};

/// Controller number and box, such as "1-3".
std::string enclosureKey(int controllerNumber, int enclosureBoxNumber);

}  // namespace TVQ
