#pragma once

#include "platform/framework/CmpiManagedInstance.h"
#include "platform/logger/Logger.h"
#include "platform/util/Text.h"
#include "providers/common/Constants.h"

namespace TVQ {

using CmpiCpp::stringArray;
using CmpiCpp::uint16Array;

/// The base of every element and association class. It logs under the provider's source and its own class name.
/// Its destructor may run after those of its ends and its hardware, and so must not touch them.
class CimObject : public CmpiManagedInstance {
public:
    ~CimObject() override { _logger.info("dxtor()"); }

protected:
    CimObject(const Logger& logger, const char* className, const char* nameSpace = kProviderNamespace)
        : CmpiManagedInstance(nameSpace, className), _logger(logger, className) {
        _logger.info("cxtor()");
    }

    /// Logs the text as an error and throws it as a system error.
    [[noreturn]] void fail(const char* text) const { fail(text, text); }
    [[noreturn]] void fail(const char* logged, const char* thrown) const {
        _logger.error("%s", logged);
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, thrown);
    }

    const Logger _logger;
};

}  // namespace TVQ
