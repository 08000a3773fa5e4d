// The broker's side of the CMPI objects: each is a plain value behind a function table.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/broker/Call.h"
#include "platform/broker/Mof.h"
#include "platform/cmpicpp/CmpiInstance.h"

namespace TVQ::Objects {

struct Instance {
    CmpiCpp::CmpiInstance value;
    /// Null for the answer to an up-call, which takes no further properties.
    const ClassDeclaration* declaration = nullptr;
    /// The only properties that are kept when set; nothing means all.
    std::optional<std::vector<CmpiCpp::CmpiName>> filter{};
};

struct Enumeration {
    std::vector<std::variant<CmpiCpp::CmpiObjectPath, CmpiCpp::CmpiInstance>> items;
    std::size_t next = 0;
};

template <class Cmpi>
struct Kind;
// clang-format off
template <> struct Kind<CMPIString> { using Value = std::string; static const CMPIStringFT kTable; };
template <> struct Kind<CMPIDateTime> { using Value = CmpiCpp::CmpiDateTime; static const CMPIDateTimeFT kTable; };
template <> struct Kind<CMPIArray> { using Value = CmpiCpp::CmpiArray; static const CMPIArrayFT kTable; };
template <> struct Kind<CMPIArgs> { using Value = CmpiCpp::NamedValues; static const CMPIArgsFT kTable; };
template <> struct Kind<CMPIContext> { using Value = CmpiCpp::NamedValues; static const CMPIContextFT kTable; };
template <> struct Kind<CMPIObjectPath> { using Value = CmpiCpp::CmpiObjectPath; static const CMPIObjectPathFT kTable; };
template <> struct Kind<CMPIInstance> { using Value = Instance; static const CMPIInstanceFT kTable; };
template <> struct Kind<CMPIEnumeration> { using Value = Enumeration; static const CMPIEnumerationFT kTable; };
// clang-format on

template <class Cmpi>
struct Object final : CallObject {
    Object(Call* call, typename Kind<Cmpi>::Value initial) : CallObject(call), value(std::move(initial)) {}

    Cmpi cmpi{this, &Kind<Cmpi>::kTable};
    typename Kind<Cmpi>::Value value;
};

template <class Cmpi>
Cmpi* make(typename Kind<Cmpi>::Value value, Call* call = Call::current()) {
    return &(new Object<Cmpi>(call, std::move(value)))->cmpi;
}

template <class Cmpi>
typename Kind<Cmpi>::Value& valueOf(const Cmpi* object) {
    if (object == nullptr || object->ft != &Kind<Cmpi>::kTable) {
        throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "an object is null, or of the wrong kind");
    }
    return static_cast<Object<Cmpi>*>(object->hdl)->value;
}

/// Throws for a null pointer.
std::string_view textOf(const char* text);

/// The path, which must have a namespace to leave the provider.
const CmpiCpp::CmpiObjectPath& completePath(const CmpiCpp::CmpiObjectPath& path);

/// Takes a value from a provider. Throws for what would spoil a real object manager's response.
CmpiCpp::CmpiData accept(const CMPIValue* value, CMPIType type);
CMPIData offer(const CmpiCpp::CmpiData& data, CMPIValueState state = CMPI_goodValue);

CMPIStatus failure(const std::exception& error);

/// The body of a table function that gives a status.
template <class Operation>
CMPIStatus attempt(Operation operation) {
    try {
        operation();
        return {CMPI_RC_OK, nullptr};
    } catch (const std::exception& error) {
        return failure(error);
    }
}

/// The body of a table function that gives a value, and fills `rc` if there is one.
template <class Operation>
auto answer(CMPIStatus* rc, Operation operation) {
    decltype(operation()) value{};
    if constexpr (std::same_as<decltype(value), CMPIData>) {
        value.state = CMPI_nullValue | CMPI_notFound;
    }
    // The call that made an object owns it, and frees it when it ends.
    const auto status = attempt([&] { value = operation(); });  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
    if (rc != nullptr) {
        *rc = status;
    }
    return value;
}

}  // namespace TVQ::Objects
