/*
 * Answers lookups on the owned objects through an index that changes discard and the next lookup
 * rebuilds. Association queries begin at the source's node, whose links come in groups;
 * `linksThatPass` accepts or rejects a whole group, and the callers then collect its members
 * without duplicates. Class filters ask the broker, so testing per group keeps those calls few.
 */
#include "platform/framework/CmpiManagedInstanceCollection.h"

#include <algorithm>
#include <unordered_set>

#include "platform/framework/InstanceIndex.h"
#include "platform/framework/TVQUtil.h"

namespace TVQ {
namespace {

using CmpiCpp::AssociationFilter;
using Links = InstanceIndex::Links;

bool passes(const char* role, const CmpiName& wanted) {
    return wanted.empty() || wanted == role;
}

bool passes(const CmpiObjectPath& classPath, const CmpiName& wanted) {
    // Testing for an empty name first spares unfiltered requests the call to the broker. A base
    // class also matches its subclasses.
    return wanted.empty() || CmpiCpp::CmpiMBService(TVQUtil::getBroker()).classPathIsA(classPath, wanted);
}

CmpiObjectPath classPathOf(const CmpiManagedInstance& object) {
    return {object.getNameSpace(), object.getClassName()};
}

bool passesAsResult(const AssociationEnd& end, const AssociationFilter& filter) {
    return passes(end.role, filter.resultRole) &&
           passes(end.object != nullptr ? classPathOf(*end.object) : *end.path, filter.resultClass);
}

std::vector<const Links*> linksThatPass(const InstanceIndex::Node* source, const AssociationFilter& filter) {
    std::vector<const Links*> passing;
    for (const auto& links : source != nullptr ? source->links : std::span<const Links>()) {
        // The first association speaks for its group, which works as long as a group is never
        // empty and its members share class and roles. An unknown source has no groups and gives
        // an empty answer, not an error.
        const auto& first = *links.associations.front();
        if (passes(first.getEnds()[links.endPosition].role, filter.role) &&
            passes(classPathOf(first), filter.assocClass)) {
            passing.push_back(&links);
        }
    }
    return passing;
}

}  // namespace

CmpiManagedInstanceCollection::CmpiManagedInstanceCollection(SharedPaths sharedPaths) : _sharedPaths(sharedPaths) {}

CmpiManagedInstanceCollection::~CmpiManagedInstanceCollection() = default;

void CmpiManagedInstanceCollection::createInstances(ManagedInstances&& objects) noexcept {
    if (objects.size() > 0) {
        _objects.append(std::move(objects));
        _index.reset();
    }
}

void CmpiManagedInstanceCollection::deleteInstance(const CmpiManagedInstance& object) noexcept {
    // The object stays in memory until `cleanup`, so association ends that point to it do not
    // dangle yet.
    object.setVisible(false);
    _index.reset();
}

void CmpiManagedInstanceCollection::keysChanged() noexcept {
    _index.reset();
}

const InstanceIndex& CmpiManagedInstanceCollection::index() {
    // Paths contain the host name, so an index built under an old name would no longer match
    // incoming paths.
    if (!_index || _index->hostName() != TVQUtil::getHostName()) {
        _index = std::make_unique<const InstanceIndex>(_objects, _sharedPaths);
    }
    return *_index;
}

CmpiManagedInstance* CmpiManagedInstanceCollection::getManagedInstance(const CmpiObjectPath& path) {
    const auto* node = index().nodeOf(path);
    return node != nullptr ? node->element : index().associationOf(path);
}

std::span<CmpiManagedInstance* const> CmpiManagedInstanceCollection::instancesOf(const CmpiObjectPath& path) {
    return index().instancesOf(path);
}

std::vector<const CmpiManagedInstance*> CmpiManagedInstanceCollection::references(const CmpiObjectPath& source,
                                                                                  const AssociationFilter& filter) {
    std::vector<const CmpiManagedInstance*> found;
    std::unordered_set<const CmpiManagedInstance*> seen;
    for (const auto* links : linksThatPass(index().nodeOf(source), filter)) {
        // An association with the source at both of its ends can appear in two groups; `seen` lets
        // it through once.
        std::ranges::copy_if(links->associations, std::back_inserter(found),
                             [&seen](const auto* association) { return seen.insert(association).second; });
    }
    return found;
}

std::vector<const AssociationEnd*> CmpiManagedInstanceCollection::associators(const CmpiObjectPath& source,
                                                                              const AssociationFilter& filter) {
    // Fetched once and kept: another call to `index()` could notice a new host name, replace the
    // index and leave the links being walked dangling.
    const auto& current = index();
    std::vector<const AssociationEnd*> found;
    std::unordered_set<const InstanceIndex::Node*> seen;
    for (const auto* links : linksThatPass(current.nodeOf(source), filter)) {
        const auto ends = links->associations.front()->getEnds();
        for (std::size_t position = 0; position < ends.size(); ++position) {
            // Skips the source's own end. With two ends and the source at position 0, only
            // position 1 is considered.
            if (position == links->endPosition || !passesAsResult(ends[position], filter)) {
                continue;
            }
            for (const auto* association : links->associations) {
                // Compares nodes, not ends, because two associations leading to the same object
                // hold two distinct `AssociationEnd` values.
                if (const auto& end = association->getEnds()[position]; seen.insert(current.nodeOf(end)).second) {
                    found.push_back(&end);
                }
            }
        }
    }
    return found;
}

}  // namespace TVQ
