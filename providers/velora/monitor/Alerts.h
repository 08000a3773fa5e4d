// From device records to alerts. Where an event is optional, none means no alert.
#pragma once

#include "providers/velora/monitor/MonitorRun.h"
#include "providers/velora/monitor/TVQ_VeloraStorageEnclosureIndication.h"

namespace TVQ {

// The texts of the alerting elements' paths.
std::string controllerPathOf(const MonitorRun& run);
std::string pathOf(const MonitorRun& run, const VeloraPhysicalDisk& disk);
std::string pathOf(const MonitorRun& run, const VeloraLogicalDisk& volume);

void sendBoardAlert(const MonitorRun& run, std::optional<VeloraCntlrEvent> event, const VeloraControllerData& data);

// Each reports that status as `data` has it.
void sendBatteryAlert(const MonitorRun& run, const VeloraControllerData& data);
void sendCacheAlert(const MonitorRun& run, const VeloraControllerData& data);
void sendSelfTestAlert(const MonitorRun& run, const VeloraControllerData& data);
void sendCspNvramAlert(const MonitorRun& run, const VeloraControllerData& data);

/// The senders of one enclosure. Each function reports that status as the enclosure has it.
class EnclosureAlerts {
public:
    EnclosureAlerts(const MonitorRun& run, const VeloraEnclosure& enclosure)
        : _run(run), _enclosure(enclosure), _sender(run.logger), _tempSender(run.logger) {}

    void sendFanAlert() const;
    void sendPowerSupplyAlert() const;
    void sendTempAlert() const;

private:
    template <class Sender, class Event>
    void send(const Sender& sender, std::optional<Event> event) const;

    const MonitorRun& _run;
    const VeloraEnclosure& _enclosure;
    TVQ_VeloraStorageEnclosureIndication _sender;
    TVQ_VeloraStorageEnclosureTempIndication _tempSender;
};

void sendDiskStatusAlert(const MonitorRun& run, std::optional<VeloraDiskDriveEvent> event,
                         const VeloraPhysicalDisk& disk, DiskStatus previous);
void sendDiskWearAlert(const MonitorRun& run, const VeloraPhysicalDisk& disk, SSDWearStatus previous,
                       const char* changeName);

void sendVolumeAlert(const MonitorRun& run, const VeloraLogicalDisk& volume, std::optional<VolumeStatus> previous,
                     const char* changeName);

}  // namespace TVQ
