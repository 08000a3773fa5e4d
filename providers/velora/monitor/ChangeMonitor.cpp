/*
 * Runs one pass over a controller in a fixed order: the first-call report, the controller's data,
 * then its disk vectors, whose change lists are returned to the caller.
 */
#include "providers/velora/monitor/ChangeMonitor.h"

#include <utility>

#include "providers/velora/monitor/MonitorRun.h"

namespace TVQ {

ChangeLists ChangeMonitor::manageDynamic(bool indicationsEnabled, CmpiCpp::CmpiContext context) {
    _logger.info("manageDynamic()");
    if (indicationsEnabled) {
        _logger.info("indications enabled");
    }
    const auto snapshot = _controller.getLastDataSnapshot().reading;  // a copy, since the run may replace it
    const MonitorRun run{_logger, _controller.getNumber(), *snapshot, indicationsEnabled, context};

    // The flag is cleared before the pass starts, so the pass is entered once, even if it throws.
    if (std::exchange(_firstCall, false)) {
        runFirstStatusPass(run, _controller.getLastDiskVectors().reading);
    }
    _logger.info("after first_status check");

    checkControllerData(run, _controller);
    _logger.info("after controller check");

    auto lists = checkDiskVectors(run, _controller);
    _logger.info("return manageDynamic");
    return lists;
}

}  // namespace TVQ
