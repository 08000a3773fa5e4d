#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cmpicpp/CmpiProvider.h"

namespace TVQ {

template <class MI>
using EntryPoint = MI* (*)(const CMPIBroker*, const CMPIContext*, const char* providerName, CMPIStatus*);

struct EntryPoints {
    EntryPoint<CMPIInstanceMI> instance = nullptr;
    EntryPoint<CMPIAssociationMI> association = nullptr;
    EntryPoint<CMPIMethodMI> method = nullptr;
    EntryPoint<CMPIIndicationMI> indication = nullptr;
};

/// A provider that is part of the running program. Its classes are in the default namespace, and take the place of a
/// library's classes of the same names.
struct InProcessProvider {
    std::string name;
    std::string mof;
    EntryPoints entryPoints;
};

struct BrokerOptions {
    /// The provider libraries to serve, by provider name; nothing means all. The classes of the others stay declared,
    /// and nobody serves them.
    std::optional<std::vector<std::string>> libraries{};
    std::vector<InProcessProvider> inProcess{};
    /// Starts with a subscriber of which the providers are not told, as an object manager holds its subscriptions when
    /// it loads a provider again in a new process: deliveries are taken before any `subscribe`.
    bool subscribed = false;
};

class Router;

/// Stands in for the object manager, and is as harsh to a provider as the real ones are. It finds the schema and the
/// provider libraries beside the running program, and loads a library when it is first needed.
///
/// A failed operation throws `CmpiCpp::CmpiStatus`. Operations may overlap, but for `shutdown`.
class Broker {
public:
    using Path = CmpiCpp::CmpiObjectPath;
    using Instance = CmpiCpp::CmpiInstance;
    using Filter = CmpiCpp::AssociationFilter;
    using PathSink = std::function<void(Path)>;
    using InstanceSink = std::function<void(Instance)>;
    /// The properties that a client wants besides the keys; nothing means all.
    using PropertyList = std::optional<std::vector<std::string>>;

    explicit Broker(const BrokerOptions& options = {});
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;
    ~Broker();

    /// Reads `[//host/][namespace:]Class[.Key="value",...]`. The default namespace is root/qxr.
    Path parsePath(std::string_view text) const;

    /// Reads arguments written `NAME=VALUE`, which take the declared type, `NAME:TYPE=VALUE` or, for null, `NAME:TYPE`.
    CmpiCpp::NamedValues parseArguments(const Path& target, const CmpiCpp::CmpiName& method,
                                        const std::vector<std::string>& words) const;

    // `className` is `[namespace:]Class`, and takes in the classes that extend it.
    std::vector<Path> names(std::string_view className);
    std::vector<Instance> instances(std::string_view className, const PropertyList& properties = {});
    /// Every instance of every class.
    std::vector<Instance> dump();

    // The same three, result by result. A sink runs inside the provider's call, so it must not use the broker.
    void streamNames(std::string_view className, const PathSink& sink);
    void streamInstances(std::string_view className, const InstanceSink& sink, const PropertyList& properties = {});
    void streamDump(const InstanceSink& sink);

    Instance get(const Path& path, const PropertyList& properties = {});

    std::vector<Instance> associators(const Path& path, const Filter& filter = {}, const PropertyList& properties = {});
    std::vector<Path> associatorNames(const Path& path, const Filter& filter = {});
    // These two take the association's class from `assocClass`, and otherwise use only `role`.
    std::vector<Instance> references(const Path& path, const Filter& filter = {}, const PropertyList& properties = {});
    std::vector<Path> referenceNames(const Path& path, const Filter& filter = {});

    /// Gives the method's return value. `path` may name a class.
    CmpiCpp::CmpiData call(const Path& path, const CmpiCpp::CmpiName& method, const CmpiCpp::NamedValues& in = {});

    /// One "PerformWork" on each autostart instance, the storage provider first. A failure does not keep the other
    /// provider from working: it is thrown at the end.
    void work(const std::function<void(const CmpiCpp::CmpiData&)>& onReturn = {});

    void subscribe();
    void unsubscribe();
    /// The indications delivered since the last take, in their order. Works after `shutdown` too.
    std::vector<Instance> takeIndications();
    /// While set, every delivery is answered with a failure and dropped.
    void failDeliveries(bool fail = true);

    /// A call that a provider made, during one of its own, to another provider: one that an object manager passes on
    /// to the other's process, and that waits for its answer.
    struct UpCall {
        std::string caller;
        std::string callee;
    };
    /// The up-calls that reached another provider since the last take, in their order: the last 1,024 of them.
    std::vector<UpCall> takeUpCalls();

    /// Offers every interface in use an unload for being idle, and gives the answers.
    std::vector<CMPIrc> cleanUpIdle();
    /// Ends every interface in use, with indications still on, and unloads the libraries. The next operation loads
    /// them again, with nobody subscribed. The destructor does this too.
    void shutdown();

    /// What the providers are given.
    const CMPIBroker* cmpi() const;
    /// Runs `body` as if it were a provider's enumeration: what it returns to the result goes to `sink`, and it must
    /// end with `returnDone`.
    void runAsProvider(const std::function<void(const CMPIContext*, const CMPIResult*)>& body,
                       const InstanceSink& sink);
    /// The most broker objects that any one call held at once since the last take.
    std::size_t takePeakObjectCount();

private:
    std::unique_ptr<Router> _router;
};

}  // namespace TVQ
