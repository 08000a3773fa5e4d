// The host description stands in for the hardware and holds the settings; docs/host-description.md tells its shape.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/hardware/DeviceDescriptions.h"
#include "platform/hardware/Faults.h"
#include "platform/hardware/ServerData.h"
#include "platform/hardware/VeloraControllerData.h"
#include "platform/hardware/VeloraDisks.h"
#include "platform/logger/Logger.h"

namespace TVQ {

struct Settings {
    bool heartBeatIndicationsEnabled = false;
    bool testIndicationsEnabled = false;
    bool perfmonEnabled = false;
    std::uint32_t enterpriseNumber = 32473;  // the number reserved for documentation
    Logger::Level logLevel = Logger::Level::Warn;
};

struct HypervisorIdentity {
    std::optional<std::string> elementName;
    std::optional<std::string> lastStartTime;
};

struct ControllerDescription {
    VeloraControllerData data;
    VeloraDiskVectors attached;
    std::vector<VeloraLicense> licenses;
    bool supportsBeaconCarrierAuthentication = false;
    Faults faults;
};

struct HostDescription {
    std::optional<std::string> hostName;
    Settings settings;
    Faults faults;
    std::optional<std::vector<HypervisorIdentity>> hypervisor;
    std::optional<ComputerSystemMRADataObject> computerSystem;
    std::vector<ComputerSystemChassisMRADataObject> blades;
    std::vector<ComputerSystemMRALedDataObject> leds;
    std::vector<SFWMRADataObject> systemFirmware;
    std::vector<std::shared_ptr<const ControllerDescription>> controllers;
    std::vector<NicDescription> nics;
    std::vector<PCIDeviceDescription> pciDevices;
    std::vector<HbaDescription> hbas;
};

/// Names the file and the place in it.
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A fixed path of the host, under $TVQ_ROOT.
std::string hostPath(std::string_view path);
std::string hostDescriptionPath();

// Both throw `DescriptionError`.
HostDescription readHostDescription(const std::string& path);
HostDescription parseHostDescription(std::string_view text, const std::string& path);

/// The description in force: that of the file as it is now, or the last good one while the file is bad, or one
/// without hardware while there is no file. It sets the log level.
std::shared_ptr<const HostDescription> currentHost();

/// For code that may log before anything has asked for the hardware.
inline void applyLogLevel() {
    currentHost();
}

/// While one lives, its thread sees the hardware as it was when it was made, so that one piece of work never sees half
/// of a change. Make it after taking the lock that orders the work, or later work could see earlier hardware.
class HardwareMoment {
public:
    HardwareMoment();
    HardwareMoment(const HardwareMoment&) = delete;
    HardwareMoment& operator=(const HardwareMoment&) = delete;
    ~HardwareMoment();

private:
    std::shared_ptr<const HostDescription> _host;
    const std::shared_ptr<const HostDescription>* _outer;
};

}  // namespace TVQ
