/*
 * Builds the instances of the hypervisor's identity class from the current host description. A
 * request for another class, or a host without a hypervisor entry, gives no list, which differs
 * from an empty one.
 */
#include "platform/broker/Hypervisor.h"

#include "platform/broker/Schema.h"
#include "platform/hardware/HostDescription.h"

namespace TVQ {
namespace {

using namespace CmpiCpp;

constexpr const char* kClassName = "VMware_HypervisorSoftwareIdentity";

CmpiInstance instanceOf(const HypervisorIdentity& identity, std::size_t number) {
    auto path = hypervisorClass();
    path.addKey("InstanceID", concat("Hypervisor:", number));
    CmpiInstance instance(path);
    instance.addKeyProperties();
    instance.addProperty("ElementName", identity.elementName);
    if (const auto& text = identity.lastStartTime) {
        const auto time = makeCmpiDateTime(*text);
        // A start time that does not parse is kept as a string, so the type of this property can
        // vary.
        instance.addProperty("LastStartTime", time ? CmpiData(*time) : CmpiData(*text));
    }
    return instance;
}

}  // namespace

CmpiObjectPath hypervisorClass() {
    return {kHypervisorNameSpace, kClassName};
}

std::optional<std::vector<CmpiInstance>> hypervisorInstances(const CmpiObjectPath& path) {
    if (path.getClassName() != kClassName || path.getNameSpace() != kHypervisorNameSpace) {
        return std::nullopt;
    }
    const auto host = currentHost();
    if (!host->hypervisor) {
        return std::nullopt;
    }
    std::vector<CmpiInstance> instances;
    for (const auto& identity : *host->hypervisor) {
        // Numbers start at 1 and follow the order in the description: the first InstanceID is
        // "Hypervisor:1".
        instances.push_back(instanceOf(identity, instances.size() + 1));
    }
    return instances;
}

}  // namespace TVQ
