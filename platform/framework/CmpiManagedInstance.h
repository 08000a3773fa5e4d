#pragma once

#include <span>

#include "platform/cmpicpp/CmpiInstance.h"

namespace TVQ {

using CmpiCpp::CmpiArgs;
using CmpiCpp::CmpiInstance;
using CmpiCpp::CmpiName;
using CmpiCpp::CmpiObjectPath;
using CmpiCpp::CmpiStatus;

class CmpiManagedInstance;

/// One end of an association: an object of the same collection, or a path alone.
struct AssociationEnd {
    const char* role = nullptr;
    const CmpiManagedInstance* object = nullptr;
    const CmpiObjectPath* path = nullptr;
    /// Another provider serves it. Only such an end is ever asked of the broker.
    bool outside = false;

    CmpiObjectPath getPath() const;
};

/// One CIM object of a provider: an element or, when it has ends, an association.
class CmpiManagedInstance {
public:
    CmpiManagedInstance(const CmpiManagedInstance&) = delete;
    CmpiManagedInstance& operator=(const CmpiManagedInstance&) = delete;
    virtual ~CmpiManagedInstance() = default;

    const char* getNameSpace() const { return _nameSpace; }
    const char* getClassName() const { return _className; }

    virtual CmpiObjectPath getPath() const = 0;
    virtual CmpiInstance getInstance() const = 0;

    /// In the order of the keys. Every object of a class has the same roles, with ends of the same classes.
    virtual std::span<const AssociationEnd> getEnds() const { return {}; }

    /// An object that is not visible is no longer served, and goes at the collection's next `cleanup`.
    bool visible() const { return _visible; }

protected:
    /// Both are constants.
    CmpiManagedInstance(const char* nameSpace, const char* className) : _nameSpace(nameSpace), _className(className) {}

    /// A path of this object's namespace and class, on this host.
    CmpiObjectPath makePath(CmpiCpp::NamedValues keys) const;

    /// An instance whose first properties are its keys, in their order.
    CmpiInstance instanceWithKeys() const;

private:
    friend class CmpiManagedInstanceCollection;
    void setVisible(bool visible) const { _visible = visible; }

    const char* _nameSpace;
    const char* _className;
    mutable bool _visible = true;  // the collection's mark, no part of the object's value
};

}  // namespace TVQ
