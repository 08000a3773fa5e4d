/*
 * Builds the storage model on construction, then serves method calls: kPerformWork starts a worker
 * run, and other methods go to the object that the path names. Both work on the collection under
 * Access. The worker takes it only within followHardware, so the heartbeat is sent before and the
 * status posted after, under _workerMutex alone.
 */
#include "providers/velora/core/TVQVeloraProvider.h"

#include "providers/velora/core/InitialGraph.h"
#include "providers/velora/core/WorkerRun.h"
#include "providers/velora/monitor/TVQ_VeloraIndication.h"

namespace TVQ {

TVQVeloraProvider::TVQVeloraProvider(CmpiCpp::CmpiBroker broker, const Logger& logger)
    : CmpiManagedInstanceProvider(broker, logger, SharedPaths::ServeFirst),
      _heartbeatEnabled(TVQUtil::HeartBeatIndicationsEnabled()),
      _statusFile(_logger) {
    _logger.info("cxtor()");
    // Must come before the model, whose factory uses it. It is also declared before _model, so it
    // is destroyed after it.
    _internalVXControllerMRA = internalVeloraControllerMRAFactory();
    _model = _cmpiManagedInstanceFactory(_logger, *_internalVXControllerMRA, _instanceCollection);
}

TVQVeloraProvider::~TVQVeloraProvider() {
    _logger.info("dxtor() unloading provider");
}

std::uint32_t TVQVeloraProvider::invokeMethod(CmpiContext context, const CmpiObjectPath& path, const CmpiName& method,
                                              const CmpiArgs& in) {
    if (method == kPerformWork) {
        _backgroundWorker(context);
        return 0;
    }
    return static_cast<std::uint32_t>(_invokeClassMethod(path, method, in));
}

MethodResult TVQVeloraProvider::_invokeClassMethod(const CmpiObjectPath& path, const CmpiName& method,
                                                   const CmpiArgs& in) {
    const Access access(*this);
    const auto* object = dynamic_cast<const Identifiable*>(_instanceCollection.getManagedInstance(path));
    // Null covers both a path that finds no object and an object that is not Identifiable.
    return object != nullptr ? object->invokeMethod(method, in) : MethodResult::NotHandled;
}

void TVQVeloraProvider::_backgroundWorker(CmpiContext context) {
    const std::lock_guard oneRunAtATime(_workerMutex);
    _logger.info("::_backgroundWorker");
    _tellOfTakeOver();
    if (_indicationsActive && _heartbeatEnabled) {
        _logger.info("Send heartbeat indication");
        sendHeartbeat(_logger, context);
    }
    try {
        // Empty when the model has no storage collection, and then nothing is posted. A run that
        // throws posts nothing either.
        if (const auto consolidatedStatus = followHardware(context)) {
            TVQUtil::postStatus(_statusFile, *consolidatedStatus);
        }
    } catch (...) {
        _logger.info("caught exception in manageDynamic");
        throw;
    }
}

std::optional<CmpiInstance> TVQVeloraProvider::followHardware(CmpiContext context) {
    const Access access(*this);
    return WorkerRun(_logger, _model, _instanceCollection, _indicationsActive, context).run();
}

}  // namespace TVQ
