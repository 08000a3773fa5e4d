#pragma once

#include <stdexcept>
#include <string>

#include "platform/cmpi/cmpi.h"
#include "platform/util/Text.h"

namespace CmpiCpp {

/// The error of a CIM operation: a CMPI return code and, optionally, a text.
class CmpiStatus : public std::runtime_error {
public:
    explicit CmpiStatus(CMPIrc rc, const std::string& message = {}) : std::runtime_error(message), _rc(rc) {}

    CMPIrc getRC() const { return _rc; }
    std::string getMsg() const { return what(); }

    /// Code and text, for a log.
    std::string str() const {
        return TVQ::concat("CMPI status ", static_cast<int>(_rc), *what() != '\0' ? ": " : "", what());
    }

private:
    CMPIrc _rc;
};

}  // namespace CmpiCpp
