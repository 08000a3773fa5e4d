/*
 * Parses class declarations by recursive descent with one token of lookahead. Tokens cuts the text
 * into pieces and drops blanks and comments, and the read functions consume them in the order of
 * the grammar, from class to feature to parameter. Qualifiers matter just for the kind of a class.
 * The first error throws with source and line, so no partial result is returned. The type table at
 * the top also serves typeNamed and nameOfType, which translate in opposite directions.
 */
#include "platform/broker/Mof.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/util/Table.h"
#include "platform/util/Text.h"

namespace TVQ {
namespace {

using CmpiCpp::equalNames;

constexpr std::string_view kArraySuffix = "[]";

constexpr Row<std::string_view, CMPIType> kTypes[] = {
    {"string", CMPI_string}, {"boolean", CMPI_boolean}, {"datetime", CMPI_dateTime}, {"uint8", CMPI_uint8},
    {"uint16", CMPI_uint16}, {"uint32", CMPI_uint32},   {"uint64", CMPI_uint64},     {"sint8", CMPI_sint8},
    {"sint16", CMPI_sint16}, {"sint32", CMPI_sint32},   {"sint64", CMPI_sint64},     {"real32", CMPI_real32},
    {"real64", CMPI_real64}, {"char16", CMPI_char16},   {"ref", CMPI_ref},
};

bool isWordLetter(char letter) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

/// A token is a word, a quoted text or one other character; it is empty at the end.
class Tokens {
public:
    // The first token is read at once, so `_token` is the next unread one from the start. The text
    // and the source name are not copied and must outlive this object.
    Tokens(std::string_view text, const std::string& source) : _text(text), _source(source) { take(); }

    bool atEnd() const { return _token.empty(); }
    // Case is ignored, so "CLASS" and "class" are the same keyword.
    bool at(std::string_view token) const { return equalNames(_token, token); }

    bool accept(std::string_view token) {
        const bool found = at(token);
        if (found) {
            take();
        }
        return found;
    }

    void expect(std::string_view token) {
        if (!accept(token)) {
            fail(concat("expected ", token, " before ", atEnd() ? "the end" : _token));
        }
    }

    std::string word() {
        if (atEnd() || !isWordLetter(_token.front())) {
            fail(concat("expected a name before ", atEnd() ? "the end" : _token));
        }
        return std::string(take());
    }

    // Stops in front of the token or at the end of the text, so callers follow up with `expect`.
    // Whole tokens are compared, so a ";" inside a quoted text does not stop it.
    void skipUntil(std::string_view token) {
        while (!atEnd() && !at(token)) {
            take();
        }
    }

    [[noreturn]] void fail(const std::string& problem) const {
        // The position lies behind the lookahead token, so the line is that of the token to be
        // read next. It can be later than the line of the word complained about.
        const auto line = 1 + std::ranges::count(_text.substr(0, _position), '\n');
        throw std::runtime_error(concat(_source, ':', line, ": ", problem));
    }

private:
    std::string_view take() {
        const auto taken = _token;
        skipBlanksAndComments();
        const auto rest = _text.substr(_position);
        _token = rest.substr(0, lengthOfToken(rest));
        _position += _token.size();
        return taken;
    }

    void skipBlanksAndComments() {
        // At the end of the text the search gives npos, which the minimum turns into the size, and
        // the loop ends.
        while ((_position = std::min(_text.find_first_not_of(kWhiteSpace, _position), _text.size())) < _text.size()) {
            const auto rest = _text.substr(_position);
            if (rest.starts_with("//") || rest.starts_with('#')) {
                _position += std::min(rest.find('\n'), rest.size());
            } else if (rest.starts_with("/*") && contains(rest, "*/")) {
                _position += rest.find("*/") + 2;
            } else {
                return;
            }
        }
    }

    // Gives 5 for "uint8 a" and 1 for ";". For an empty rest it also gives 1, but cutting one
    // character from nothing leaves the empty token that marks the end.
    std::size_t lengthOfToken(std::string_view rest) const {
        if (!rest.starts_with('"')) {
            const auto letters = std::ranges::find_if_not(rest, isWordLetter) - rest.begin();
            return std::max<std::size_t>(static_cast<std::size_t>(letters), 1);
        }
        // A backslash skips the character after it, so an escaped quote does not end the text. For
        // "a\"b" the index goes 1, 2, 4, 5, and the length is 6 with both quotes.
        for (std::size_t end = 1; end < rest.size() && rest[end] != '\n'; end += rest[end] == '\\' ? 2U : 1U) {
            if (rest[end] == '"') {
                return end + 1;
            }
        }
        fail("a text does not end on its line");
    }

    std::string_view _text;
    const std::string& _source;
    std::size_t _position = 0;
    std::string_view _token;
};

/// Gives the kind of class that the qualifiers tell of.
ClassKind readQualifiers(Tokens& tokens) {
    auto kind = ClassKind::Element;
    if (!tokens.accept("[")) {
        return kind;
    }
    do {
        const auto name = tokens.word();
        if (equalNames(name, "Association")) {
            kind = ClassKind::Association;
        } else if (equalNames(name, "Indication")) {
            kind = ClassKind::Indication;
        }
        // The closing sign depends on the opening one. What lies between is dropped unread, and a
        // missing closing sign is an error.
        if (const char* closing = tokens.accept("(") ? ")" : tokens.accept("{") ? "}" : nullptr) {
            tokens.skipUntil(closing);
            tokens.expect(closing);
        }
    } while (tokens.accept(","));
    tokens.expect("]");
    return kind;
}

// Also reads the start of a method, whose return type looks like the type of a property. The
// qualifiers are read to get past them, and their result is dropped.
std::pair<std::string, Feature> readFeature(Tokens& tokens) {
    readQualifiers(tokens);
    const auto typeName = tokens.word();
    Feature feature;
    if (tokens.accept("REF")) {
        feature = {CMPI_ref, typeName};
    } else if (const auto type = typeNamed(typeName)) {
        feature.type = *type;
    } else {
        tokens.fail("unknown type " + typeName);
    }
    auto name = tokens.word();
    // In MOF the brackets follow the name, so the array flag is added after the type is known.
    // "uint8 Data[]" gives CMPI_uint8 with CMPI_ARRAY, while a size between the brackets is
    // refused.
    if (tokens.accept("[")) {
        tokens.expect("]");
        feature.type |= CMPI_ARRAY;
    }
    return {std::move(name), std::move(feature)};
}

template <class Value>
void declare(const Tokens& tokens, NameMap<Value>& declared, const std::string& name, Value value) {
    // The map ignores case, so "Name" and "NAME" count as the same declaration.
    if (!declared.emplace(name, std::move(value)).second) {
        tokens.fail(name + " is declared twice");
    }
}

// The opening parenthesis has been consumed by readClass. An empty list is valid.
Features readParameters(Tokens& tokens) {
    Features parameters;
    if (!tokens.at(")")) {
        do {
            auto [name, parameter] = readFeature(tokens);
            declare(tokens, parameters, name, std::move(parameter));
        } while (tokens.accept(","));
    }
    tokens.expect(")");
    return parameters;
}

ClassDeclaration readClass(Tokens& tokens) {
    ClassDeclaration declaration;
    declaration.kind = readQualifiers(tokens);
    tokens.expect("class");
    declaration.name = tokens.word();
    if (tokens.accept(":")) {
        declaration.superclass = tokens.word();
    }
    tokens.expect("{");
    while (!tokens.accept("}")) {
        auto [name, feature] = readFeature(tokens);
        if (tokens.accept("(")) {
            // The feature read before the parenthesis is dropped here, so a method keeps its
            // parameters but not its return type.
            declare(tokens, declaration.methods, name, readParameters(tokens));
        } else {
            declare(tokens, declaration.properties, name, std::move(feature));
        }
        if (tokens.accept("=")) {
            tokens.skipUntil(";");
        }
        tokens.expect(";");
    }
    tokens.expect(";");
    return declaration;
}

}  // namespace

std::vector<ClassDeclaration> parseMof(std::string_view text, const std::string& source) {
    std::vector<ClassDeclaration> classes;
    for (Tokens tokens(text, source); !tokens.atEnd();) {
        classes.push_back(readClass(tokens));
    }
    return classes;
}

std::optional<CMPIType> typeNamed(std::string_view name) {
    const bool isArray = name.ends_with(kArraySuffix);
    // "uint8[]" is looked up as "uint8" and gets the array flag back below.
    name.remove_suffix(isArray ? kArraySuffix.size() : 0);
    for (const auto& row : kTypes) {
        if (equalNames(row.key, name)) {
            return isArray ? static_cast<CMPIType>(row.value | CMPI_ARRAY) : row.value;
        }
    }
    return std::nullopt;
}

std::string nameOfType(CMPIType type) {
    for (const auto& row : kTypes) {
        if (row.value == (type & ~CMPI_ARRAY)) {
            return concat(row.key, (type & CMPI_ARRAY) != 0 ? kArraySuffix : "");
        }
    }
    // CMPI_chars, for one, has no row, so messages fall back to the number.
    return concat("type ", type);
}

}  // namespace TVQ
