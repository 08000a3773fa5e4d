#pragma once

#include <optional>

#include "platform/cmpicpp/CmpiObjectPath.h"

namespace CmpiCpp {

class CmpiInstance {
public:
    explicit CmpiInstance(CmpiObjectPath path) : _path(std::move(path)) { _properties.reserve(kUsualPropertyCount); }

    const CmpiObjectPath& getPath() const { return _path; }
    const CmpiName& getClassName() const { return _path.getClassName(); }
    const NamedValues& getProperties() const { return _properties; }

    /// Throws CMPI_RC_ERR_NO_SUCH_PROPERTY when the property has no value.
    const CmpiData& getProperty(std::string_view name) const { return _properties.at(name); }

    /// The value's C++ type chooses the CIM type. A property of the same name is replaced.
    void addProperty(CmpiName name, CmpiData value) { _properties.set(std::move(name), std::move(value)); }

    /// A value that could not be read leaves the property out.
    template <class T>
    void addProperty(CmpiName name, const std::optional<T>& value) {
        if (value) {
            addProperty(std::move(name), CmpiData(*value));
        }
    }

    /// Repeats these keys of the path as the next properties.
    void addKeyProperties(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            addProperty(name, _path.getKeys().at(name));
        }
    }

    /// Repeats, in their order, the keys that are no properties yet.
    void addKeyProperties() {
        for (const auto& [name, value] : _path.getKeys()) {
            if (_properties.find(name.str()) == nullptr) {
                addProperty(name, value);
            }
        }
    }

private:
    static constexpr std::size_t kUsualPropertyCount = 8;

    CmpiObjectPath _path;
    NamedValues _properties;
};

}  // namespace CmpiCpp
