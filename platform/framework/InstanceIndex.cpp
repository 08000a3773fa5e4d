/*
 * Sorts the visible objects once, in the constructor, into maps by class, by path and by element,
 * which the lookups afterwards only read. Elements go in before associations, because an
 * association is attached to the nodes of its ends. The maps hold plain pointers to the objects
 * and views of their names, so the objects must outlive the index.
 */
#include "platform/framework/InstanceIndex.h"

#include <algorithm>

#include "platform/framework/TVQUtil.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

// Files the association under its class and end position. A group gets its first association as
// soon as it is made, so `front()` always has one to compare the class with.
void link(InstanceIndex::Node& node, CmpiManagedInstance& association, std::size_t endPosition) {
    auto links = std::ranges::find_if(node.links, [&](const InstanceIndex::Links& candidate) {
        return candidate.endPosition == endPosition &&
               std::string_view(candidate.associations.front()->getClassName()) == association.getClassName();
    });
    if (links == node.links.end()) {
        // The insertion may move the vector's elements, so the iterator it returns replaces the
        // old one.
        links = node.links.insert(links, {endPosition, {}});
    }
    links->associations.push_back(&association);
}

}  // namespace

// The class name decides first and the namespace only breaks a tie.
bool InstanceIndex::IgnoringCase::operator()(const ClassKey& left, const ClassKey& right) const {
    const auto byClass = CmpiCpp::compareNames(left.second, right.second);
    return std::is_lt(std::is_neq(byClass) ? byClass : CmpiCpp::compareNames(left.first, right.first));
}

InstanceIndex::InstanceIndex(const ManagedInstances& objects, SharedPaths sharedPaths)
    : _sharedPaths(sharedPaths), _hostName(TVQUtil::getHostName()) {
    for (const auto& object : objects) {
        if (object->visible() && object->getEnds().empty()) {
            addElement(*object);
        }
    }
    // A second pass, since `addAssociation` looks up end objects with `at`, which throws for one
    // that the first pass did not add.
    SeenAssociations seen;
    for (const auto& object : objects) {
        if (object->visible() && !object->getEnds().empty()) {
            addAssociation(*object, seen);
        }
    }
}

void InstanceIndex::addElement(CmpiManagedInstance& element) {
    auto& node = _byPath[element.getPath().canonical()];
    // The pointer stays good while `_byPath` grows, as an `unordered_map` does not move its
    // elements. Elements of one path all lead to the same node, whether served or not.
    _byElement.emplace(&element, &node);
    // The first element keeps the node; a second or third one only marks it as shared.
    node.shared = node.element != nullptr;
    if (!node.shared) {
        node.element = &element;
    }
    if (!node.shared || _sharedPaths == SharedPaths::ServeAll) {
        serve(element);
    }
}

void InstanceIndex::addAssociation(CmpiManagedInstance& association, SeenAssociations& seen) {
    std::vector<Node*> nodes;
    nodes.reserve(association.getEnds().size());
    for (const auto& end : association.getEnds()) {
        nodes.push_back(end.object != nullptr ? _byElement.at(end.object) : &_byPath[end.path->canonical()]);
    }
    // Only through elements that share a path can two associations come to share one.
    const bool repeated =
        std::ranges::any_of(nodes, &Node::shared) && !seen.emplace(association.getClassName(), nodes).second;
    // If elements A and B share a path, the associations A-C and B-C of one class give equal node
    // lists, so the second is repeated. Unless dropped here, it is listed by class but not linked
    // to its ends.
    if (repeated && _sharedPaths == SharedPaths::ServeFirst) {
        return;
    }
    serve(association);
    for (std::size_t position = 0; position < nodes.size() && !repeated; ++position) {
        link(*nodes[position], association, position);
    }
}

std::span<CmpiManagedInstance* const> InstanceIndex::instancesOf(const CmpiObjectPath& path) const {
    const auto found = _byClass.find({trim(path.getNameSpace().str(), "/"), path.getClassName().str()});
    return found != _byClass.end() ? found->second : std::span<CmpiManagedInstance* const>();
}

const InstanceIndex::Node* InstanceIndex::nodeOf(const CmpiObjectPath& path) const {
    const auto found = _byPath.find(path.canonical());
    return found != _byPath.end() ? &found->second : nullptr;
}

// An end with an object must be of an indexed element, or `at` throws; an end with only a path may
// give null.
const InstanceIndex::Node* InstanceIndex::nodeOf(const AssociationEnd& end) const {
    return end.object != nullptr ? _byElement.at(end.object) : nodeOf(*end.path);
}

CmpiManagedInstance* InstanceIndex::associationOf(const CmpiObjectPath& path) const {
    // Each end leads to the association; the one with the fewest of its class is the short way.
    std::span<CmpiManagedInstance* const> candidates;
    for (const auto& [role, end] : path.getKeys()) {
        // Keys that are no references, or whose path is unknown, are passed over.
        const auto* node = end.getType() == CMPI_ref && !end.isNull() ? nodeOf(end.getReference()) : nullptr;
        for (const auto& links : node != nullptr ? node->links : std::span<const Links>()) {
            const auto& first = *links.associations.front();
            if (path.getClassName() == first.getClassName() && role == first.getEnds()[links.endPosition].role &&
                (candidates.empty() || links.associations.size() < candidates.size())) {
                // With 500 associations at one end and 2 at the other, only the 2 have their paths
                // compared below.
                candidates = links.associations;
            }
        }
    }
    const auto found =
        std::ranges::find_if(candidates, [&path](const auto* candidate) { return candidate->getPath() == path; });
    return found != candidates.end() ? *found : nullptr;
}

}  // namespace TVQ
