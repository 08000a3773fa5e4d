#pragma once

#include "platform/logger/Logger.h"
#include "platform/util/Text.h"
#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// The log of one status pass. While indications are enabled a finding is logged a second time as one to send, though
/// no alert exists for it.
class StatusLog {
public:
    StatusLog(const Logger& logger, bool indicationsEnabled)
        : _logger(logger), _indicationsEnabled(indicationsEnabled) {
        logStatusPass(logger, indicationsEnabled);
    }

    template <class Status>
    void turnedBad(const char* subject, Status now) const {
        report(concat(subject, " bad, ", static_cast<int>(now)));
    }

    template <class Status>
    void changed(const char* subject, Status before, Status now) const {
        report(concat(subject, " change, Old: ", static_cast<int>(before), " New: ", static_cast<int>(now)));
    }

private:
    void report(const std::string& finding) const {
        _logger.info("%s", finding.c_str());
        if (_indicationsEnabled) {
            _logger.info("Send %s", finding.c_str());
        }
    }

    const Logger& _logger;
    bool _indicationsEnabled;
};

}  // namespace TVQ
