#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/framework/CmpiManagedInstanceCollection.h"

namespace TVQ {

/// The visible objects of a collection by class and by path, as they were when it was made. Associations, which far
/// outnumber the elements and have long paths, are reached through their ends.
class InstanceIndex {
public:
    /// The associations of one class that have a path in one role. A filter takes or leaves them all alike.
    struct Links {
        std::size_t endPosition;
        std::vector<CmpiManagedInstance*> associations;
    };

    /// Everything that is known of one path.
    struct Node {
        CmpiManagedInstance* element = nullptr;  // null when the path is only the end of associations
        bool shared = false;                     // further elements have this path
        std::vector<Links> links;
    };

    InstanceIndex(const ManagedInstances& objects, SharedPaths sharedPaths);

    const std::string& hostName() const { return _hostName; }

    std::span<CmpiManagedInstance* const> instancesOf(const CmpiObjectPath& path) const;

    // Null when the path is unknown.
    const Node* nodeOf(const CmpiObjectPath& path) const;
    const Node* nodeOf(const AssociationEnd& end) const;
    CmpiManagedInstance* associationOf(const CmpiObjectPath& path) const;

private:
    /// A namespace and a class name.
    using ClassKey = std::pair<std::string_view, std::string_view>;
    struct IgnoringCase {
        bool operator()(const ClassKey& left, const ClassKey& right) const;
    };
    using SeenAssociations = std::set<std::pair<std::string_view, std::vector<Node*>>>;

    void addElement(CmpiManagedInstance& element);
    void addAssociation(CmpiManagedInstance& association, SeenAssociations& seen);
    void serve(CmpiManagedInstance& object) {
        _byClass[{object.getNameSpace(), object.getClassName()}].push_back(&object);
    }

    SharedPaths _sharedPaths;
    std::string _hostName;
    std::map<ClassKey, std::vector<CmpiManagedInstance*>, IgnoringCase> _byClass;
    std::unordered_map<std::string, Node> _byPath;
    std::unordered_map<const CmpiManagedInstance*, Node*> _byElement;
};

}  // namespace TVQ
