#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "platform/cmpicpp/CmpiProvider.h"

namespace CmpiCpp {

/// Holds a library's one provider, and the four function tables through which an object manager reaches it.
///
/// The provider lives from the first table handed out until every table that was handed out has been cleaned up with
/// the terminating flag. Calls are not counted, because object managers ask for a table more often than they clean it
/// up. The tables outlive the provider, so a late call gets an error rather than freed memory.
class CmpiProviderRegistry {
public:
    using Factory = std::function<std::unique_ptr<CmpiProvider>()>;

    explicit CmpiProviderRegistry(const char* providerName);
    CmpiProviderRegistry(const CmpiProviderRegistry&) = delete;
    CmpiProviderRegistry& operator=(const CmpiProviderRegistry&) = delete;

    // Each gives a table of a live provider, which `create` makes if there is none.
    CMPIInstanceMI* getInstanceMI(const Factory& create) { return getOrCreateProvider(_instanceMI, create); }
    CMPIAssociationMI* getAssociationMI(const Factory& create) { return getOrCreateProvider(_associationMI, create); }
    CMPIMethodMI* getMethodMI(const Factory& create) { return getOrCreateProvider(_methodMI, create); }
    CMPIIndicationMI* getIndicationMI(const Factory& create) { return getOrCreateProvider(_indicationMI, create); }

    /// The provider, kept alive for as long as a request needs it; null after the teardown.
    std::shared_ptr<CmpiProvider> provider() const;

    /// Takes a table back. Gives the provider up, to the caller, when it was the last one.
    std::shared_ptr<CmpiProvider> takeBack(const void* mi);

private:
    template <class MI>
    MI* getOrCreateProvider(MI& mi, const Factory& create) {
        const std::lock_guard lock(_mutex);
        if (!_provider) {
            _provider = create();
        }
        _handedOut.insert(&mi);
        return &mi;
    }

    const CMPIInstanceMIFT _instanceFT;
    const CMPIAssociationMIFT _associationFT;
    const CMPIMethodMIFT _methodFT;
    const CMPIIndicationMIFT _indicationFT;
    CMPIInstanceMI _instanceMI{this, &_instanceFT};
    CMPIAssociationMI _associationMI{this, &_associationFT};
    CMPIMethodMI _methodMI{this, &_methodFT};
    CMPIIndicationMI _indicationMI{this, &_indicationFT};

    mutable std::mutex _mutex;
    std::shared_ptr<CmpiProvider> _provider;
    std::set<const void*> _handedOut;
};

}  // namespace CmpiCpp
