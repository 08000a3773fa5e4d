/*
 * Decides at each check whether the recurring alert is due, from the interval and the time of the
 * last sending. It has no timer, so its caller has to check regularly.
 */
#include "providers/baseserver/IntervalAlert.h"

namespace TVQ {
namespace {

constexpr int kSecondsPerDay = 86400;

}  // namespace

void IntervalAlert::setDays(std::uint8_t days) {
    _EVval = days;
    _evLastSentTime.reset();
}

void IntervalAlert::sendIfDue(std::time_t now, const std::function<void()>& send) {
    _logger.info(" _EVval in day is %d", _EVval);
    if (_EVval == 0) {
        _logger.info("TimeInterval is NOT configured \n");
        return;
    }
    // 7 days give 604800 seconds; the largest setting, 255, gives 22032000 and fits an `int`.
    const int interval = _EVval * kSecondsPerDay;
    _logger.info(" EVvalInSec is %d", interval);
    if (_evLastSentTime) {
        const auto elapsed = now - *_evLastSentTime;
        _logger.info("Diff time is %ld", elapsed);
        if (elapsed >= 0 && elapsed < interval) {
            return;
        }
    }
    send();
    _logger.info(_evLastSentTime ? " (diff_t >= EVvalInSec) is TRUE, indication is sent"
                                 : "Indication is sent for the first time");
    // Noted only after `send` has returned, so an alert whose sending throws stays due.
    _evLastSentTime = now;
}

}  // namespace TVQ
