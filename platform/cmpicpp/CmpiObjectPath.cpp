/*
 * Writes an object path as text in two forms: `str` keeps the spelling and the order of the keys,
 * while `canonical` evens them out for `operator==`. Both quote values through `appendQuoted`, so
 * a quote or comma inside a value cannot pass for its end or for another key.
 */
#include "platform/cmpicpp/CmpiObjectPath.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/util/Text.h"

namespace CmpiCpp {
namespace {

void appendQuoted(std::string& text, std::string_view value) {
    text += '"';
    for (const char letter : value) {
        if (letter == '"' || letter == '\\') {
            text += '\\';
        }
        text += letter;
    }
    text += '"';
}

void appendLowered(std::string& text, std::string_view name) {
    std::ranges::transform(name, std::back_inserter(text), toLower);
}

}  // namespace

std::string CmpiObjectPath::str() const {
    auto text = TVQ::concat(_nameSpace.str(), ':', _className.str());
    char separator = '.';
    for (const auto& [name, value] : _keys) {
        text += TVQ::concat(std::exchange(separator, ','), name.str(), '=');
        appendQuoted(text, value.str());
    }
    return text;
}

std::string CmpiObjectPath::canonical() const {
    std::vector<const NamedValue*> keys;
    keys.reserve(_keys.size());
    for (const auto& key : _keys) {
        keys.push_back(&key);
    }
    // Sorts pointers, so the path's own key order stays untouched.
    std::ranges::sort(keys, [](const auto* left, const auto* right) { return left->name < right->name; });

    std::string text;
    appendLowered(text, TVQ::trim(_nameSpace.str(), "/"));
    text += ':';
    appendLowered(text, _className.str());
    for (const auto* key : keys) {
        const bool isReference = key->value.getType() == CMPI_ref && !key->value.isNull();
        // A reference goes through `canonical` itself, so its inner keys are sorted too. A null
        // one takes `str`, turns out empty and is dropped below.
        const auto value = isReference ? key->value.getReference().canonical() : key->value.str();
        if (const auto trimmed = TVQ::trim(value); !trimmed.empty()) {
            text += ',';
            // Keys B=2 and A=1 of `CIM_X` in `root` give `root:cim_x,a"1",b"2"`. Names are
            // lowered, but a plain value keeps its case.
            appendLowered(text, key->name.str());
            appendQuoted(text, trimmed);
        }
    }
    return text;
}

}  // namespace CmpiCpp
