#pragma once

#include <string>

#include "platform/cmpicpp/CmpiData.h"

namespace CmpiCpp {

/// The name of an instance or, without keys, of a class.
class CmpiObjectPath {
public:
    CmpiObjectPath() = default;
    CmpiObjectPath(CmpiName nameSpace, CmpiName className, NamedValues keys = {})
        : _nameSpace(std::move(nameSpace)), _className(std::move(className)), _keys(std::move(keys)) {}

    const std::string& getHost() const { return _host; }
    const CmpiName& getNameSpace() const { return _nameSpace; }
    const CmpiName& getClassName() const { return _className; }
    const NamedValues& getKeys() const { return _keys; }

    void setHost(std::string host) { _host = std::move(host); }
    void setNameSpace(CmpiName nameSpace) { _nameSpace = std::move(nameSpace); }
    void setClassName(CmpiName className) { _className = std::move(className); }
    void addKey(CmpiName name, CmpiData value) { _keys.set(std::move(name), std::move(value)); }

    /// `namespace:Class.Key="value",...`, without the host, `"` and `\` escaped by `\`.
    std::string str() const;

    /// A text that two paths share exactly when they name the same thing. It leaves out, at every depth, what object
    /// managers and clients change on the way: the host, the order of the keys, the case of names, blanks around a
    /// value, the width of an integer, and whether an empty key is empty, null or absent.
    std::string canonical() const;

    bool operator==(const CmpiObjectPath& other) const { return canonical() == other.canonical(); }

private:
    std::string _host;
    CmpiName _nameSpace;
    CmpiName _className;
    NamedValues _keys;
};

}  // namespace CmpiCpp
