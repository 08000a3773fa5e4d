/*
 * Connects the C function tables of CMPI to the virtual methods of a C++ provider. An entry point
 * finds its registry through the `hdl` of the table it was called with, takes a shared pointer to
 * the provider and runs the operation where exceptions become return codes. Requests with results
 * also get a `BrokerResult`, which passes instances, paths or a number to the broker as they
 * arrive, and they finish with `returnDone`. Cleanup takes the tables back one by one, and the
 * last one gives up the provider. The registry's mutex covers the provider pointer and the set of
 * tables, not the operations, so these can overlap.
 */
#include "platform/cmpicpp/CmpiProviderRegistry.h"

#include "platform/cmpicpp/CmpiConversion.h"

namespace CmpiCpp {
namespace {

// One class implements both result interfaces, so the same `request` wrapper fits calls that
// return instances and calls that return paths. It keeps the raw `result` and `properties`
// pointers of a call and must not outlive that call.
class BrokerResult final : public CmpiInstanceResult, public CmpiObjectPathResult {
public:
    BrokerResult(CmpiBroker broker, const CMPIResult* result, const char** properties)
        : _broker(broker), _result(result), _properties(properties) {}

    void returnInstance(CmpiInstance instance) override {
        // The temporary `HandOver` lives until the end of the full expression, and so through the
        // broker's call.
        check(_result->ft->returnInstance(_result, HandOver(_broker).toCmpi(instance, _properties)));
    }

    void returnObjectPath(const CmpiObjectPath& path) override {
        check(_result->ft->returnObjectPath(_result, HandOver(_broker).toCmpi(path)));
    }

    void returnData(std::uint32_t number) {
        // Needs a name because `returnData` takes the value's address. The type code in that call
        // tells the broker which member to read, so the two must be changed together.
        const auto value = HandOver(_broker).toCmpi(CmpiData(number));
        check(_result->ft->returnData(_result, &value, CMPI_uint32));
    }

private:
    CmpiBroker _broker;
    const CMPIResult* _result;
    const char** _properties;
};

// The cast is valid because the registry stores its own `this` as the handle of its four tables; a
// table made elsewhere must not get here.
template <class MI>
CmpiProviderRegistry& registryOf(MI* mi) {
    return *static_cast<CmpiProviderRegistry*>(mi->hdl);
}

/// Turns whatever `operation` throws into a status: an exception that reached the object manager would end it.
template <class Operation>
CMPIStatus guarded(CmpiProvider& provider, Operation operation) {
    // Copies the broker pointer before the operation runs, so that building an error needs nothing
    // more from the provider. An empty text becomes a null message: a `CmpiStatus` made from
    // CMPI_RC_ERR_NOT_FOUND alone ends as that code with no string.
    const auto failure = [broker = provider.getBroker()](CMPIrc rc, const char* text) {
        return CMPIStatus{rc, *text != '\0' ? broker->eft->newString(broker, text, nullptr) : nullptr};
    };
    // The order of the handlers matters. `CmpiStatus` is itself a `std::exception`, so with the
    // general handler first its own code would be lost and replaced by CMPI_RC_ERR_FAILED.
    try {
        operation(provider);
        return {CMPI_RC_OK, nullptr};
    } catch (const CmpiStatus& status) {
        return failure(status.getRC(), status.what());
    } catch (const std::exception& error) {
        return failure(CMPI_RC_ERR_FAILED, error.what());
    } catch (...) {
        // Reached by thrown types outside `std::exception`, which offer no text to pass on.
        return failure(CMPI_RC_ERR_FAILED, "unknown exception");
    }
}

template <class MI, class Operation>
CMPIStatus call(MI* mi, Operation operation) {
    // This local pointer keeps the provider alive until the operation returns, even if another
    // thread hands back the last table meanwhile. After the teardown it is null and the caller
    // gets an invalid handle status.
    const auto provider = registryOf(mi).provider();
    return provider ? guarded(*provider, operation) : CMPIStatus{CMPI_RC_ERR_INVALID_HANDLE, nullptr};
}

/// A call that has results, and so ends with `returnDone`.
template <class MI, class Operation>
CMPIStatus request(MI* mi, const CMPIResult* result, const char** properties, Operation operation) {
    // `returnDone` runs inside the guard and after the operation. If the operation throws, it is
    // skipped and the failure status ends the request, though results passed on before the throw
    // are already with the broker.
    return call(mi, [&](CmpiProvider& provider) {
        BrokerResult results(provider.getBroker(), result, properties);
        operation(provider, results);
        check(result->ft->returnDone(result));
    });
}

template <class MI>
CMPIStatus cleanup(MI* mi, const CMPIContext* context, CMPIBoolean terminating) {
    if (terminating == 0) {
        return {CMPI_RC_NEVER_UNLOAD, nullptr};  // snapshots and posted statuses must survive an idle spell
    }
    // With two tables handed out, the first cleanup gets null here and reports OK, and the second
    // gets the provider and runs its `cleanup`. The provider is then destroyed with `last`, or
    // later by a request that still holds it.
    const auto last = registryOf(mi).takeBack(mi);
    return last ? guarded(*last, [context](CmpiProvider& provider) { provider.cleanup(context); })
                : CMPIStatus{CMPI_RC_OK, nullptr};
}

// `Ignored` is deduced from the type of the table member being filled, so one template serves
// slots with different signatures.
template <class... Ignored>
CMPIStatus notSupported(Ignored... /*arguments*/) {
    return {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
}

CMPIStatus enumerateInstanceNames(CMPIInstanceMI* mi, const CMPIContext* context, const CMPIResult* result,
                                  const CMPIObjectPath* path) {
    return request(mi, result, nullptr, [&](CmpiProvider& provider, BrokerResult& results) {
        provider.enumInstanceNames(context, fromCmpi(path), results);
    });
}

// The member pointer is a template argument, not a captured value, because a C table can hold a
// plain function but not a lambda with state.
template <auto Operation>
CMPIStatus instances(CMPIInstanceMI* mi, const CMPIContext* context, const CMPIResult* result,
                     const CMPIObjectPath* path, const char** properties) {
    return request(mi, result, properties, [&](CmpiProvider& provider, BrokerResult& results) {
        (provider.*Operation)(context, fromCmpi(path), results);
    });
}

CMPIStatus associators(CMPIAssociationMI* mi, const CMPIContext* context, const CMPIResult* result,
                       const CMPIObjectPath* path, const char* assocClass, const char* resultClass, const char* role,
                       const char* resultRole, const char** properties) {
    return request(mi, result, properties, [&](CmpiProvider& provider, BrokerResult& results) {
        provider.associators(context, fromCmpi(path), {assocClass, resultClass, role, resultRole}, results);
    });
}

CMPIStatus associatorNames(CMPIAssociationMI* mi, const CMPIContext* context, const CMPIResult* result,
                           const CMPIObjectPath* path, const char* assocClass, const char* resultClass,
                           const char* role, const char* resultRole) {
    return request(mi, result, nullptr, [&](CmpiProvider& provider, BrokerResult& results) {
        provider.associatorNames(context, fromCmpi(path), {assocClass, resultClass, role, resultRole}, results);
    });
}

CMPIStatus references(CMPIAssociationMI* mi, const CMPIContext* context, const CMPIResult* result,
                      const CMPIObjectPath* path, const char* resultClass, const char* role, const char** properties) {
    return request(mi, result, properties, [&](CmpiProvider& provider, BrokerResult& results) {
        // The results here are the associations themselves, so the caller's `resultClass` becomes
        // the filter's `assocClass`. The filter's two result fields keep their defaults, as no far
        // end is being selected.
        provider.references(context, fromCmpi(path), {.assocClass = resultClass, .role = role}, results);
    });
}

CMPIStatus referenceNames(CMPIAssociationMI* mi, const CMPIContext* context, const CMPIResult* result,
                          const CMPIObjectPath* path, const char* resultClass, const char* role) {
    return request(mi, result, nullptr, [&](CmpiProvider& provider, BrokerResult& results) {
        provider.referenceNames(context, fromCmpi(path), {.assocClass = resultClass, .role = role}, results);
    });
}

CMPIStatus invokeMethod(CMPIMethodMI* mi, const CMPIContext* context, const CMPIResult* result,
                        const CMPIObjectPath* path, const char* method, const CMPIArgs* in, CMPIArgs* /*out*/) {
    return request(mi, result, nullptr, [&](CmpiProvider& provider, BrokerResult& results) {
        // The method runs before anything is returned. If it throws, the caller gets a status and
        // no data.
        results.returnData(provider.invokeMethod(context, fromCmpi(path), method, fromCmpi(in)));
    });
}

// The arguments after the context, whose number differs from slot to slot, are swallowed by the
// pack, so the provider sees the context alone.
template <auto Operation, class... Ignored>
CMPIStatus filterCall(CMPIIndicationMI* mi, const CMPIContext* context, Ignored... /*arguments*/) {
    return call(mi, [context](CmpiProvider& provider) { (provider.*Operation)(context); });
}

template <auto Operation>
CMPIStatus switchCall(CMPIIndicationMI* mi, const CMPIContext* /*context*/) {
    return call(mi, [](CmpiProvider& provider) { (provider.*Operation)(); });
}

}  // namespace

// Designated initialisers must follow the member order of the C structs. The four tables keep the
// `providerName` pointer itself, so the string has to outlive the registry.
CmpiProviderRegistry::CmpiProviderRegistry(const char* providerName)
    : _instanceFT{.ftVersion = CMPICurrentVersion,
                  .miVersion = CMPICurrentVersion,
                  .miName = providerName,
                  .cleanup = cleanup,
                  .enumerateInstanceNames = enumerateInstanceNames,
                  .enumerateInstances = instances<&CmpiProvider::enumInstances>,
                  .getInstance = instances<&CmpiProvider::getInstance>,
                  .createInstance = notSupported,
                  .modifyInstance = notSupported,
                  .deleteInstance = notSupported,
                  .execQuery = notSupported},
      _associationFT{.ftVersion = CMPICurrentVersion,
                     .miVersion = CMPICurrentVersion,
                     .miName = providerName,
                     .cleanup = cleanup,
                     .associators = associators,
                     .associatorNames = associatorNames,
                     .references = references,
                     .referenceNames = referenceNames},
      _methodFT{.ftVersion = CMPICurrentVersion,
                .miVersion = CMPICurrentVersion,
                .miName = providerName,
                .cleanup = cleanup,
                .invokeMethod = invokeMethod},
      _indicationFT{.ftVersion = CMPICurrentVersion,
                    .miVersion = CMPICurrentVersion,
                    .miName = providerName,
                    .cleanup = cleanup,
                    .authorizeFilter = filterCall<&CmpiProvider::authorizeFilter>,
                    .mustPoll = filterCall<&CmpiProvider::mustPoll>,
                    .activateFilter = filterCall<&CmpiProvider::activateFilter>,
                    .deActivateFilter = filterCall<&CmpiProvider::deActivateFilter>,
                    .enableIndications = switchCall<&CmpiProvider::enableIndications>,
                    .disableIndications = switchCall<&CmpiProvider::disableIndications>} {}

std::shared_ptr<CmpiProvider> CmpiProviderRegistry::provider() const {
    // The pointer is copied under the lock because `takeBack` may be moving it out in another
    // thread.
    const std::lock_guard lock(_mutex);
    return _provider;
}

std::shared_ptr<CmpiProvider> CmpiProviderRegistry::takeBack(const void* mi) {
    const std::lock_guard lock(_mutex);
    _handedOut.erase(mi);
    // Moving leaves `_provider` null, which lets the next request for a table create a new
    // provider. The caller receives the old one, so its cleanup and destruction happen after this
    // lock is released.
    return _handedOut.empty() ? std::move(_provider) : nullptr;
}

}  // namespace CmpiCpp
