// What a provider implements. An operation fails by throwing, preferably a `CmpiStatus`; operations overlap, each on
// its own thread. The client's property list never gets here: the results apply it.
#pragma once

#include <cstdint>

#include "platform/cmpicpp/CmpiMBService.h"

namespace CmpiCpp {

class CmpiInstanceResult {
public:
    virtual ~CmpiInstanceResult() = default;
    virtual void returnInstance(CmpiInstance instance) = 0;
};

class CmpiObjectPathResult {
public:
    virtual ~CmpiObjectPathResult() = default;
    virtual void returnObjectPath(const CmpiObjectPath& path) = 0;
};

/// An empty name lets everything pass. What the two reference operations call their result class is `assocClass`.
struct AssociationFilter {
    CmpiName assocClass{};
    CmpiName resultClass{};
    CmpiName role{};
    CmpiName resultRole{};
};

/// Creating, modifying, deleting and querying instances is answered as not supported.
class CmpiInstanceProvider {
public:
    virtual ~CmpiInstanceProvider() = default;
    virtual void enumInstanceNames(CmpiContext context, const CmpiObjectPath& path, CmpiObjectPathResult& result) = 0;
    virtual void enumInstances(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) = 0;
    virtual void getInstance(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) = 0;
};

class CmpiAssociationProvider {
public:
    virtual ~CmpiAssociationProvider() = default;
    virtual void associators(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                             CmpiInstanceResult& result) = 0;
    virtual void associatorNames(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                                 CmpiObjectPathResult& result) = 0;
    virtual void references(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                            CmpiInstanceResult& result) = 0;
    virtual void referenceNames(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                                CmpiObjectPathResult& result) = 0;
};

class CmpiMethodProvider {
public:
    virtual ~CmpiMethodProvider() = default;
    /// Gives the method's return value.
    virtual std::uint32_t invokeMethod(CmpiContext context, const CmpiObjectPath& path, const CmpiName& method,
                                       const CmpiArgs& in) = 0;
};

/// The filter, its owner and the first and last flags are not passed on: object managers do not agree on them.
class CmpiIndicationProvider {
public:
    virtual ~CmpiIndicationProvider() = default;
    virtual void authorizeFilter(CmpiContext context) = 0;
    virtual void mustPoll(CmpiContext context) = 0;
    virtual void activateFilter(CmpiContext context) = 0;
    virtual void deActivateFilter(CmpiContext context) = 0;
    virtual void enableIndications() = 0;
    virtual void disableIndications() = 0;
};

/// One object serves all four kinds of interface.
class CmpiProvider : public CmpiInstanceProvider,
                     public CmpiAssociationProvider,
                     public CmpiMethodProvider,
                     public CmpiIndicationProvider {
public:
    virtual int getProviderCode() const = 0;
    virtual CmpiBroker getBroker() const = 0;

    /// Called once, when the object manager has ended its last kind of interface. A provider is never unloaded for
    /// being idle.
    virtual void cleanup(CmpiContext context) = 0;
};

}  // namespace CmpiCpp
