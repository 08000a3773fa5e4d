/*
 * Reads paths, arguments and command lines by eating a `string_view` from the front. `takeUntil`
 * takes text up to a stop character and `accept` then tells which one it was, so the two are used
 * in turn. `parsePath` and `parseArgument` look up the declared type of a key or parameter and
 * leave the conversion to `parseValue`, which calls `parsePath` again for a reference. Malformed
 * text ends in `refuse`, which throws.
 */
#include "platform/broker/Syntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace TVQ::Syntax {
namespace {

using namespace CmpiCpp;

[[noreturn]] void refuse(const std::string& problem) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, problem);
}

bool isName(std::string_view text) {
    // The letter is taken as an unsigned char because `isalnum` is undefined for negative values.
    // A leading digit is allowed.
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; });
}

/// Takes what stands before the first of `stops`, or all, off `text`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // The stop character stays in `text` for the caller to examine. Without one, `find_first_of`
    // gives `npos` and `substr` takes everything.
    const auto taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool accept(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    // On a mismatch nothing is removed, so a caller can go on to try something else.
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

/// Takes a quoted value, or a bare one such as a number, off `text`.
std::optional<std::string> takeKeyValue(std::string_view& text) {
    if (!accept(text, "\"")) {
        // A bare value cannot be empty, but a quoted one can: `""` gives an empty string, not
        // null.
        const auto bare = takeUntil(text, ",\"");
        return bare.empty() ? std::nullopt : std::optional(std::string(bare));
    }
    std::string value(takeUntil(text, "\"\\"));
    // Undoes the escapes `\"` and `\\`, so `a\"b"` becomes `a"b`. Any other backslash ends the
    // loop, and the missing closing quote then makes the result null.
    while (text.starts_with("\\\"") || text.starts_with("\\\\")) {
        value += text[1];
        text.remove_prefix(2);
        value += takeUntil(text, "\"\\");
    }
    return accept(text, "\"") ? std::optional(value) : std::nullopt;
}

/// Null when the text is no value of that type.
CmpiData parseScalar(std::string_view text, CMPIType type) {
    CmpiData value;
    withScalarType(type, [&]<class T>(T) {
        if constexpr (std::same_as<T, bool>) {
            if (equalNames(text, "true") || equalNames(text, "false")) {
                value = equalNames(text, "true");
            }
        } else {
            // `from_chars` does not take `char16_t`, so a character is read as its number: 65
            // gives `A`, while 65536 is out of range and leaves the value null. The whole text
            // must be used up, so `12x` is no number either.
            std::conditional_t<std::same_as<T, char16_t>, std::uint16_t, T> number{};
            const auto* end = text.data() + text.size();
            if (const auto read = std::from_chars(text.data(), end, number);
                read.ec == std::errc{} && read.ptr == end) {
                value = static_cast<T>(number);
            }
        }
    });
    return value;
}

/// An array is its elements with commas between them, and maybe brackets around them.
CmpiData parseValue(const Schema& schema, std::string_view text, CMPIType type, const CmpiName& nameSpace) {
    if ((type & CMPI_ARRAY) != 0) {
        // The array bit is known to be set, so the XOR clears it and leaves the element type.
        CmpiArray array{static_cast<CMPIType>(type ^ CMPI_ARRAY), {}};
        if (text.starts_with('[') && text.ends_with(']')) {
            text = text.substr(1, text.size() - 2);
        }
        // Every comma separates, so a string element cannot contain one. Empty text gives an empty
        // array, but `1,` has a second, empty element, which is refused for a number.
        for (bool more = !text.empty(); more; more = accept(text, ",")) {
            array.elements.push_back(parseValue(schema, trim(takeUntil(text, ",")), array.elementType, nameSpace));
        }
        return array;
    }
    if (type == CMPI_string) {
        return std::string(text);
    }
    if (type == CMPI_ref) {
        // A reference is a path inside a quoted value, with its own quotes escaped:
        // `Ref="C.Id=\"1\""` arrives here as `C.Id="1"`. Unless it names a namespace, it gets that
        // of the path around it.
        return parsePath(schema, text, nameSpace);
    }
    if (const auto time = type == CMPI_dateTime ? makeCmpiDateTime(text) : std::nullopt) {
        return *time;
    }
    auto scalar = parseScalar(text, type);
    if (scalar.isNull()) {
        refuse(concat('"', text, "\" is no ", nameOfType(type)));
    }
    return scalar;
}

}  // namespace

std::vector<std::string> splitWords(std::string_view line) {
    static const auto stops = concat(kWhiteSpace, '\'');
    std::vector<std::string> words;
    while (!(line = trim(line)).empty()) {
        auto& word = words.emplace_back(takeUntil(line, stops));
        // Quoted and bare pieces that touch form one word: `a 'b c'd` gives `a` and `b cd`. A pair
        // of quotes with nothing inside gives an empty word.
        while (accept(line, "'")) {
            word += takeUntil(line, "'");
            if (!accept(line, "'")) {
                refuse("a single quote is not closed");
            }
            word += takeUntil(line, stops);
        }
    }
    return words;
}

CmpiObjectPath parsePath(const Schema& schema, std::string_view text, const CmpiName& defaultNameSpace) {
    const auto require = [text](bool wellFormed, std::string_view problem) {
        if (!wellFormed) {
            refuse(concat("malformed path, ", problem, ": ", text));
        }
    };
    auto rest = text;
    CmpiObjectPath path;
    if (accept(rest, "//")) {
        path.setHost(std::string(takeUntil(rest, "/")));
    }
    // This may be the namespace or the class, depending on the next stop. In `//h/root/cimv2:C`,
    // the host leaves `/root/cimv2:C`, so `/root/cimv2` is taken first, the colon makes it the
    // namespace, and trimming removes the slash.
    auto className = takeUntil(rest, ":.");
    if (accept(rest, ":")) {
        path.setNameSpace(std::string(trim(className, "/")));
        className = takeUntil(rest, ".");
    } else {
        path.setNameSpace(defaultNameSpace);
        className = trim(className, "/");
    }
    require(isName(className), "expected a class name");
    path.setClassName(std::string(className));

    // Needs the namespace and class set above. An unknown class is not refused here; its keys are
    // simply read as strings.
    const auto* declaration = schema.find(path);
    // A dot or comma promises another key, so `C.` is refused for its empty name.
    for (bool more = accept(rest, "."); more; more = accept(rest, ",")) {
        const auto name = takeUntil(rest, "=");
        require(isName(name) && accept(rest, "="), "expected Key=\"value\"");
        require(path.getKeys().find(name) == nullptr, "a key is given twice");
        const auto value = takeKeyValue(rest);
        require(value.has_value(), "expected a value in quotes");
        const auto* key = declaration != nullptr ? findName(declaration->properties, name) : nullptr;
        path.addKey(std::string(name),
                    parseValue(schema, *value, key != nullptr ? key->type : CMPI_string, path.getNameSpace()));
    }
    require(rest.empty(), "expected a comma");
    return path;
}

NamedValue parseArgument(const Schema& schema, const Features* parameters, std::string_view text) {
    auto rest = text;
    const std::string name(takeUntil(rest, ":="));
    // An empty rest means that neither a colon nor an equals sign followed the name.
    if (!isName(name) || rest.empty()) {
        refuse(concat("malformed argument, expected NAME=VALUE: ", text));
    }
    std::optional<CMPIType> type = CMPI_string;
    // A type that is written out wins over the declared one, and the name is then not checked
    // against `parameters`.
    if (accept(rest, ":")) {
        if (type = typeNamed(takeUntil(rest, "=")); !type) {
            refuse(concat("unknown type in the argument ", text));
        }
    } else if (parameters != nullptr) {
        const auto* parameter = findName(*parameters, name);
        if (parameter == nullptr) {
            refuse("unknown argument " + name);
        }
        type = parameter->type;
    }
    // Without an equals sign the argument is a null of its type. With one, the rest is the value,
    // whatever it contains: `x=a:b=c` gives `x` the text `a:b=c`.
    return {name, accept(rest, "=") ? parseValue(schema, rest, *type, kDefaultNameSpace) : CmpiData::nullOf(*type)};
}

}  // namespace TVQ::Syntax
