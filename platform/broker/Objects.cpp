/*
 * Implements the function tables of the CMPI objects that the broker gives to providers. A table
 * entry finds the C++ value behind the handle, works on it, and turns exceptions into a status.
 * Values cross the border in two places: `accept` checks and copies what a provider passes in, and
 * `offer` wraps what it gets back, making new objects for strings, arrays, datetimes and
 * references. Small templates cover what several kinds of object share, such as release, clone and
 * access by name or position.
 */
#include "platform/broker/Objects.h"

#include <algorithm>
#include <cstring>

#include "platform/cmpicpp/CmpiConversion.h"

namespace TVQ::Objects {
namespace {

using namespace CmpiCpp;

CmpiData acceptText(std::string_view text) {
    CmpiData data{std::string(text)};
    // CmpiData may alter the text it is given. A difference shows that something in it was not
    // acceptable, and the provider gets an error instead of a silently changed value.
    if (data.getString() != text) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "invalid UTF-8 or a control character in " + data.getString());
    }
    return data;
}

// The types must be equal, with no widening: a uint8 is refused where a uint16 is declared.
void requireType(CMPIType given, CMPIType declared) {
    if (given != declared) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_DATA_TYPE,
                         concat("a ", nameOfType(given), " is given for a ", nameOfType(declared)));
    }
}

void requirePosition(CMPICount position, std::size_t size) {
    // Positions run from 0 to size - 1, so an empty list refuses them all. Callers must check
    // before they index.
    if (position >= size) {
        throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, concat("there is nothing at position ", position));
    }
}

template <class Cmpi>
CMPIStatus release(Cmpi* object) {
    // The destructor takes the object off the list of its call, so the call does not delete it
    // again at its end. The handle must not be used after this.
    delete static_cast<Object<Cmpi>*>(object->hdl);
    return {CMPI_RC_OK, nullptr};
}

template <class Cmpi>
Cmpi* clone(const Cmpi* object, CMPIStatus* rc) {
    // The null call means that no call will free the copy. Whoever asked for it has to release it.
    return answer(rc, [&] { return make<Cmpi>(valueOf(object), nullptr); });
}

/// A table function that gives what `Read` makes of the object's value.
template <auto Read, class Cmpi>
auto get(const Cmpi* object, CMPIStatus* rc) {
    return answer(rc, [&] { return Read(valueOf(object)); });
}

// Arguments, context entries, keys and properties are read alike.

const NamedValues& namedValues(const NamedValues& values) {
    return values;
}

const NamedValues& namedValues(const CmpiObjectPath& path) {
    return path.getKeys();
}

const NamedValues& namedValues(const Instance& instance) {
    return instance.value.getProperties();
}

// A value read from an object path is marked as a key. The same value read as a property of an
// instance is not.
template <class Cmpi>
constexpr CMPIValueState kStateIn = std::same_as<Cmpi, CMPIObjectPath> ? CMPI_keyValue : CMPI_goodValue;

template <class Cmpi>
CMPIData getNamed(const Cmpi* object, const char* name, CMPIStatus* rc) {
    return answer(rc, [&] {
        const auto* value = namedValues(valueOf(object)).find(textOf(name));
        // A missing name is an error, whereas a name with a null value succeeds and is marked null
        // by `offer`.
        if (value == nullptr) {
            throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, concat("there is no ", name));
        }
        return offer(*value, kStateIn<Cmpi>);
    });
}

template <class Cmpi>
CMPIData getNamedAt(const Cmpi* object, CMPICount position, CMPIString** name, CMPIStatus* rc) {
    return answer(rc, [&] {
        const auto& values = namedValues(valueOf(object));
        requirePosition(position, values.size());
        // The name is optional: a caller that wants just the value passes null.
        if (name != nullptr) {
            *name = make<CMPIString>(values[position].name.str());
        }
        return offer(values[position].value, kStateIn<Cmpi>);
    });
}

template <class Cmpi>
CMPICount getNamedCount(const Cmpi* object, CMPIStatus* rc) {
    return answer(rc, [&] { return static_cast<CMPICount>(namedValues(valueOf(object)).size()); });
}

template <class Cmpi>
CMPIStatus addNamed(const Cmpi* object, const char* name, const CMPIValue* value, CMPIType type) {
    // The handle is const, yet the value behind it can be changed.
    return attempt([&] { valueOf(object).set(name, accept(value, type)); });
}

// The pointer leads into the object's own string, so it is good until the object is released or
// its call ends.
const char* characters(const std::string& text) {
    return text.c_str();
}

std::uint64_t binaryFormat(CmpiDateTime time) {
    return time.microseconds;
}

CMPIString* stringFormat(CmpiDateTime time) {
    return make<CMPIString>(time.str());
}

CMPIBoolean isInterval(CmpiDateTime time) {
    return CMPIBoolean{time.interval};
}

CMPICount arraySize(const CmpiArray& array) {
    return static_cast<CMPICount>(array.elements.size());
}

CMPIType elementType(const CmpiArray& array) {
    return array.elementType;
}

CMPIData getElementAt(const CMPIArray* array, CMPICount position, CMPIStatus* rc) {
    return answer(rc, [&] {
        const auto& elements = valueOf(array).elements;
        requirePosition(position, elements.size());
        return offer(elements[position]);
    });
}

CMPIStatus setElementAt(CMPIArray* object, CMPICount position, const CMPIValue* value, CMPIType type) {
    return attempt([&] {
        auto& array = valueOf(object);
        requirePosition(position, array.elements.size());
        // The type as given is compared, before any conversion. A null value is held to the same
        // rule.
        requireType(type, array.elementType);  // CMPI_chars is no string here
        // This comes last, so an exception from `accept` leaves the old element in place.
        array.elements[position] = accept(value, type);
    });
}

// One template serves the namespace, host and class name. A null text is refused, and the path
// then stays as it was.
template <auto Setter>
CMPIStatus setPathPart(CMPIObjectPath* path, const char* text) {
    return attempt([&] { (valueOf(path).*Setter)(std::string(textOf(text))); });
}

CMPIString* nameSpace(const CmpiObjectPath& path) {
    return make<CMPIString>(path.getNameSpace().str());
}

CMPIString* hostName(const CmpiObjectPath& path) {
    return make<CMPIString>(path.getHost());
}

CMPIString* className(const CmpiObjectPath& path) {
    return make<CMPIString>(path.getClassName().str());
}

CMPIStatus addKey(CMPIObjectPath* path, const char* name, const CMPIValue* value, CMPIType type) {
    return attempt([&] { valueOf(path).addKey(name, accept(value, type)); });
}

CMPIStatus setProperty(const CMPIInstance* object, const char* name, const CMPIValue* value, CMPIType type) {
    return attempt([&] {
        auto& instance = valueOf(object);
        // An instance without a declaration declares nothing, so each name is refused on it.
        const auto* declared =
            instance.declaration != nullptr ? findName(instance.declaration->properties, textOf(name)) : nullptr;
        if (declared == nullptr) {
            throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY,
                             concat(instance.value.getClassName().str(), " does not declare ", textOf(name)));
        }
        auto data = accept(value, type);
        // The type of the accepted data is compared, not the one passed in, because `accept` has
        // turned CMPI_chars into a string by now.
        requireType(data.getType(), declared->type);
        // A property outside the filter is dropped without an error, but its name and type have
        // been checked first. Providers can thus set what they know and leave the selection to the
        // filter.
        if (!instance.filter || std::ranges::count(*instance.filter, CmpiName(name)) != 0) {
            instance.value.addProperty(name, std::move(data));
        }
    });
}

CMPIObjectPath* objectPath(const Instance& instance) {
    return make<CMPIObjectPath>(instance.value.getPath());
}

CMPIStatus setPropertyFilter(CMPIInstance* object, const char** properties, const char** keys) {
    return attempt([&] {
        auto& filter = valueOf(object).filter;
        // Null for the properties lifts an earlier filter, and the keys are then ignored.
        filter.reset();
        if (properties != nullptr) {
            filter.emplace();
            // Keys join the filter so that they are not dropped. Properties {"Name"} with keys
            // {"ID"} let both through, and an empty property list lets through just the keys.
            // Properties set earlier are not removed.
            for (const auto* const* names : {properties, keys}) {
                for (; names != nullptr && *names != nullptr; ++names) {
                    filter->emplace_back(*names);
                }
            }
        }
    });
}

CMPIStatus setObjectPath(CMPIInstance* object, const CMPIObjectPath* path) {
    return attempt([&] {
        auto& instance = valueOf(object).value;
        // The instance is rebuilt around the new path and its properties are copied over. It
        // replaces the old one at the end, so a failure changes nothing. The declaration and the
        // filter stay as they were.
        CmpiInstance moved(valueOf(path));
        for (const auto& [name, value] : instance.getProperties()) {
            moved.addProperty(name, value);
        }
        instance = std::move(moved);
    });
}

CMPIData takeNext(Enumeration& enumeration) {
    // Reading past the end is an error, so callers ask hasNext first.
    requirePosition(static_cast<CMPICount>(enumeration.next), enumeration.items.size());
    // The position moves on at once, and the item is moved out below, so an item can be taken just
    // once.
    auto& item = enumeration.items[enumeration.next++];
    if (auto* instance = std::get_if<CmpiInstance>(&item)) {
        // No declaration is attached, so setProperty refuses changes to an instance taken from an
        // enumeration.
        return {CMPI_instance, CMPI_goodValue, {.inst = make<CMPIInstance>({std::move(*instance)})}};
    }
    return offer(std::get<CmpiObjectPath>(std::move(item)));
}

CMPIBoolean hasNext(const Enumeration& enumeration) {
    return CMPIBoolean{enumeration.next < enumeration.items.size()};
}

}  // namespace

// In these tables `release`, `clone` and the named accessors are templates, and the type of the
// slot picks the right instance. Entries without designators must follow the member order of the
// table type.
const CMPIStringFT Kind<CMPIString>::kTable{CMPICurrentVersion, release, clone, get<characters>};

const CMPIDateTimeFT Kind<CMPIDateTime>::kTable{
    CMPICurrentVersion, release, clone, get<binaryFormat>, get<stringFormat>, get<isInterval>,
};

const CMPIArrayFT Kind<CMPIArray>::kTable{
    CMPICurrentVersion, release, clone, get<arraySize>, get<elementType>, getElementAt, setElementAt,
};

const CMPIArgsFT Kind<CMPIArgs>::kTable{
    CMPICurrentVersion, release, clone, addNamed, getNamed, getNamedAt, getNamedCount,
};

// The adding function comes last here, while in the table for arguments it comes before the
// readers.
const CMPIContextFT Kind<CMPIContext>::kTable{
    CMPICurrentVersion, release, clone, getNamed, getNamedAt, getNamedCount, addNamed,
};

const CMPIObjectPathFT Kind<CMPIObjectPath>::kTable{
    .ftVersion = CMPICurrentVersion,
    .release = release,
    .clone = clone,
    .setNameSpace = setPathPart<&CmpiObjectPath::setNameSpace>,
    .getNameSpace = get<nameSpace>,
    .setHostname = setPathPart<&CmpiObjectPath::setHost>,
    .getHostname = get<hostName>,
    .setClassName = setPathPart<&CmpiObjectPath::setClassName>,
    .getClassName = get<className>,
    .addKey = addKey,
    .getKey = getNamed,
    .getKeyAt = getNamedAt,
    .getKeyCount = getNamedCount,
};

const CMPIInstanceFT Kind<CMPIInstance>::kTable{
    .ftVersion = CMPICurrentVersion,
    .release = release,
    .clone = clone,
    .getProperty = getNamed,
    .getPropertyAt = getNamedAt,
    .getPropertyCount = getNamedCount,
    .setProperty = setProperty,
    .getObjectPath = get<objectPath>,
    .setPropertyFilter = setPropertyFilter,
    .setObjectPath = setObjectPath,
};

const CMPIEnumerationFT Kind<CMPIEnumeration>::kTable{CMPICurrentVersion, release, clone, get<takeNext>, get<hasNext>};

std::string_view textOf(const char* text) {
    if (text == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "a text is null");
    }
    return text;
}

// Gives back the same reference and not a copy, so the argument must outlive the use of the
// result.
const CmpiObjectPath& completePath(const CmpiObjectPath& path) {
    if (path.getNameSpace().empty()) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_NAMESPACE, "no namespace in the path " + path.str());
    }
    return path;
}

CmpiData accept(const CMPIValue* value, CMPIType type) {
    if (value == nullptr) {
        // A null pointer is a valid null value of the given type, not an error. Chars become a
        // string here as well, so that stored data does not carry CMPI_chars.
        return CmpiData::nullOf(type == CMPI_chars ? CMPI_string : type);
    }
    // Arrays are handled before the switch, whose cases name plain types without the array flag.
    if ((type & CMPI_ARRAY) != 0) {
        const auto& array = valueOf(value->array);
        // The array's own element type must agree with the announced type, or its contents would
        // be stored under a wrong one.
        requireType(array.elementType | CMPI_ARRAY, type);
        return array;
    }
    switch (type) {
        case CMPI_chars:
            return acceptText(reinterpret_cast<const char*>(value));  // the argument is the text itself
        case CMPI_string:
            return acceptText(valueOf(value->string));
        case CMPI_dateTime:
            return valueOf(value->dateTime);
        case CMPI_ref:
            // A reference without a namespace is refused, even as a mere value.
            return completePath(valueOf(value->ref));
        default:
            CmpiData scalar;
            const auto read = [&]<class T>(T) {
                CMPIData data{type, CMPI_goodValue, {}};
                // Just the bytes of the actual type are copied, one for a uint8, into a zeroed
                // value. Copying a whole CMPIValue could read beyond the caller's variable.
                std::memcpy(&data.value, value, sizeof(T));  // the caller may point at a bare number
                scalar = fromCmpi(data);
            };
            // False means that the type is not a scalar, and nothing has been read in that case.
            if (!withScalarType(type, read)) {
                throw CmpiStatus(CMPI_RC_ERR_INVALID_DATA_TYPE, "cannot take a " + nameOfType(type));
            }
            return scalar;
    }
}

CMPIData offer(const CmpiData& data, CMPIValueState state) {
    CMPIData offered{data.getType(), state, {}};
    if (data.isNull()) {
        // The flag is added to the state, so a null key still counts as a key. The value stays
        // zeroed. This test must come first, since the branches below read a value.
        offered.state |= CMPI_nullValue;
    } else if (data.isArray()) {
        offered.value.array = make<CMPIArray>(data.getArray());
    } else if (data.getType() == CMPI_string) {
        offered.value.string = make<CMPIString>(data.getString());
    } else if (data.getType() == CMPI_dateTime) {
        offered.value.dateTime = make<CMPIDateTime>(data.getDateTime());
    } else if (data.getType() == CMPI_ref) {
        offered.value.ref = make<CMPIObjectPath>(data.getReference());
    } else {
        // The copy fills the start of the union with as many bytes as the type has, and the rest
        // stays zero.
        withScalarType(data.getType(), [&]<class T>(T) {
            const auto scalar = data.get<T>();
            std::memcpy(&offered.value, &scalar, sizeof scalar);
        });
    }
    return offered;
}

CMPIStatus failure(const std::exception& error) {
    // Exceptions other than CmpiStatus, such as std::bad_alloc, carry no CMPI code and become the
    // general failure.
    const auto* status = dynamic_cast<const CmpiStatus*>(&error);
    // Outside a call nothing would free the text.
    return {status != nullptr ? status->getRC() : CMPI_RC_ERR_FAILED,
            Call::current() != nullptr ? make<CMPIString>(error.what()) : nullptr};
}

}  // namespace TVQ::Objects
