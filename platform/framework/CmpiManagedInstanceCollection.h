#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/cmpicpp/CmpiProvider.h"
#include "platform/framework/CmpiManagedInstance.h"

namespace TVQ {

using CmpiCpp::CmpiContext;

/// Objects in the order of their making, with their ownership.
class ManagedInstances {
public:
    template <class Object, class... Arguments>
    Object& create(Arguments&&... arguments) {
        auto object = std::make_unique<Object>(std::forward<Arguments>(arguments)...);
        return static_cast<Object&>(*_objects.emplace_back(std::move(object)));
    }

    void append(ManagedInstances&& more) noexcept { _objects.splice(_objects.end(), more._objects); }
    void dropHidden() noexcept {
        _objects.remove_if([](const auto& object) { return !object->visible(); });
    }

    std::size_t size() const { return _objects.size(); }
    auto begin() const { return _objects.begin(); }
    auto end() const { return _objects.end(); }

private:
    std::list<std::unique_ptr<CmpiManagedInstance>> _objects;
};

/// What a collection does with objects that have one and the same path.
enum class SharedPaths { ServeFirst, ServeAll };

class InstanceIndex;

/// Owns a provider's objects and answers the read operations from them, at a cost that depends on the answer alone.
///
/// Lookups go through an index that is derived from the objects and built anew after any change. Changing the
/// collection therefore cannot fail, and the index cannot drift. Its user keeps all calls apart.
class CmpiManagedInstanceCollection {
public:
    explicit CmpiManagedInstanceCollection(SharedPaths sharedPaths);
    ~CmpiManagedInstanceCollection();

    /// The ends of an association must be in the collection for as long as it is.
    void createInstances(ManagedInstances&& objects) noexcept;
    /// Hides the object until `cleanup` destroys it.
    void deleteInstance(const CmpiManagedInstance& object) noexcept;
    void cleanup() noexcept { _objects.dropHidden(); }

    /// To be called when the keys of some object may have changed. A new host name is noticed without it.
    void keysChanged() noexcept;
    /// Builds the index now, if it is due, so that no request has to.
    void updateIndex() { index(); }

    std::size_t size() const { return _objects.size(); }
    auto begin() const { return _objects.begin(); }
    auto end() const { return _objects.end(); }

    /// Null when there is none.
    CmpiManagedInstance* getManagedInstance(const CmpiObjectPath& path);

    /// The objects of exactly the class and namespace that `path` names, in their order.
    std::span<CmpiManagedInstance* const> instancesOf(const CmpiObjectPath& path);

    /// The associations that have `source` as an end and pass the filter's `assocClass` and `role`, each once.
    std::vector<const CmpiManagedInstance*> references(const CmpiObjectPath& source,
                                                       const CmpiCpp::AssociationFilter& filter);

    /// The other ends of those associations that pass the filter's `resultClass` and `resultRole`, each path once.
    std::vector<const AssociationEnd*> associators(const CmpiObjectPath& source,
                                                   const CmpiCpp::AssociationFilter& filter);

private:
    const InstanceIndex& index();

    SharedPaths _sharedPaths;
    ManagedInstances _objects;
    std::unique_ptr<const InstanceIndex> _index;
};

}  // namespace TVQ
