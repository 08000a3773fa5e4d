#include "platform/broker/Broker.h"

#include "platform/broker/Call.h"
#include "platform/broker/Result.h"
#include "platform/broker/Router.h"
#include "platform/broker/Syntax.h"

namespace TVQ {
namespace {

using namespace CmpiCpp;

constexpr const char* kAutostartClasses[] = {"TVQ_AutoStartVelora", "TVQ_AutoStartBaseServer"};

/// What `operation` hands to the sink it is given.
template <class Value, class Operation>
std::vector<Value> collect(Operation operation) {
    std::vector<Value> values;
    operation([&values](Value value) { values.push_back(std::move(value)); });
    return values;
}

CmpiObjectPath parseClass(const Schema& schema, std::string_view text) {
    auto path = Syntax::parsePath(schema, text);
    if (path.getKeys().size() != 0) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, concat("expected a class, not the instance ", text));
    }
    return path;
}

}  // namespace

Broker::Broker(const BrokerOptions& options) : _router(std::make_unique<Router>(options)) {
    _router->deliveries().subscribed = options.subscribed;
}

Broker::~Broker() {
    shutdown();
}

Broker::Path Broker::parsePath(std::string_view text) const {
    return Syntax::parsePath(_router->schema(), text);
}

NamedValues Broker::parseArguments(const Path& target, const CmpiName& method,
                                   const std::vector<std::string>& words) const {
    const auto* parameters = _router->schema().parametersOf(target, method);
    NamedValues arguments;
    for (const auto& word : words) {
        auto [name, value] = Syntax::parseArgument(_router->schema(), parameters, word);
        arguments.set(std::move(name), std::move(value));
    }
    return arguments;
}

std::vector<Broker::Path> Broker::names(std::string_view className) {
    return collect<Path>([&](const PathSink& sink) { streamNames(className, sink); });
}

std::vector<Broker::Instance> Broker::instances(std::string_view className, const PropertyList& properties) {
    return collect<Instance>([&](const InstanceSink& sink) { streamInstances(className, sink, properties); });
}

std::vector<Broker::Instance> Broker::dump() {
    return collect<Instance>([&](const InstanceSink& sink) { streamDump(sink); });
}

void Broker::streamNames(std::string_view className, const PathSink& sink) {
    _router->enumerateNames(parseClass(_router->schema(), className), sink);
}

void Broker::streamInstances(std::string_view className, const InstanceSink& sink, const PropertyList& properties) {
    _router->enumerateInstances(parseClass(_router->schema(), className), properties, sink);
}

void Broker::streamDump(const InstanceSink& sink) {
    _router->enumerateAll(sink);
}

Broker::Instance Broker::get(const Path& path, const PropertyList& properties) {
    return _router->get(path, properties);
}

std::vector<Broker::Instance> Broker::associators(const Path& path, const Filter& filter,
                                                  const PropertyList& properties) {
    return collect<Instance>([&](const InstanceSink& sink) { _router->associators(path, filter, properties, sink); });
}

std::vector<Broker::Path> Broker::associatorNames(const Path& path, const Filter& filter) {
    return collect<Path>([&](const PathSink& sink) { _router->associatorNames(path, filter, sink); });
}

std::vector<Broker::Instance> Broker::references(const Path& path, const Filter& filter,
                                                 const PropertyList& properties) {
    return collect<Instance>([&](const InstanceSink& sink) { _router->references(path, filter, properties, sink); });
}

std::vector<Broker::Path> Broker::referenceNames(const Path& path, const Filter& filter) {
    return collect<Path>([&](const PathSink& sink) { _router->referenceNames(path, filter, sink); });
}

CmpiData Broker::call(const Path& path, const CmpiName& method, const NamedValues& in) {
    return _router->invoke(path, method, in);
}

void Broker::work(const std::function<void(const CmpiData&)>& onReturn) {
    std::exception_ptr firstFailure;
    for (const char* className : kAutostartClasses) {
        if (!_router->schema().knows({kDefaultNameSpace, className})) {
            continue;
        }
        try {
            for (const auto& path : names(className)) {
                const auto returnValue = call(path, "PerformWork");
                if (onReturn) {
                    onReturn(returnValue);
                }
            }
        } catch (const CmpiStatus&) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

void Broker::subscribe() {
    _router->deliveries().subscribed = true;
    _router->switchIndications(true);
}

void Broker::unsubscribe() {
    if (_router->deliveries().subscribed) {
        _router->switchIndications(false);
        _router->deliveries().subscribed = false;
    }
}

std::vector<Broker::Instance> Broker::takeIndications() {
    return _router->deliveries().take();
}

void Broker::failDeliveries(bool fail) {
    _router->deliveries().failing = fail;
}

std::vector<Broker::UpCall> Broker::takeUpCalls() {
    return _router->takeUpCalls();
}

std::vector<CMPIrc> Broker::cleanUpIdle() {
    return _router->cleanUp(false);
}

void Broker::shutdown() {
    _router->cleanUp(true);
    _router->unload();
    _router->deliveries().subscribed = false;
}

const CMPIBroker* Broker::cmpi() const {
    return _router->cmpi();
}

void Broker::runAsProvider(const std::function<void(const CMPIContext*, const CMPIResult*)>& body,
                           const InstanceSink& sink) {
    const Call call({}, _router->peakObjectCount());
    Result result(sink);
    body(call.context(), result.cmpi());
    result.requireDone();
}

std::size_t Broker::takePeakObjectCount() {
    return _router->peakObjectCount().exchange(0);
}

}  // namespace TVQ
