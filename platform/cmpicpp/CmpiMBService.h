#pragma once

#include <optional>
#include <vector>

#include "platform/cmpicpp/CmpiInstance.h"

namespace CmpiCpp {

// Both only travel from the object manager and back to it.
using CmpiBroker = const CMPIBroker*;
using CmpiContext = const CMPIContext*;

/// Up-calls to the object manager; a failure is thrown as `CmpiStatus`. Ask only for another provider's classes: an
/// up-call for one's own hangs or re-enters.
class CmpiMBService {
public:
    explicit CmpiMBService(CmpiBroker broker) : _broker(broker) {}

    void deliverIndication(CmpiContext context, const CmpiName& nameSpace, const CmpiInstance& indication) const;
    std::vector<CmpiInstance> enumInstances(CmpiContext context, const CmpiObjectPath& path) const;
    /// Nothing when nobody serves the instance.
    std::optional<CmpiInstance> getInstance(CmpiContext context, const CmpiObjectPath& path) const;
    CmpiData invokeMethod(CmpiContext context, const CmpiObjectPath& path, const CmpiName& method,
                          const CmpiArgs& in) const;
    /// Whether the class of `path` is `className` or extends it. False for a class that the broker does not know.
    bool classPathIsA(const CmpiObjectPath& path, const CmpiName& className) const;

private:
    CmpiBroker _broker;
};

}  // namespace CmpiCpp
