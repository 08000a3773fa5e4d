/*
 * Carries calls up to the object manager through the broker's function tables. For an up-call a
 * `HandOver` makes the broker's form of the arguments and keeps it until the method returns, so it
 * is declared ahead of the call. Results are copied into plain values by `fromCmpi` before that.
 * Failures become exceptions through `check`, except where `getInstance` answers with nothing and
 * `classPathIsA` with false.
 */
#include "platform/cmpicpp/CmpiMBService.h"

#include "platform/cmpicpp/CmpiConversion.h"

namespace CmpiCpp {
namespace {

// These codes make `getInstance` go on to its null test instead of throwing; any other failure
// still reaches `check`.
bool meansNotServed(CMPIrc rc) {
    return rc == CMPI_RC_ERR_INVALID_NAMESPACE || rc == CMPI_RC_ERR_INVALID_CLASS || rc == CMPI_RC_ERR_NOT_FOUND ||
           rc == CMPI_RC_ERR_NOT_SUPPORTED;
}

}  // namespace

void CmpiMBService::deliverIndication(CmpiContext context, const CmpiName& nameSpace,
                                      const CmpiInstance& indication) const {
    HandOver handOver(_broker);
    check(_broker->bft->deliverIndication(_broker, context, nameSpace.c_str(), handOver.toCmpi(indication)));
}

std::vector<CmpiInstance> CmpiMBService::enumInstances(CmpiContext context, const CmpiObjectPath& path) const {
    HandOver handOver(_broker);
    CMPIStatus status{};
    const auto* found = _broker->bft->enumerateInstances(_broker, context, handOver.toCmpi(path), nullptr, &status);
    check(status);
    std::vector<CmpiInstance> instances;
    // A null enumeration with a good status counts as empty. Entries that are no instance, or a
    // null one, are passed over.
    while (found != nullptr && found->ft->hasNext(found, nullptr) != 0) {
        if (const auto next = found->ft->getNext(found, nullptr);
            next.type == CMPI_instance && next.value.inst != nullptr) {
            instances.push_back(fromCmpi(next.value.inst));
        }
    }
    return instances;
}

std::optional<CmpiInstance> CmpiMBService::getInstance(CmpiContext context, const CmpiObjectPath& path) const {
    HandOver handOver(_broker);
    CMPIStatus status{};
    const auto* found = _broker->bft->getInstance(_broker, context, handOver.toCmpi(path), nullptr, &status);
    if (!meansNotServed(status.rc)) {
        check(status);
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    // Under the path that was asked for: the broker's own may lack host and namespace.
    const auto served = fromCmpi(found);
    CmpiInstance instance(path);
    for (const auto& [name, value] : served.getProperties()) {
        instance.addProperty(name, value);
    }
    return instance;
}

CmpiData CmpiMBService::invokeMethod(CmpiContext context, const CmpiObjectPath& path, const CmpiName& method,
                                     const CmpiArgs& in) const {
    HandOver handOver(_broker);
    CMPIStatus status{};
    auto* out = handOver.toCmpi(CmpiArgs());  // never read, but a broker may crash without it
    const auto value = _broker->bft->invokeMethod(_broker, context, handOver.toCmpi(path), method.c_str(),
                                                  handOver.toCmpi(in), out, &status);
    // The status comes first: `value` is converted only after a call that succeeded.
    check(status);
    return fromCmpi(value);
}

bool CmpiMBService::classPathIsA(const CmpiObjectPath& path, const CmpiName& className) const {
    // Equal names, whatever their case, need no up-call.
    if (path.getClassName() == className) {
        return true;
    }
    HandOver handOver(_broker);
    CMPIStatus status{};
    const auto* classPath = handOver.toCmpi(CmpiObjectPath(path.getNameSpace(), path.getClassName()));
    // `&&` makes sure that `status` is read after the call has filled it. A failed call gives
    // false, not an exception.
    return _broker->eft->classPathIsA(_broker, classPath, className.c_str(), &status) != 0 && status.rc == CMPI_RC_OK;
}

}  // namespace CmpiCpp
