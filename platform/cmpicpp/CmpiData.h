#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/cmpi/cmpi.h"
#include "platform/cmpicpp/CmpiDateTime.h"
#include "platform/cmpicpp/CmpiName.h"
#include "platform/cmpicpp/CmpiStatus.h"

namespace CmpiCpp {

class CmpiObjectPath;
struct CmpiArray;

/// The CIM type that stands for a C++ type. An enumeration is a uint16, as CIM's value maps are.
template <class T>
inline constexpr CMPIType kCmpiType = std::is_enum_v<T> ? CMPI_uint16 : CMPI_null;
// clang-format off
template <> inline constexpr CMPIType kCmpiType<bool> = CMPI_boolean;
template <> inline constexpr CMPIType kCmpiType<char16_t> = CMPI_char16;
template <> inline constexpr CMPIType kCmpiType<std::uint8_t> = CMPI_uint8;
template <> inline constexpr CMPIType kCmpiType<std::uint16_t> = CMPI_uint16;
template <> inline constexpr CMPIType kCmpiType<std::uint32_t> = CMPI_uint32;
template <> inline constexpr CMPIType kCmpiType<std::uint64_t> = CMPI_uint64;
template <> inline constexpr CMPIType kCmpiType<std::int8_t> = CMPI_sint8;
template <> inline constexpr CMPIType kCmpiType<std::int16_t> = CMPI_sint16;
template <> inline constexpr CMPIType kCmpiType<std::int32_t> = CMPI_sint32;
template <> inline constexpr CMPIType kCmpiType<std::int64_t> = CMPI_sint64;
template <> inline constexpr CMPIType kCmpiType<float> = CMPI_real32;
template <> inline constexpr CMPIType kCmpiType<double> = CMPI_real64;
template <> inline constexpr CMPIType kCmpiType<std::string> = CMPI_string;
// clang-format on

template <class T>
concept CmpiScalar = std::is_scalar_v<T> && kCmpiType<T>
!= CMPI_null;

/// Calls `visitor` with a zero of the C++ type that stands for a scalar CIM type. False for any other type.
template <class Visitor>
bool withScalarType(CMPIType type, Visitor visitor) {
    const auto firstOf = [&](auto... zeros) {
        return ((type == kCmpiType<decltype(zeros)> && (visitor(zeros), true)) || ...);
    };
    return firstOf(std::uint16_t{}, bool{}, std::uint64_t{}, std::uint32_t{}, std::int32_t{}, std::uint8_t{},
                   std::int8_t{}, std::int16_t{}, std::int64_t{}, float{}, double{}, char16_t{});
}

/// One CIM value with its type, or null. Like every `CmpiCpp` type it is a plain value that owes nothing to a broker.
class CmpiData {
public:
    CmpiData() = default;

    template <CmpiScalar T>
    CmpiData(T value) : _type(kCmpiType<T>), _value(widen(value)) {}

    /// Invalid UTF-8 and control characters other than tabs and line ends become "?": one such byte would spoil an
    /// object manager's whole response.
    CmpiData(std::string text);
    CmpiData(const char* text) : CmpiData(std::string(text)) {}

    CmpiData(CmpiDateTime time) : _type(CMPI_dateTime), _value(time) {}
    CmpiData(CmpiObjectPath path);
    CmpiData(CmpiArray array);

    static CmpiData nullOf(CMPIType type);

    CMPIType getType() const { return _type; }
    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isArray() const { return (_type & CMPI_ARRAY) != 0; }

    // Each of these throws CMPI_RC_ERR_TYPE_MISMATCH unless the value is of exactly that type, and not null.
    template <CmpiScalar T>
    T get() const {
        require(_type == kCmpiType<T>);
        return static_cast<T>(std::get<decltype(widen(T{}))>(_value));
    }
    const std::string& getString() const;
    CmpiDateTime getDateTime() const;
    const CmpiObjectPath& getReference() const;
    const CmpiArray& getArray() const;

    /// The value as text; empty for null.
    std::string str() const;

private:
    template <CmpiScalar T>
    static auto widen(T value) {
        if constexpr (std::is_enum_v<T>) {
            return std::uint64_t{static_cast<std::uint16_t>(value)};
        } else if constexpr (std::floating_point<T>) {
            return double{value};
        } else if constexpr (std::is_signed_v<T>) {
            return std::int64_t{value};
        } else {
            return std::uint64_t{value};
        }
    }

    void require(bool typeMatches) const;

    CMPIType _type = CMPI_null;
    std::variant<std::monostate, std::uint64_t, std::int64_t, double, std::string, CmpiDateTime,
                 std::shared_ptr<const CmpiObjectPath>, std::shared_ptr<const CmpiArray>>
        _value;
};

/// Each element is of the element type, or null.
struct CmpiArray {
    CMPIType elementType = CMPI_null;
    std::vector<CmpiData> elements;
};

template <class T>
CmpiArray makeCmpiArray(const std::vector<T>& values) {
    return {kCmpiType<T>, {values.begin(), values.end()}};
}

CmpiArray uint16Array(std::initializer_list<std::uint16_t> values);
CmpiArray stringArray(std::initializer_list<std::string_view> values);

struct NamedValue {
    CmpiName name;
    CmpiData value;
};

/// The keys of a path, the properties of an instance or the arguments of a method, in the order they were added.
class NamedValues {
public:
    NamedValues() = default;
    NamedValues(std::initializer_list<NamedValue> values) : _values(values) {}

    /// A value of the same name is replaced, and keeps its place.
    void set(CmpiName name, CmpiData value);

    /// Null when there is no such name.
    const CmpiData* find(std::string_view name) const;

    /// Throws CMPI_RC_ERR_NO_SUCH_PROPERTY when there is no such name, or its value is null.
    const CmpiData& at(std::string_view name) const;

    void reserve(std::size_t count) { _values.reserve(count); }
    std::size_t size() const { return _values.size(); }
    const NamedValue& operator[](std::size_t position) const { return _values[position]; }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::vector<NamedValue> _values;
};

/// The arguments of a method call. A null argument is a missing one, since object managers differ on that.
class CmpiArgs {
public:
    CmpiArgs() = default;
    explicit CmpiArgs(NamedValues values) : _values(std::move(values)) {}

    /// Throws CMPI_RC_ERR_NO_SUCH_PROPERTY when the argument is missing.
    const CmpiData& getArg(std::string_view name) const { return _values.at(name); }
    std::size_t getArgCount() const;

    const NamedValues& values() const { return _values; }

private:
    NamedValues _values;
};

}  // namespace CmpiCpp
