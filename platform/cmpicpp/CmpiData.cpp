/*
 * Backs the plain values that stand for CIM data: scalars, text, times, references, arrays and
 * named lists of them. Text is cleaned once, on its way into a value. The typed getters go through
 * `require`, which turns a wrong type or a null into a `CmpiStatus` before the variant is read,
 * and `str` builds on them, recursing through arrays and references.
 */
#include "platform/cmpicpp/CmpiData.h"

#include <algorithm>
#include <bit>

#include "platform/cmpicpp/CmpiObjectPath.h"
#include "platform/util/Text.h"

namespace CmpiCpp {
namespace {

/// The length of the character that `text` begins with, or 0 when CIM-XML cannot carry it.
std::size_t lengthOfCleanCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return (lead >= 0x20 && lead != 0x7f) || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    }
    // The leading one bits of the first byte give the length: 0xc3 has two. A stray continuation
    // byte has one and is refused, as is a sequence cut off by the end.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        return 0;
    }
    // Bytes c3 a9 give 3, then 3 << 6 | 0x29 = 0xe9, which is at least 0xa0, so the length is 2.
    // Bytes c0 af give 0x2f, too low for two bytes, so 0.
    char32_t code = lead & (0x7fU >> length);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if (std::countl_one(byte) != 1) {
            return 0;
        }
        code = code << 6U | (byte & 0x3fU);
    }
    // Below these lie the C1 controls and the encodings that are longer than they need be.
    constexpr char32_t kLowestOfLength[] = {0, 0, 0xa0, 0x800, 0x10000};
    const bool isCharacter = (code < 0xd800 || code > 0xdfff) && code != 0xfffe && code != 0xffff && code <= 0x10ffff;
    return isCharacter && code >= kLowestOfLength[length] ? length : 0;
}

std::string cleaned(std::string text) {
    for (std::size_t position = 0; position < text.size();) {
        const auto length = lengthOfCleanCharacter({text.data() + position, text.size() - position});
        if (length == 0) {
            text[position++] = '?';
        }
        position += length;
    }
    return text;
}

}  // namespace

CmpiData::CmpiData(std::string text) : _type(CMPI_string), _value(cleaned(std::move(text))) {}

CmpiData::CmpiData(CmpiObjectPath path)
    : _type(CMPI_ref), _value(std::make_shared<const CmpiObjectPath>(std::move(path))) {}

// `_type` is declared before `_value`, so the element type is read before the array is moved away.
CmpiData::CmpiData(CmpiArray array)
    : _type(array.elementType | CMPI_ARRAY), _value(std::make_shared<const CmpiArray>(std::move(array))) {}

CmpiData CmpiData::nullOf(CMPIType type) {
    CmpiData data;
    data._type = type;
    return data;
}

const std::string& CmpiData::getString() const {
    require(_type == CMPI_string);
    return std::get<std::string>(_value);
}

CmpiDateTime CmpiData::getDateTime() const {
    require(_type == CMPI_dateTime);
    return std::get<CmpiDateTime>(_value);
}

const CmpiObjectPath& CmpiData::getReference() const {
    require(_type == CMPI_ref);
    return *std::get<std::shared_ptr<const CmpiObjectPath>>(_value);
}

const CmpiArray& CmpiData::getArray() const {
    require(isArray());
    return *std::get<std::shared_ptr<const CmpiArray>>(_value);
}

std::string CmpiData::str() const {
    if (isNull()) {
        return {};
    }
    if (isArray()) {
        return TVQ::concat(
            '[', TVQ::join(getArray().elements, ", ", [](const CmpiData& element) { return element.str(); }), ']');
    }
    switch (_type) {
        case CMPI_string:
            return getString();
        case CMPI_dateTime:
            return getDateTime().str();
        case CMPI_ref:
            return getReference().str();
        case CMPI_boolean:
            return get<bool>() ? "true" : "false";
        default:
            std::string number;
            // Widening makes a uint8 or char16 print as its number, not as a character: `u'A'`
            // gives `65`.
            withScalarType(_type, [&]<class T>(T) { number = std::to_string(widen(get<T>())); });
            return number;
    }
}

void CmpiData::require(bool typeMatches) const {
    if (!typeMatches || isNull()) {
        throw CmpiStatus(CMPI_RC_ERR_TYPE_MISMATCH, "the value is not of the type asked for");
    }
}

CmpiArray uint16Array(std::initializer_list<std::uint16_t> values) {
    // A pointer is no `CmpiScalar`, so the inner braces mean a range of iterators and not a list
    // of two elements.
    return {CMPI_uint16, {values.begin(), values.end()}};
}

CmpiArray stringArray(std::initializer_list<std::string_view> values) {
    CmpiArray array{CMPI_string, {}};
    array.elements.reserve(values.size());
    for (const auto value : values) {
        array.elements.emplace_back(std::string(value));
    }
    return array;
}

void NamedValues::set(CmpiName name, CmpiData value) {
    // Names match whatever their case. An existing entry keeps its spelling too: setting `NAME`
    // after `Name` changes only the value.
    const auto same = std::ranges::find(_values, name, &NamedValue::name);
    if (same != _values.end()) {
        same->value = std::move(value);
    } else {
        _values.push_back({std::move(name), std::move(value)});
    }
}

const CmpiData* NamedValues::find(std::string_view name) const {
    // The pointer given back reaches into the vector, so rely on it only until a `set` adds an
    // entry.
    const auto found =
        std::ranges::find_if(_values, [name](const auto& entry) { return equalNames(entry.name.str(), name); });
    return found != _values.end() ? &found->value : nullptr;
}

const CmpiData& NamedValues::at(std::string_view name) const {
    const auto* value = find(name);
    if (value == nullptr || value->isNull()) {
        throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, TVQ::concat("no value for ", name));
    }
    return *value;
}

// Can be less than `values().size()`, since null arguments are stored but not counted.
std::size_t CmpiArgs::getArgCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_values, [](const auto& entry) { return !entry.value.isNull(); }));
}

}  // namespace CmpiCpp
