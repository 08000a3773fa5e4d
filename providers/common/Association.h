// An association class is a declaration over the one implementation here:
//
//     using TVQ_VXDiskPhysicalPackageDiskDrive =
//         Association<"TVQ_VXDiskPhysicalPackageDiskDrive", End<TVQ_VXDiskPhysicalPackage, "Antecedent">,
//                     End<TVQ_VXDiskDrive, "Dependent">, KeyOrder::SecondEndFirst>;
//
// Fixed further properties are a function given as the last argument. A class whose properties need state derives
// from its declaration and overrides `getInstance`.
#pragma once

#include <algorithm>
#include <array>

#include "providers/common/CimObject.h"

namespace TVQ {

/// A text as a template argument.
template <std::size_t Size>
struct FixedName {
    constexpr FixedName(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    char text[Size]{};
};

/// An end that is an object of the same provider. Its path is asked for anew each time, so references follow its keys.
template <class Object, FixedName Role>
struct End {
    using Held = const Object&;
    static AssociationEnd of(const Object& object) { return {.role = Role.text, .object = &object}; }
};

/// An end of one of the provider's own classes, held as a path.
template <FixedName Role>
struct PathEnd {
    using Held = const CmpiObjectPath;
    static AssociationEnd of(const CmpiObjectPath& path) { return {.role = Role.text, .path = &path}; }
};

/// An end that another provider serves, held as a path.
template <FixedName Role>
struct OutsideEnd {
    using Held = const CmpiObjectPath;
    static AssociationEnd of(const CmpiObjectPath& path) { return {.role = Role.text, .path = &path, .outside = true}; }
};

/// An object whose keys, and first properties, are the references to its ends.
class CimAssociation : public CimObject {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override { return instanceWithKeys(); }

protected:
    using CimObject::CimObject;
};

enum class KeyOrder { FirstEndFirst, SecondEndFirst };

// Not inline: that would hide it, and GCC warns of a class that is more visible than its base.
void addNoProperties(CmpiInstance& instance);

template <FixedName Name, class First, class Second, KeyOrder Order = KeyOrder::FirstEndFirst,
          void (*AddProperties)(CmpiInstance&) = addNoProperties>
class Association : public CimAssociation {
public:
    static constexpr const char* kClassName = Name.text;
    static constexpr KeyOrder kKeyOrder = Order;

    Association(const Logger& logger, typename First::Held first, typename Second::Held second)
        : CimAssociation(logger, kClassName),
          _first(first),
          _second(second),
          _ends{First::of(_first), Second::of(_second)} {
        if constexpr (Order == KeyOrder::SecondEndFirst) {
            std::swap(_ends[0], _ends[1]);
        }
    }

    CmpiInstance getInstance() const override {
        auto instance = CimAssociation::getInstance();
        AddProperties(instance);
        return instance;
    }

    std::span<const AssociationEnd> getEnds() const override { return _ends; }

protected:
    typename First::Held _first;
    typename Second::Held _second;

private:
    std::array<AssociationEnd, 2> _ends;
};

}  // namespace TVQ
