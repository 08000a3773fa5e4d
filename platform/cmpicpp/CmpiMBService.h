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

    /// A context for a thread of the provider's own, made during a call from that call's context; null where the
    /// broker has no threads of providers. The thread attaches it before its first up-call, and detaching it at the end
    /// releases it.
    CmpiContext prepareAttachThread(CmpiContext context) const;
    void attachThread(CmpiContext context) const;
    void detachThread(CmpiContext context) const;

private:
    CmpiBroker _broker;
};

}  // namespace CmpiCpp
