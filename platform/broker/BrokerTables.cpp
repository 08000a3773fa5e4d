/*
 * Fills the function tables through which a provider reaches the broker. The factories make CMPI
 * objects from plain values, and the up-calls pass a provider's request on to the Router, whose
 * address travels in the broker's hdl. The bodies run inside `answer` or `attempt` and report a
 * refusal by throwing CmpiStatus. Before an up-call reaches the router, its context is checked
 * against the innermost call of the thread. Those that name a target path also have it checked, so
 * that a provider does not end up calling itself.
 */
#include "platform/broker/BrokerTables.h"

#include "platform/broker/Objects.h"
#include "platform/broker/Router.h"

namespace TVQ {
namespace {

using namespace CmpiCpp;
using namespace Objects;

// The cast relies on makeCmpiBroker having stored a Router there, so a broker with another hdl
// must not be given to these functions.
Router& routerOf(const CMPIBroker* broker) {
    return *static_cast<Router*>(broker->hdl);
}

CMPIInstance* newInstance(const CMPIBroker* broker, const CMPIObjectPath* object, CMPIStatus* rc) {
    return answer(rc, [&] {
        // A path without a namespace is refused here, before the schema is asked.
        const auto& path = completePath(valueOf(object));
        const auto* declaration = routerOf(broker).schema().find(path);
        if (declaration == nullptr) {
            throw CmpiStatus(CMPI_RC_ERR_INVALID_CLASS, "the schema does not declare the class of " + path.str());
        }
        // The instance keeps a pointer to the declaration, which setProperty later uses to check
        // names and types. The declaration must therefore outlive the instance.
        return make<CMPIInstance>({CmpiInstance(path), declaration});
    });
}

CMPIObjectPath* newObjectPath(const CMPIBroker* /*broker*/, const char* nameSpace, const char* className,
                              CMPIStatus* rc) {
    return answer(rc, [&] { return make<CMPIObjectPath>({nameSpace, className}); });
}

CMPIArgs* newArgs(const CMPIBroker* /*broker*/, CMPIStatus* rc) {
    return answer(rc, [] { return make<CMPIArgs>({}); });
}

CMPIString* newString(const CMPIBroker* /*broker*/, const char* text, CMPIStatus* rc) {
    return answer(rc, [&] { return make<CMPIString>(std::string(textOf(text))); });
}

CMPIArray* newArray(const CMPIBroker* /*broker*/, CMPICount size, CMPIType type, CMPIStatus* rc) {
    return answer(rc, [&] {
        // The elements are stored as strings, so CMPI_chars becomes CMPI_string. A size of 3 gives
        // three null strings, which setElementAt then replaces with values given as CMPI_string.
        const auto elementType = type == CMPI_chars ? CMPI_string : type;
        return make<CMPIArray>({elementType, std::vector(size, CmpiData::nullOf(elementType))});
    });
}

CMPIDateTime* newDateTime(const CMPIBroker* /*broker*/, CMPIStatus* rc) {
    return answer(rc, [] { return make<CMPIDateTime>(makeCurrentDateTime()); });
}

CMPIDateTime* newDateTimeFromBinary(const CMPIBroker* /*broker*/, std::uint64_t microseconds, CMPIBoolean interval,
                                    CMPIStatus* rc) {
    return answer(rc, [&] { return make<CMPIDateTime>({microseconds, interval != 0}); });
}

CMPIDateTime* newDateTimeFromChars(const CMPIBroker* /*broker*/, const char* text, CMPIStatus* rc) {
    return answer(rc, [&] {
        const auto time = makeCmpiDateTime(textOf(text));
        // Text that cannot be parsed is an error of the caller, not a null datetime.
        if (!time) {
            throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, concat('"', text, "\" is no datetime"));
        }
        return make<CMPIDateTime>(*time);
    });
}

CMPIBoolean classPathIsA(const CMPIBroker* broker, const CMPIObjectPath* path, const char* className, CMPIStatus* rc) {
    return answer(rc, [&] { return CMPIBoolean{routerOf(broker).schema().isA(valueOf(path), className)}; });
}

const Call& callOf(const CMPIContext* context) {
    const auto* call = Call::current();
    // The pointer itself is compared, so a clone of the context is refused. So is the context of
    // an outer call while a nested one runs, and a context carried to another thread, because the
    // current call is kept per thread.
    if (call == nullptr || call->context() != context) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "an up-call needs the context of the call it is made in");
    }
    return *call;
}

/// The path of an up-call. One for the caller's own classes would hang a real object manager, or re-enter.
const CmpiObjectPath& targetOf(const CMPIBroker* broker, const CMPIContext* context, const CMPIObjectPath* object) {
    // The context is checked first, so a wrong one is reported even when the path is incomplete
    // too.
    const auto caller = callOf(context).provider();
    const auto& path = completePath(valueOf(object));
    // A class that the schema does not know passes without the ownership check, and the router
    // decides what becomes of it.
    if (const auto& schema = routerOf(broker).schema(); schema.knows(path)) {
        // The whole family is searched, not just the class of the path, because another member of
        // it may belong to the caller. One such member is enough to refuse the request.
        for (const auto* member : schema.family(path)) {
            if (member->provider == caller) {
                throw CmpiStatus(CMPI_RC_ERR_FAILED, concat(caller, " calls up for its own ", member->name.str()));
            }
        }
    }
    return path;
}

// A null pointer gives no list at all, while an array that holds just its closing null gives an
// empty list. The two must stay distinct. The names are copied, so the result does not depend on
// the caller's array.
Broker::PropertyList propertyListOf(const char** properties) {
    if (properties == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (; *properties != nullptr; ++properties) {
        names.emplace_back(*properties);
    }
    return names;
}

CMPIStatus deliverIndication(const CMPIBroker* broker, const CMPIContext* context, const char* nameSpace,
                             const CMPIInstance* object) {
    return attempt([&] {
        // The result is not needed: the line is here for the exception that a wrong context
        // raises.
        callOf(context);
        const auto& indication = valueOf(object);
        // The null test must stay first, since the next one reads through the pointer. After that
        // the kind and the namespace have to match as well.
        if (indication.declaration == nullptr || indication.declaration->kind != ClassKind::Indication ||
            indication.value.getPath().getNameSpace() != CmpiName(nameSpace)) {
            throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER,
                             concat(indication.value.getPath().str(), " is no indication of ", textOf(nameSpace)));
        }
        // This throws when nobody subscribes or when delivery is set to fail, so the provider
        // learns of it from the status.
        routerOf(broker).deliveries().deliver(indication.value);
    });
}

CMPIEnumeration* enumerateInstanceNames(const CMPIBroker* broker, const CMPIContext* context,
                                        const CMPIObjectPath* path, CMPIStatus* rc) {
    return answer(rc, [&] {
        // The names are gathered here until the router is done, so the provider gets a complete
        // list. An exception on the way discards what was found.
        Enumeration found;
        routerOf(broker).enumerateNames(targetOf(broker, context, path),
                                        [&](CmpiObjectPath name) { found.items.emplace_back(std::move(name)); });
        return make<CMPIEnumeration>(std::move(found));
    });
}

CMPIEnumeration* enumerateInstances(const CMPIBroker* broker, const CMPIContext* context, const CMPIObjectPath* path,
                                    const char** properties, CMPIStatus* rc) {
    return answer(rc, [&] {
        // As with the names, the instances are moved in one by one and handed out later by
        // takeNext.
        Enumeration found;
        routerOf(broker).enumerateInstances(
            targetOf(broker, context, path), propertyListOf(properties),
            [&](CmpiInstance instance) { found.items.emplace_back(std::move(instance)); });
        return make<CMPIEnumeration>(std::move(found));
    });
}

CMPIInstance* getInstance(const CMPIBroker* broker, const CMPIContext* context, const CMPIObjectPath* path,
                          const char** properties, CMPIStatus* rc) {
    return answer(rc, [&] {
        return make<CMPIInstance>({routerOf(broker).get(targetOf(broker, context, path), propertyListOf(properties))});
    });
}

CMPIData invokeMethod(const CMPIBroker* broker, const CMPIContext* context, const CMPIObjectPath* path,
                      const char* method, const CMPIArgs* in, CMPIArgs* out, CMPIStatus* rc) {
    return answer(rc, [&] {
        if (in == nullptr || out == nullptr) {
            throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "an up-call needs both in and out arguments");
        }
        // The answer is wrapped after the router has returned. A string or array in it thus
        // belongs to the caller's call, not to the nested one that produced it.
        return offer(routerOf(broker).invoke(targetOf(broker, context, path), method, valueOf(in)));
    });
}

// Value initialization leaves the entries that are not assigned below null, so a new up-call has
// to be assigned here before a provider can use it.
constexpr CMPIBrokerFT kUpCalls = [] {
    CMPIBrokerFT table{};  // with version 0, which some object managers report
    table.brokerName = "tvq-broker";
    table.deliverIndication = deliverIndication;
    table.enumerateInstanceNames = enumerateInstanceNames;
    table.getInstance = getInstance;
    table.enumerateInstances = enumerateInstances;
    table.invokeMethod = invokeMethod;
    return table;
}();

// The designators must keep the order of the members in CMPIBrokerEncFT, or the initializer does
// not compile.
constexpr CMPIBrokerEncFT kFactories{
    .ftVersion = CMPICurrentVersion,
    .newInstance = newInstance,
    .newObjectPath = newObjectPath,
    .newArgs = newArgs,
    .newString = newString,
    .newArray = newArray,
    .newDateTime = newDateTime,
    .newDateTimeFromBinary = newDateTimeFromBinary,
    .newDateTimeFromChars = newDateTimeFromChars,
    .newSelectExp = nullptr,
    .classPathIsA = classPathIsA,
};

}  // namespace

// The result holds bare pointers. The tables are static, but the router must outlive the broker
// and its copies.
CMPIBroker makeCmpiBroker(Router& router) {
    return {&router, &kUpCalls, &kFactories, nullptr, nullptr};
}

}  // namespace TVQ
