/*
 * Declares the object that holds the schema, the broker handle, the provider modules and the
 * deliveries together, with the client operations that run over them. Enumerations and association
 * requests hand their results to a sink that the caller passes in, while `get` and `invoke` return
 * theirs. The mutex and the atomic make the object neither copyable nor movable, so what its
 * accessors point to stays in place as long as it lives.
 */
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/broker/Deliveries.h"
#include "platform/broker/ProviderModule.h"

namespace TVQ {

/// Takes a request, a client's or an up-call, to the providers that are registered for it. A class whose provider is
/// not there is served by nobody: it has no instances.
class Router {
public:
    using Path = Broker::Path;
    using Filter = Broker::Filter;
    using PathSink = Broker::PathSink;
    using InstanceSink = Broker::InstanceSink;
    using PropertyList = Broker::PropertyList;

    explicit Router(const BrokerOptions& options);

    // Const for callers: classes can be looked up through it but not added. `deliveries` and
    // `peakObjectCount` hand out their objects for writing.
    const Schema& schema() const { return _schema; }
    const CMPIBroker* cmpi() const { return &_cmpi; }
    Deliveries& deliveries() { return _deliveries; }
    std::atomic<std::size_t>& peakObjectCount() { return _peakObjectCount; }

    void enumerateNames(const Path& path, const PathSink& sink);
    void enumerateInstances(const Path& path, const PropertyList& properties, const InstanceSink& sink);
    void enumerateAll(const InstanceSink& sink);
    Broker::Instance get(const Path& path, const PropertyList& properties);

    void associators(const Path& path, const Filter& filter, const PropertyList& properties, const InstanceSink& sink);
    void associatorNames(const Path& path, const Filter& filter, const PathSink& sink);
    void references(const Path& path, const Filter& filter, const PropertyList& properties, const InstanceSink& sink);
    void referenceNames(const Path& path, const Filter& filter, const PathSink& sink);

    CmpiCpp::CmpiData invoke(const Path& path, const CmpiCpp::CmpiName& method, const CmpiCpp::NamedValues& in);

    void switchIndications(bool on);
    std::vector<CMPIrc> cleanUp(bool terminating);
    void unload();

    std::vector<Broker::UpCall> takeUpCalls();

private:
    bool servesInstances(const RegisteredClass& served) const;
    void enumerateClass(const RegisteredClass& served, const PropertyList& properties, const InstanceSink& sink);

    // These templates have no body in the header, so they can be instantiated only where their
    // definitions are visible.
    template <class MI, class Operation>
    void callProvider(const RegisteredClass& served, Operation operation);
    template <class MI, class Taker, class Function, class... Arguments>
    void request(const RegisteredClass& served, Taker& taker, Function function, const Path& path,
                 Arguments... arguments);
    template <class Value, class Function, class... Arguments>
    void askAssociationProviders(const std::function<void(Value)>& sink, Function function, const Path& path,
                                 Arguments... arguments);

    // Members are destroyed from last to first, so the schema and the broker handle outlast the
    // modules. Reordering them would change that.
    Schema _schema;
    CMPIBroker _cmpi;
    // A map's elements stay where they are, so adding a module leaves references to the others
    // valid.
    std::map<std::string, ProviderModule> _modules;  // by provider name
    Deliveries _deliveries;
    std::mutex _upCallMutex;
    std::vector<Broker::UpCall> _upCalls;
    std::atomic<std::size_t> _peakObjectCount = 0;
};

}  // namespace TVQ
