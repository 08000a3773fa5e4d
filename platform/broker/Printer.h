#pragma once

#include <memory>

#include "platform/cmpicpp/CmpiInstance.h"

namespace TVQ {

/// Writes the program's results to standard output.
class Printer {
public:
    virtual ~Printer() = default;

    virtual void path(const CmpiCpp::CmpiObjectPath& path) = 0;
    virtual void instance(const CmpiCpp::CmpiInstance& instance) = 0;
    virtual void indication(const CmpiCpp::CmpiInstance& indication) = 0;
    virtual void returnValue(const CmpiCpp::CmpiData& value) = 0;
    /// Ends a command, and flushes.
    virtual void status(const CmpiCpp::CmpiStatus& status) = 0;
};

/// One object a line.
std::unique_ptr<Printer> makeJsonPrinter();
/// For people. Only a failure has a status line, which goes to standard error.
std::unique_ptr<Printer> makeTextPrinter();

}  // namespace TVQ
