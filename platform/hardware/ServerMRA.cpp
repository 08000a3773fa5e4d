#include "platform/hardware/ServerMRA.h"

#include "platform/hardware/HardwareLog.h"
#include "platform/hardware/HostDescription.h"

namespace TVQ {
namespace {

template <class Source, class... Arguments>
std::unique_ptr<Source> openSource(std::string_view factory, const Arguments&... arguments) {
    if (currentHost()->faults.fails(factory)) {
        return nullptr;
    }
    return std::make_unique<Source>(arguments...);
}

}  // namespace

std::optional<ComputerSystemMRADataObject> ComputerSystemMRA::getFirstData() const {
    return currentHost()->computerSystem;
}

void ComputerSystemMRA::refreshData(ComputerSystemMRADataObject& record) const {
    if (auto fresh = getFirstData()) {
        fresh->getHostOSCaption = record.getHostOSCaption;
        fresh->getLastBootUpTime = record.getLastBootUpTime;
        record = std::move(*fresh);
    }
}

const ComputerSystemChassisMRADataObject* ComputerSystemMRA::getFirstBladeData() {
    _blades = RecordReader(currentHost()->blades);
    return _blades.getFirstData();
}

bool MPMRA::setHostName(const std::string& hostName) const {
    return !currentHost()->faults.fails(__func__) &&
           appendToHardwareLog({{"hostName", hostName}}, kManagementProcessorLog);
}

std::unique_ptr<ComputerSystemMRA> computerSystemMRAFactory() {
    return openSource<ComputerSystemMRA>(__func__);
}

std::unique_ptr<ComputerSystemLedMRA> computerSystemLedMRAFactory() {
    return openSource<ComputerSystemLedMRA>(__func__, currentHost()->leds);
}

std::unique_ptr<SFWMRA> sfwMRAFactory() {
    return openSource<SFWMRA>(__func__, currentHost()->systemFirmware);
}

std::unique_ptr<MPMRA> mpMRAFactory() {
    return openSource<MPMRA>(__func__);
}

bool ComputerSystemMRAx86::_update_os_status() {
    return appendToHardwareLog({{"osStatus", "booted"}}, kManagementProcessorLog);
}

}  // namespace TVQ
