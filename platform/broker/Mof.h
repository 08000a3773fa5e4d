// Reads class declarations, as far as serving and registering them needs. Qualifier values and defaults are skipped.
#pragma once

#include <optional>
#include <vector>

#include "platform/broker/NameMap.h"
#include "platform/cmpi/cmpi.h"

namespace TVQ {

enum class ClassKind { Element, Association, Indication };

/// A property or a parameter.
struct Feature {
    CMPIType type = CMPI_null;
    CmpiCpp::CmpiName referencedClass;
};

using Features = NameMap<Feature>;

struct ClassDeclaration {
    CmpiCpp::CmpiName name;
    CmpiCpp::CmpiName superclass;
    ClassKind kind = ClassKind::Element;
    Features properties;
    NameMap<Features> methods;
};

/// Throws `std::runtime_error`, naming `source` and the line.
std::vector<ClassDeclaration> parseMof(std::string_view text, const std::string& source);

// A type is named as in MOF, a reference "ref", and an array with "[]" after that.
std::optional<CMPIType> typeNamed(std::string_view name);
std::string nameOfType(CMPIType type);

}  // namespace TVQ
