#pragma once

#include <mutex>
#include <tuple>
#include <unordered_set>

#include "platform/broker/Broker.h"
#include "platform/broker/Schema.h"

namespace TVQ {

/// One provider's code, and the interfaces that it has handed out.
class ProviderModule {
public:
    ProviderModule(const CMPIBroker* broker, std::filesystem::path library);
    ProviderModule(const CMPIBroker* broker, const EntryPoints& entryPoints);

    /// Loads the library if need be. The entry point is called for each class anew, so more often than `cleanup`.
    template <class MI>
    MI* interfaceFor(const RegisteredClass& served, const CMPIContext* context);

    /// Calls `cleanup` once for each kind of interface in use, and gives the answers. A kind that refuses stays in
    /// use, unless the broker is terminating.
    std::vector<CMPIrc> cleanUp(const CMPIContext* context, bool terminating);

    void unload();

private:
    template <class MI>
    struct Interface {
        const char* symbol;
        EntryPoint<MI> EntryPoints::*entryPoint;
        MI* mi = nullptr;
        std::unordered_set<const RegisteredClass*> askedFor{};
    };

    struct LibraryCloser {
        void operator()(void* library) const;
    };

    void load();

    const CMPIBroker* _broker;
    std::filesystem::path _file;

    std::mutex _mutex;  // never held during a call into the provider
    std::unique_ptr<void, LibraryCloser> _library;
    EntryPoints _entryPoints;
    std::tuple<Interface<CMPIIndicationMI>, Interface<CMPIInstanceMI>, Interface<CMPIAssociationMI>,
               Interface<CMPIMethodMI>>
        _interfaces{{"_Generic_Create_IndicationMI", &EntryPoints::indication},
                    {"_Generic_Create_InstanceMI", &EntryPoints::instance},
                    {"_Generic_Create_AssociationMI", &EntryPoints::association},
                    {"_Generic_Create_MethodMI", &EntryPoints::method}};
};

}  // namespace TVQ
