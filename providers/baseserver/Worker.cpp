#include "providers/baseserver/Worker.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/framework/TVQUtil.h"
#include "platform/hardware/HostDescription.h"
#include "platform/hardware/ServerMRA.h"
#include "platform/hardware/TVQEVFilters.h"
#include "platform/hardware/TVQPhysloc.h"
#include "platform/util/File.h"
#include "platform/util/Table.h"

namespace TVQ {
namespace {

/// While it exists, no later load announces the boot again.
constexpr const char* kBootMarkerFile = "/opt/tvq/os-start-up.txt";
constexpr const char* kBootMarkerNotice =
    "OS boot completed Indication is sent.\n"
    " This file is used for sending boot up indication. Do not delete this file manually. \n";

constexpr Row<ShutdownCause, BaseServerEvent> kShutdownEvents[] = {
    {ShutdownCause::Watchdog, BaseServerEvent::WatchdogReset},
    {ShutdownCause::Overheating, BaseServerEvent::ThermalShutdown},
    {ShutdownCause::FanFailure, BaseServerEvent::FanShutdown},
    {ShutdownCause::PowerLoss, BaseServerEvent::PowerLoss},
};

/// Created, never opened where something lies already: a link there is not followed, nor a FIFO waited for. Nothing
/// where a marker is there, if only through a link, as the boot has been announced; else the marker, or no descriptor
/// where none could be created.
std::optional<FileDescriptor> createBootMarker() {
    const auto path = hostPath(kBootMarkerFile);
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor file(open(path.c_str(), kFlags, 0644));
    if (std::error_code unreadable; !file && errno == EEXIST && std::filesystem::exists(path, unreadable)) {
        return std::nullopt;
    }
    return file;
}

std::uint8_t daysAtStart(const Logger& logger) {
    std::uint8_t days = 0;
    if (const int error = TVQEVFilters::init(); error != 0) {
        logger.info("Init EV filter failed with %d", error);
        return days;
    }
    logger.info("Init EV filter SUCCESS %d", 0);
    const int result = TVQEVFilters::getTimeIntervalEV(days);
    logger.info(result != 0 ? "TVQBaseServerProvider Constructor:getTimeIntervalEV() failed, rtn is %d"
                            : "TVQBaseServerProvider Constructor: getTimeIntervalEV() is SUCCESS, rtn is %d",
                result);
    return days;
}

}  // namespace

Worker::Worker(const Logger& logger)
    : _logger(logger), _heartbeatEnabled(TVQUtil::HeartBeatIndicationsEnabled()), _intervalAlert(logger) {}

Worker::~Worker() {
    TVQEVFilters::close();
}

void Worker::openIntervalConfiguration() {
    const auto days = daysAtStart(_logger);
    _logger.info(" TVQBaseServerProvider Constructor: _EVval in day is %d", days);
    _intervalAlert.setDays(days);
}

bool Worker::queueTestEvent(BaseServerEvent event) {
    auto none = kNoEvent;
    return _pendingTestEvent.compare_exchange_strong(none, event);
}

void Worker::run(CmpiCpp::CmpiContext context, const BootReport& boot) {
    const std::lock_guard lock(_runMutex);
    const HardwareMoment moment;
    _logger.info("Creating BaseServerIndication object");
    const TVQ_BaseServerIndication sender(_logger);
    _logger.info("Done creating BaseServerIndication object");
    const Send send = [&](BaseServerEvent event) { sender.sendIndication({event, boot}, context); };

    if (!_workerStarted) {
        _announceLoad(send, boot);
        _workerStarted = true;
    }
    _sendIntervalAlert(send);
    if (_heartbeatEnabled) {
        send(BaseServerEvent::Heartbeat);
    }
    _reportLastStart(send, boot);
    _sendTestAlerts(send);
}

void Worker::_announceLoad(const Send& send, const BootReport& boot) {
    if (TVQPhysloc::isStormwing()) {
        _logger.info("IN GALE Section");
        // The marker that is created decides, so that of two processes that load at once only one announces the boot.
        if (auto marker = createBootMarker()) {
            send(BaseServerEvent::BootCompleted);
            ComputerSystemMRAx86::_update_os_status();
            _writeBootMarker(std::move(*marker), boot.lastBootUpTime);
        }
    }
    send(BaseServerEvent::ProviderLoaded);
}

void Worker::_writeBootMarker(FileDescriptor file, const std::string& lastBootUpTime) const {
    const auto content = kBootMarkerNotice + lastBootUpTime;
    if (!file) {
        _logger.info("Error opening File %s", kBootMarkerFile);
        return;
    }
    const bool written = ::write(file.get(), content.data(), content.size()) == static_cast<ssize_t>(content.size());
    if (file.close() == 0 && written) {
        _logger.info("write operation sucessfull,BootUpTime: %s File name: %s", lastBootUpTime.c_str(),
                     kBootMarkerFile);
    } else {
        _logger.info("write operation failed,BootUpTime: %s File name: %s", lastBootUpTime.c_str(), kBootMarkerFile);
    }
}

void Worker::_sendIntervalAlert(const Send& send) {
    // The days of the version that was taken, not of a later read, which could find another file.
    if (const auto interval = TVQUtil::TimeIntervalConfigured()) {
        _logger.info("File %s is found", TVQEVFilters::kConfigurationFile);
        _logger.info(interval->result != 0 ? "getTimeIntervalEV() failed, rtn is %d"
                                           : "getTimeIntervalEV() is SUCCESS, rtn is %d",
                     interval->result);
        _intervalAlert.setDays(interval->days);
    }
    _intervalAlert.sendIfDue(std::time(nullptr), [&send] { send(BaseServerEvent::TestInformation); });
}

/// An early run may find nothing to report only because the build has had no data yet.
void Worker::_reportLastStart(const Send& send, const BootReport& boot) {
    if (const auto event = lookUp(kShutdownEvents, boot.shutdownCause); event && !_shutdownCauseReported) {
        send(*event);
        _shutdownCauseReported = true;
    }
    if (boot.postErrorOccurred && !std::exchange(_postErrorReported, true)) {
        send(BaseServerEvent::PostError);
    }
}

void Worker::_sendTestAlerts(const Send& send) {
    if (TVQUtil::TestIndicationsEnabled()) {
        send(BaseServerEvent::TestInformation);
    }
    if (const auto event = _pendingTestEvent.exchange(kNoEvent); event != kNoEvent) {
        send(event);
    }
}

}  // namespace TVQ
