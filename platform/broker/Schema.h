#pragma once

#include <deque>
#include <filesystem>

#include "platform/broker/Mof.h"
#include "platform/cmpicpp/CmpiObjectPath.h"

namespace TVQ {

inline constexpr const char* kDefaultNameSpace = "root/qxr";
inline constexpr const char* kHypervisorNameSpace = "root/cimv2";

struct RegisteredClass : ClassDeclaration {
    CmpiCpp::CmpiName nameSpace;
    std::string provider;
};

using RegisteredClasses = std::vector<const RegisteredClass*>;

struct RegisteredProvider {
    std::string name;
    std::string library;  // without "lib" and ".so"; empty for a provider that is part of the program
    RegisteredClasses classes{};
};

/// Which classes there are, and who provides them. The standard classes are known only as names that others extend.
/// Where two providers declare one class, the first has it.
class Schema {
public:
    Schema();
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    // Both throw `std::exception` with a text that names the faulty file.
    /// Adds the providers that the directory's providers.json lists.
    void addDirectory(const std::filesystem::path& directory);
    void addProvider(const std::string& name, std::string_view mof);

    const std::vector<RegisteredProvider>& providers() const { return _providers; }

    /// Whether the class of the path is declared, or extended by one that is.
    bool knows(const CmpiCpp::CmpiObjectPath& path) const {
        return entryOf(path.getNameSpace(), path.getClassName()) != nullptr;
    }

    /// Throws the `CmpiStatus` for an unknown namespace or class.
    void require(const CmpiCpp::CmpiObjectPath& path) const;

    /// The declaration of the path's class, or null.
    const RegisteredClass* find(const CmpiCpp::CmpiObjectPath& path) const;

    /// The path's class, if it is declared, and the classes that extend it. Throws as `require` does.
    const RegisteredClasses& family(const CmpiCpp::CmpiObjectPath& path) const;

    bool isA(const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiName& className) const;

    /// The parameters of a method as the path's class declares it or, failing that, another class of its provider.
    /// Null for an undeclared method.
    const Features* parametersOf(const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiName& method) const;

private:
    struct Entry {
        const RegisteredClass* declaration = nullptr;
        RegisteredClasses family;
    };

    void addClass(ClassDeclaration declaration, const std::string& nameSpace);
    const Entry* entryOf(const CmpiCpp::CmpiName& nameSpace, const CmpiCpp::CmpiName& className) const;

    std::vector<RegisteredProvider> _providers;
    std::deque<RegisteredClass> _classes;
    NameMap<NameMap<Entry>> _nameSpaces;
};

}  // namespace TVQ
