#pragma once

#include <atomic>
#include <mutex>

#include "platform/util/File.h"
#include "providers/baseserver/IntervalAlert.h"
#include "providers/baseserver/TVQ_BaseServerIndication.h"

namespace TVQ {

/// Sends the alerts that are due, and remembers those that go out only once. Any thread may use it.
class Worker {
public:
    explicit Worker(const Logger& logger);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    /// Reads the interval alert's days. To be called before the first run.
    void openIntervalConfiguration();

    /// Runs that overlap go one after the other.
    void run(CmpiCpp::CmpiContext context, const BootReport& boot);

    /// For the next run to send. False when one is waiting already.
    bool queueTestEvent(BaseServerEvent event);

private:
    static constexpr BaseServerEvent kNoEvent{0};

    using Send = std::function<void(BaseServerEvent)>;

    void _announceLoad(const Send& send, const BootReport& boot);
    void _writeBootMarker(FileDescriptor file, const std::string& lastBootUpTime) const;
    void _sendIntervalAlert(const Send& send);
    void _reportLastStart(const Send& send, const BootReport& boot);
    void _sendTestAlerts(const Send& send);

    const Logger& _logger;
    const bool _heartbeatEnabled;
    std::atomic<BaseServerEvent> _pendingTestEvent{kNoEvent};

    std::mutex _runMutex;  // guards the rest
    IntervalAlert _intervalAlert;
    bool _workerStarted = false;
    bool _shutdownCauseReported = false;
    bool _postErrorReported = false;
};

}  // namespace TVQ
