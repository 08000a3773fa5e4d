/*
 * Translates between the broker's C objects and the C++ values of CmpiCpp. The fromCmpi overloads
 * read an object through its own function table and call each other for nested arrays and
 * references. HandOver goes the other way: its toCmpi methods create objects through the broker's
 * factories, all by way of make, which records each one for release. Pointers that toCmpi returns
 * are therefore good only while the HandOver lives. A status checked on the way and found not OK
 * becomes a thrown CmpiStatus.
 */
#include "platform/cmpicpp/CmpiConversion.h"

#include <algorithm>
#include <cstring>

#include "platform/util/Text.h"

namespace CmpiCpp {
namespace {

CmpiData fromCmpiArray(const CMPIArray* source, CMPIType elementType) {
    // Text arrays of either kind are filed under CMPI_string, so toCmpiArray later asks the broker
    // for an array of string objects.
    CmpiArray array{elementType == CMPI_chars ? CMPI_string : elementType, {}};
    const auto size = source->ft->getSize(source, nullptr);
    for (CMPICount position = 0; position < size; ++position) {
        // Null elements are kept as null values, so the positions of the others do not shift.
        array.elements.push_back(fromCmpi(source->ft->getElementAt(source, position, nullptr)));
    }
    return array;
}

CmpiData fromCmpiScalar(const CMPIData& data) {
    // Remains the result if withScalarType does not call the lambda.
    auto scalar = CmpiData::nullOf(data.type);
    withScalarType(data.type, [&]<class T>(T value) {
        if constexpr (std::same_as<T, bool>) {
            // Any byte but zero counts as true. Copying the byte into a bool would not do, as a 2,
            // for example, is no valid bool.
            value = data.value.boolean != 0;
        } else {
            std::memcpy(&value, &data.value, sizeof value);  // every member of the union begins at its start
        }
        scalar = value;
    });
    return scalar;
}

// The object's type and both functions come from one table, so the same loop reads keys,
// properties and arguments.
template <class Object>
NamedValues readValues(const Object* object, CMPICount (*getCount)(const Object*, CMPIStatus*),
                       CMPIData (*getAt)(const Object*, CMPICount, CMPIString**, CMPIStatus*)) {
    NamedValues values;
    const auto count = getCount(object, nullptr);
    for (CMPICount position = 0; position < count; ++position) {
        // Reset for each position, so that a callee that sets no name yields an empty one and not
        // the name before it.
        CMPIString* name = nullptr;
        const auto data = getAt(object, position, &name, nullptr);
        values.set(fromCmpi(name), fromCmpi(data));
    }
    return values;
}

}  // namespace

void check(const CMPIStatus& status) {
    if (status.rc != CMPI_RC_OK) {
        throw CmpiStatus(status.rc, fromCmpi(status.msg));
    }
}

// Null text and null characters both give an empty string, since std::string must not be built
// from a null pointer. The result is a copy and does not depend on the object any more.
std::string fromCmpi(const CMPIString* text) {
    const char* characters = text != nullptr ? text->ft->getCharPtr(text, nullptr) : nullptr;
    return characters != nullptr ? characters : "";
}

CmpiData fromCmpi(const CMPIData& data) {
    // True for arrays of scalars too, because of the array bit: 0x2080 is above 0x1000. A scalar
    // such as CMPI_uint64 at 0xb0 is below, so its zero is not taken for null.
    const bool isPointer = data.type >= CMPI_instance;
    // The mask is 0x8500. A key, marked 0x200, passes it and is read as an ordinary value. The ref
    // member serves to test whichever pointer is there, as they all start at the same address.
    if ((data.state & (CMPI_nullValue | CMPI_notFound | CMPI_badValue)) != 0 ||
        (isPointer && data.value.ref == nullptr)) {
        return CmpiData::nullOf(data.type);
    }
    // Must come before the switch, where a code with the array bit, such as 0x3600, would match no
    // case and be read as a scalar.
    if ((data.type & CMPI_ARRAY) != 0) {
        return fromCmpiArray(data.value.array, data.type ^ CMPI_ARRAY);
    }
    switch (data.type) {
        case CMPI_string:
            return fromCmpi(data.value.string);
        case CMPI_chars:
            return data.value.chars;
        case CMPI_ref:
            return fromCmpi(data.value.ref);
        case CMPI_dateTime: {
            const auto* time = data.value.dateTime;
            return CmpiDateTime{time->ft->getBinaryFormat(time, nullptr), time->ft->isInterval(time, nullptr) != 0};
        }
        default:
            return fromCmpiScalar(data);
    }
}

CmpiObjectPath fromCmpi(const CMPIObjectPath* path) {
    if (path == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "no object path");
    }
    CmpiObjectPath result(fromCmpi(path->ft->getNameSpace(path, nullptr)),
                          fromCmpi(path->ft->getClassName(path, nullptr)));
    result.setHost(fromCmpi(path->ft->getHostname(path, nullptr)));
    for (const auto& [name, value] : readValues(path, path->ft->getKeyCount, path->ft->getKeyAt)) {
        // A client may leave the namespace out of a reference; it is then that of the path around it.
        if (value.getType() == CMPI_ref && !value.isNull() && value.getReference().getNameSpace().empty()) {
            // Works on a copy, as the loop sees the value as const. With root/a around it, a
            // reference without a namespace gets root/a, while one that names root/b keeps it.
            auto reference = value.getReference();
            reference.setNameSpace(result.getNameSpace());
            result.addKey(name, std::move(reference));
        } else {
            result.addKey(name, value);
        }
    }
    return result;
}

CmpiInstance fromCmpi(const CMPIInstance* instance) {
    // An instance without an object path ends here with the exception that the path overload
    // throws for null.
    CmpiInstance result(fromCmpi(instance->ft->getObjectPath(instance, nullptr)));
    for (const auto& [name, value] :
         readValues(instance, instance->ft->getPropertyCount, instance->ft->getPropertyAt)) {
        result.addProperty(name, value);
    }
    return result;
}

// Absent arguments are taken as an empty list, whereas an absent path is an error.
CmpiArgs fromCmpi(const CMPIArgs* args) {
    return args != nullptr ? CmpiArgs(readValues(args, args->ft->getArgCount, args->ft->getArgAt)) : CmpiArgs();
}

// Releases in reverse, so an instance goes before the path it was made from. The status of release
// is dropped.
HandOver::~HandOver() {
    std::for_each(_made.rbegin(), _made.rend(), [](const Made& made) { made.release(made.object); });
}

template <class Object, class... Parameters, class... Arguments>
Object* HandOver::make(Object* (*factory)(const CMPIBroker*, Parameters...), Arguments... arguments) {
    // Starts as OK, so a factory that writes no status passes the check; the null test after it
    // catches one that also made nothing. The check comes first to let the broker's own reason
    // prevail.
    CMPIStatus status{};
    Object* object = factory(_broker, arguments..., &status);
    check(status);
    if (object == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, "the broker made no object");
    }
    // The lambda keeps the object's type, which the void pointer loses, so one list can hold
    // objects of all kinds.
    _made.push_back({object, [](void* made) { static_cast<Object*>(made)->ft->release(static_cast<Object*>(made)); }});
    return object;
}

// Expects a value that is not null; the callers here test for that first.
CMPIValue HandOver::toCmpi(const CmpiData& data) {
    CMPIValue value{};
    if (data.isArray()) {
        value.array = toCmpiArray(data.getArray());
    } else if (data.getType() == CMPI_string) {
        value.string = make(_broker->eft->newString, data.getString().c_str());
    } else if (data.getType() == CMPI_ref) {
        value.ref = toCmpi(data.getReference());
    } else if (data.getType() == CMPI_dateTime) {
        const auto time = data.getDateTime();
        value.dateTime = make(_broker->eft->newDateTimeFromBinary, time.microseconds, CMPIBoolean{time.interval});
    } else {
        withScalarType(data.getType(), [&]<class T>(T) {
            // Fills just the first bytes of the zeroed union, 2 for a uint16 for example, which is
            // where the matching member lies.
            const auto scalar = data.get<T>();
            std::memcpy(&value, &scalar, sizeof scalar);
        });
    }
    return value;
}

CMPIArray* HandOver::toCmpiArray(const CmpiArray& array) {
    const auto size = static_cast<CMPICount>(array.elements.size());
    auto* made = make(_broker->eft->newArray, size, array.elementType);
    for (CMPICount position = 0; position < size; ++position) {
        // Null elements are skipped but keep their place: of 5, null, 7 only positions 0 and 2 are
        // set.
        if (const auto& element = array.elements[position]; !element.isNull()) {
            const auto value = toCmpi(element);
            // If this throws, the array is already recorded and is still released with the
            // HandOver.
            check(made->ft->setElementAt(made, position, &value, element.getType()));
        }
    }
    return made;
}

CMPIObjectPath* HandOver::toCmpi(const CmpiObjectPath& path) {
    auto* made = make(_broker->eft->newObjectPath, path.getNameSpace().c_str(), path.getClassName().c_str());
    if (!path.getHost().empty()) {
        check(made->ft->setHostname(made, path.getHost().c_str()));
    }
    for (const auto& [name, key] : path.getKeys()) {
        // The broker gets no key for a null value; there is no type and value pair to give it.
        if (!key.isNull()) {
            const auto value = toCmpi(key);
            check(made->ft->addKey(made, name.c_str(), &value, key.getType()));
        }
    }
    return made;
}

CMPIInstance* HandOver::toCmpi(const CmpiInstance& instance, const char** properties) {
    const auto& keys = instance.getPath().getKeys();
    auto* made = make(_broker->eft->newInstance, toCmpi(instance.getPath()));
    // A null list means no filter. The filter goes in before the first property, so a broker that
    // filters can apply it as they arrive.
    if (properties != nullptr) {
        std::vector<const char*> keyNames;
        for (const auto& key : keys) {
            // Borrows the characters from the instance's path, which outlives the call below.
            keyNames.push_back(key.name.c_str());
        }
        keyNames.push_back(nullptr);
        // A broker that does not filter here filters the response itself, so its answer does not matter.
        made->ft->setPropertyFilter(made, properties, keyNames.data());
    }
    for (const auto& property : instance.getProperties()) {
        setProperty(made, property);
    }
    // Not every broker takes the keys over from the path.
    for (const auto& key : keys) {
        // A property of the same name takes precedence over the key, which is then not set a
        // second time.
        if (instance.getProperties().find(key.name.str()) == nullptr) {
            setProperty(made, key);
        }
    }
    return made;
}

void HandOver::setProperty(CMPIInstance* instance, const NamedValue& property) {
    if (property.value.isNull()) {
        return;
    }
    const auto value = toCmpi(property.value);
    const auto status = instance->ft->setProperty(instance, property.name.c_str(), &value, property.value.getType());
    // Does what check does, but adds the property's name, which the broker's message may lack.
    if (status.rc != CMPI_RC_OK) {
        throw CmpiStatus(status.rc, TVQ::concat("the broker refused the property ", property.name.str(), ": ",
                                                fromCmpi(status.msg)));
    }
}

CMPIArgs* HandOver::toCmpi(const CmpiArgs& args) {
    auto* made = make(_broker->eft->newArgs);
    for (const auto& [name, argument] : args.values()) {
        // Null arguments are passed on, unlike null properties: the broker gets name and type with
        // a null value pointer, and the empty CMPIValue is never read.
        const auto value = argument.isNull() ? CMPIValue{} : toCmpi(argument);
        check(made->ft->addArg(made, name.c_str(), argument.isNull() ? nullptr : &value, argument.getType()));
    }
    return made;
}

}  // namespace CmpiCpp
