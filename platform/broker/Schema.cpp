/*
 * Builds an index of classes by namespace and name from MOF text, and answers lookups from it.
 * Both ways of adding first append a provider and then pass its declarations one by one to
 * `addClass`, which copies inherited features down and enters the class in the family of each
 * ancestor it can reach. Superclasses must therefore come before the classes that extend them.
 * Lookups go through `entryOf`, where an entry without a declaration is a class known only as a
 * superclass.
 */
#include "platform/broker/Schema.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace TVQ {
namespace {

using CmpiCpp::CmpiName;
using CmpiCpp::CmpiObjectPath;
using CmpiCpp::CmpiStatus;

std::string readFile(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // An empty file sets the fail bit of `text`, which nobody checks, and yields an empty string.
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// Both namespaces exist before anything is loaded, so `require` reports an unknown class in them,
// not an unknown namespace.
Schema::Schema() : _nameSpaces{{kDefaultNameSpace, {}}, {kHypervisorNameSpace, {}}} {}

void Schema::addDirectory(const std::filesystem::path& directory) {
    const auto list = directory / "providers.json";
    try {
        for (const auto& provider : nlohmann::json::parse(readFile(list))) {
            // Must come before the classes, because `addClass` credits them to the last provider
            // in the list.
            _providers.push_back({provider.at("provider"), provider.at("library")});
            for (const auto& part : provider.at("schema")) {
                const auto file = directory / part.at("file").get<std::string>();
                for (auto& declaration : parseMof(readFile(file), file)) {
                    addClass(std::move(declaration), part.at("namespace"));
                }
            }
        }
    } catch (const nlohmann::json::exception& error) {
        // Only JSON errors lack the file's name and get it here. Those of `readFile` and
        // `parseMof` pass through as they are.
        throw std::runtime_error(concat(list.string(), ": ", error.what()));
    }
}

void Schema::addProvider(const std::string& name, std::string_view mof) {
    _providers.push_back({name, {}});
    for (auto& declaration : parseMof(mof, name)) {
        addClass(std::move(declaration), kDefaultNameSpace);
    }
}

void Schema::addClass(ClassDeclaration declaration, const std::string& nameSpace) {
    auto& provider = _providers.back();
    auto& entries = _nameSpaces[nameSpace];
    auto& entry = entries[declaration.name.str()];
    // Another provider had the class first in this namespace, so this declaration is dropped
    // without an error.
    if (entry.declaration != nullptr && entry.declaration->provider != provider.name) {
        return;
    }
    // If B extends A and is added first, A's entry has the family {B} but no declaration.
    // Declaring A now would come too late for B, which has already copied what it inherits. A
    // class that extends itself would keep the loop below running forever.
    if (!entry.family.empty() || declaration.superclass == declaration.name) {
        throw std::runtime_error(
            concat(provider.name, " declares ", declaration.name.str(), " twice, or after a class that extends it"));
    }

    // A deque never moves its elements when it grows at the end, so the pointers kept in entries,
    // families and providers stay valid.
    auto& added = _classes.emplace_back(RegisteredClass{std::move(declaration), nameSpace, provider.name});
    provider.classes.push_back(&added);
    entry = {&added, {&added}};
    // Climbs from the new class to the first superclass that is empty or undeclared. An undeclared
    // one still gets an entry with this class in its family. Since `insert` keeps what is there,
    // the declaration nearest to the class wins, whereas `kind` ends up as that of the topmost
    // declared ancestor.
    for (const RegisteredClass* child = &added; child != nullptr && !child->superclass.empty();) {
        auto& parent = entries[child->superclass.str()];
        parent.family.push_back(&added);
        if ((child = parent.declaration) != nullptr) {
            added.kind = child->kind;
            added.properties.insert(child->properties.begin(), child->properties.end());
            added.methods.insert(child->methods.begin(), child->methods.end());
        }
    }
}

const Schema::Entry* Schema::entryOf(const CmpiName& nameSpace, const CmpiName& className) const {
    // Looks up without inserting, unlike the `[]` in `addClass`, so a mere question never makes a
    // name known.
    const auto* entries = findName(_nameSpaces, nameSpace.str());
    return entries != nullptr ? findName(*entries, className.str()) : nullptr;
}

const RegisteredClass* Schema::find(const CmpiObjectPath& path) const {
    const auto* entry = entryOf(path.getNameSpace(), path.getClassName());
    return entry != nullptr ? entry->declaration : nullptr;
}

const RegisteredClasses& Schema::family(const CmpiObjectPath& path) const {
    // Throws for an unknown class, so the entry below is never null.
    require(path);
    return entryOf(path.getNameSpace(), path.getClassName())->family;
}

void Schema::require(const CmpiObjectPath& path) const {
    if (knows(path)) {
        return;
    }
    const auto& nameSpace = path.getNameSpace().str();
    if (!_nameSpaces.contains(nameSpace)) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_NAMESPACE, "unknown namespace " + nameSpace);
    }
    throw CmpiStatus(CMPI_RC_ERR_INVALID_CLASS, concat("unknown class ", nameSpace, ':', path.getClassName().str()));
}

bool Schema::isA(const CmpiObjectPath& path, const CmpiName& className) const {
    // Names are compared before the lookup, so an undeclared superclass matches too: if B extends
    // an undeclared A, B is an A.
    for (const auto* name = &path.getClassName(); *name != className;) {
        const auto* entry = entryOf(path.getNameSpace(), *name);
        if (entry == nullptr || entry->declaration == nullptr) {
            return false;
        }
        name = &entry->declaration->superclass;
    }
    // A climb can end at the empty superclass of a root class, which would equal an empty
    // `className`. That counts as no match.
    return !className.empty();
}

const Features* Schema::parametersOf(const CmpiObjectPath& path, const CmpiName& method) const {
    const auto* target = find(path);
    if (target == nullptr) {
        return nullptr;
    }
    const auto* parameters = findName(target->methods, method.str());
    // The path's class goes first, with its inherited methods. Otherwise the provider's earliest
    // added class that has the method decides, whatever its namespace.
    for (const auto& other : _classes) {
        if (parameters == nullptr && other.provider == target->provider) {
            parameters = findName(other.methods, method.str());
        }
    }
    return parameters;
}

}  // namespace TVQ
