#include "platform/broker/Router.h"

#include <algorithm>
#include <cctype>

#include "platform/broker/BrokerTables.h"
#include "platform/broker/Hypervisor.h"
#include "platform/broker/Objects.h"
#include "platform/broker/Result.h"
#include "platform/cmpicpp/CmpiConversion.h"

namespace TVQ {
namespace {

using namespace CmpiCpp;
namespace fs = std::filesystem;

constexpr std::size_t kMostUpCallsKept = 1024;  // in a session that never takes them, the oldest go

fs::path besideProgram(const fs::path& relative) {
    return (fs::read_symlink("/proc/self/exe").parent_path() / relative).lexically_normal();
}

/// In the build tree, or else where it is installed.
std::optional<fs::path> findLibrary(const std::string& library) {
    for (const fs::path directory : {"../lib", TVQ_INSTALLED_PROVIDERS}) {
        if (auto file = besideProgram(directory / concat("lib", library, ".so")); fs::exists(file)) {
            return file;
        }
    }
    return std::nullopt;
}

std::string upperCase(const CmpiName& name) {
    auto text = name.str();
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

/// The path with all that clients and object managers may do to it on its way to a provider.
CmpiObjectPath roughened(const CmpiObjectPath& path) {
    CmpiObjectPath rough(upperCase(path.getNameSpace()), upperCase(path.getClassName()));
    rough.setHost("client.invalid");
    for (auto position = path.getKeys().size(); position-- > 0;) {
        const auto& key = path.getKeys()[position];
        auto value = key.value;
        if (!value.isNull() && value.getType() == CMPI_ref) {
            value = roughened(value.getReference());
        } else if (!value.isNull() && value.getType() == CMPI_string) {
            const std::string text(trim(value.getString()));
            value = text.empty() ? CmpiData::nullOf(CMPI_string) : CmpiData(text);
        }
        rough.addKey(upperCase(key.name), std::move(value));
    }
    return rough;
}

CmpiObjectPath pathOf(const RegisteredClass& served) {
    return {served.nameSpace, served.name};
}

// An argument of a request, as the provider's function takes it.

const char* toCmpi(const CmpiName* name) {
    return name->empty() ? nullptr : name->c_str();
}

CMPIArgs* toCmpi(const NamedValues* arguments) {
    return Objects::make<CMPIArgs>(*arguments);
}

class PropertyNames {
public:
    explicit PropertyNames(const Broker::PropertyList& properties) {
        if (properties) {
            for (const auto& name : *properties) {
                _names.push_back(name.c_str());
            }
            _names.push_back(nullptr);
        }
    }

    operator const char**() { return _names.empty() ? nullptr : _names.data(); }

private:
    std::vector<const char*> _names;
};

PropertyNames toCmpi(const Broker::PropertyList* properties) {
    return PropertyNames(*properties);
}

}  // namespace

Router::Router(const BrokerOptions& options) : _cmpi(makeCmpiBroker(*this)) {
    for (const auto& provider : options.inProcess) {
        _schema.addProvider(provider.name, provider.mof);
        _modules.try_emplace(provider.name, &_cmpi, provider.entryPoints);
    }
    _schema.addDirectory(besideProgram("../share/tvq/schema"));
    for (const auto& provider : _schema.providers()) {
        const bool wanted = !options.libraries || std::ranges::count(*options.libraries, provider.name) != 0;
        if (const auto file = wanted && !provider.library.empty() ? findLibrary(provider.library) : std::nullopt) {
            _modules.try_emplace(provider.name, &_cmpi, *file);
        }
    }
}

bool Router::servesInstances(const RegisteredClass& served) const {
    return served.kind != ClassKind::Indication && _modules.contains(served.provider);
}

/// Runs `operation` on the provider's interface, as one call.
template <class MI, class Operation>
void Router::callProvider(const RegisteredClass& served, Operation operation) {
    if (const auto* caller = Call::current()) {
        const std::lock_guard lock(_upCallMutex);
        if (_upCalls.size() == kMostUpCallsKept) {
            _upCalls.erase(_upCalls.begin());
        }
        _upCalls.push_back({std::string(caller->provider()), served.provider});
    }
    const Call call(served.provider, _peakObjectCount);
    operation(_modules.at(served.provider).interfaceFor<MI>(served, call.context()), call.context());
}

/// A call of the table's `function`, whose results go to `taker`.
template <class MI, class Taker, class Function, class... Arguments>
void Router::request(const RegisteredClass& served, Taker& taker, Function function, const Path& path,
                     Arguments... arguments) {
    callProvider<MI>(served, [&](MI* mi, const CMPIContext* context) {
        Result result(taker);
        const auto* passedIn = Objects::make<CMPIObjectPath>(roughened(path));
        check((mi->ft->*function)(mi, context, result.cmpi(), passedIn, toCmpi(arguments)...));
        result.requireDone();
    });
}

void Router::enumerateNames(const Path& path, const PathSink& sink) {
    if (const auto identities = hypervisorInstances(path)) {
        std::ranges::for_each(*identities, sink, &CmpiInstance::getPath);
        return;
    }
    for (const auto* served : _schema.family(path)) {
        if (servesInstances(*served)) {
            request<CMPIInstanceMI>(*served, sink, &CMPIInstanceMIFT::enumerateInstanceNames, pathOf(*served));
        }
    }
}

void Router::enumerateClass(const RegisteredClass& served, const PropertyList& properties, const InstanceSink& sink) {
    if (servesInstances(served)) {
        request<CMPIInstanceMI>(served, sink, &CMPIInstanceMIFT::enumerateInstances, pathOf(served), &properties);
    }
}

void Router::enumerateInstances(const Path& path, const PropertyList& properties, const InstanceSink& sink) {
    if (const auto identities = hypervisorInstances(path)) {
        std::ranges::for_each(*identities, sink);
        return;
    }
    for (const auto* served : _schema.family(path)) {
        enumerateClass(*served, properties, sink);
    }
}

void Router::enumerateAll(const InstanceSink& sink) {
    for (const auto& provider : _schema.providers()) {
        for (const auto* served : provider.classes) {
            enumerateClass(*served, std::nullopt, sink);
        }
    }
    if (const auto identities = hypervisorInstances(hypervisorClass())) {
        std::ranges::for_each(*identities, sink);
    }
}

CmpiInstance Router::get(const Path& path, const PropertyList& properties) {
    std::vector<CmpiInstance> found;
    if (const auto identities = hypervisorInstances(path)) {
        std::ranges::copy_if(*identities, std::back_inserter(found),
                             [&](const CmpiInstance& identity) { return identity.getPath() == path; });
    } else if (const auto* served = _schema.find(path); served != nullptr && servesInstances(*served)) {
        const InstanceSink sink = [&](CmpiInstance instance) { found.push_back(std::move(instance)); };
        request<CMPIInstanceMI>(*served, sink, &CMPIInstanceMIFT::getInstance, path, &properties);
    } else {
        _schema.require(path);
    }
    if (found.empty()) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "nobody serves " + path.str());
    }
    if (found.size() > 1) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "more than one instance is returned for " + path.str());
    }
    return std::move(found.front());
}

/// Asks each provider that has associations in the path's namespace, once.
template <class Value, class Function, class... Arguments>
void Router::askAssociationProviders(const std::function<void(Value)>& sink, Function function, const Path& path,
                                     Arguments... arguments) {
    bool answered = false;
    const std::function<void(Value)> forward = [&](Value value) {
        answered = true;
        sink(std::move(value));
    };
    for (const auto& provider : _schema.providers()) {
        const auto association = std::ranges::find_if(provider.classes, [&](const RegisteredClass* served) {
            return served->kind == ClassKind::Association && served->nameSpace == path.getNameSpace();
        });
        if (association != provider.classes.end() && servesInstances(**association)) {
            request<CMPIAssociationMI>(**association, forward, function, path, arguments...);
        }
    }
    // An association's end may be of another package's class, so only now is it sure that nobody knows this one.
    if (!answered && !hypervisorInstances(path)) {
        _schema.require(path);
    }
}

void Router::associators(const Path& path, const Filter& filter, const PropertyList& properties,
                         const InstanceSink& sink) {
    askAssociationProviders(sink, &CMPIAssociationMIFT::associators, path, &filter.assocClass, &filter.resultClass,
                            &filter.role, &filter.resultRole, &properties);
}

void Router::associatorNames(const Path& path, const Filter& filter, const PathSink& sink) {
    askAssociationProviders(sink, &CMPIAssociationMIFT::associatorNames, path, &filter.assocClass, &filter.resultClass,
                            &filter.role, &filter.resultRole);
}

void Router::references(const Path& path, const Filter& filter, const PropertyList& properties,
                        const InstanceSink& sink) {
    askAssociationProviders(sink, &CMPIAssociationMIFT::references, path, &filter.assocClass, &filter.role,
                            &properties);
}

void Router::referenceNames(const Path& path, const Filter& filter, const PathSink& sink) {
    askAssociationProviders(sink, &CMPIAssociationMIFT::referenceNames, path, &filter.assocClass, &filter.role);
}

CmpiData Router::invoke(const Path& path, const CmpiName& method, const NamedValues& in) {
    _schema.require(path);
    const auto* served = _schema.find(path);
    if (served == nullptr || served->kind != ClassKind::Element || !servesInstances(*served)) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED, "nobody serves methods of " + path.getClassName().str());
    }
    if (method.empty()) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "the method has no name");
    }
    CmpiData returnValue;
    const NamedValues out;
    request<CMPIMethodMI>(*served, returnValue, &CMPIMethodMIFT::invokeMethod, path, &method, &in, &out);
    if (returnValue.isNull()) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, concat(method.str(), " returned no value"));
    }
    return returnValue;
}

void Router::switchIndications(bool on) {
    for (const auto& provider : _schema.providers()) {
        const RegisteredClass* last = nullptr;
        for (const auto* served : provider.classes) {
            if (served->kind == ClassKind::Indication && _modules.contains(provider.name)) {
                last = served;
                callProvider<CMPIIndicationMI>(*served, [&](CMPIIndicationMI* mi, const CMPIContext* context) {
                    const auto* path = Objects::make<CMPIObjectPath>(roughened(pathOf(*served)));
                    const auto function = on ? mi->ft->activateFilter : mi->ft->deActivateFilter;
                    check(function(mi, context, nullptr, served->name.c_str(), path, CMPIBoolean{true}));
                });
            }
        }
        if (last != nullptr) {
            callProvider<CMPIIndicationMI>(*last, [on](CMPIIndicationMI* mi, const CMPIContext* context) {
                check((on ? mi->ft->enableIndications : mi->ft->disableIndications)(mi, context));
            });
        }
    }
}

std::vector<CMPIrc> Router::cleanUp(bool terminating) {
    std::vector<CMPIrc> answers;
    // Backwards, since a provider may call up to one that is listed before it.
    const auto& providers = _schema.providers();
    std::for_each(providers.rbegin(), providers.rend(), [&](const RegisteredProvider& provider) {
        if (const auto found = _modules.find(provider.name); found != _modules.end()) {
            const Call call(provider.name, _peakObjectCount);
            std::ranges::copy(found->second.cleanUp(call.context(), terminating), std::back_inserter(answers));
        }
    });
    return answers;
}

std::vector<Broker::UpCall> Router::takeUpCalls() {
    const std::lock_guard lock(_upCallMutex);
    return std::exchange(_upCalls, {});
}

void Router::unload() {
    for (auto& named : _modules) {
        named.second.unload();
    }
}

}  // namespace TVQ
