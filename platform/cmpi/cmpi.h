// The binary interface of CMPI 2.0, as far as this project uses it. An object manager reaches a provider through
// nothing but these layouts, so cmpi_layout.cpp pins every offset. A `const void*` member only keeps the place of a
// function that nothing here calls; the broker's own tables go on past their last member here.
#pragma once

#include <cstdint>

// Lays out the C structs through which an object manager and a provider call each other. An object
// is a handle plus a pointer to a table of functions, and a caller hands the object back as the
// first argument of whatever it picks from that table. Values travel as CMPIData, whose type tells
// which union member to read and whose state tells whether there is a value. Failures travel as
// CMPIStatus, either returned or written through a trailing pointer. Calls to the broker go
// through the tables of CMPIBroker, calls to a provider through the tables ending in MIFT.
inline constexpr int CMPICurrentVersion = 200;

using CMPIBoolean = unsigned char;
using CMPIType = std::uint16_t;
using CMPIValueState = std::uint16_t;
using CMPICount = unsigned int;

// The order of the codes matters: from CMPI_instance upwards a value is held through a pointer,
// and fromCmpi tells the two groups apart with a single comparison.
inline constexpr CMPIType CMPI_null = 0x0;
inline constexpr CMPIType CMPI_boolean = 0x2;
inline constexpr CMPIType CMPI_char16 = 0x3;
inline constexpr CMPIType CMPI_real32 = 0x8;
inline constexpr CMPIType CMPI_real64 = 0xc;
inline constexpr CMPIType CMPI_uint8 = 0x80;
inline constexpr CMPIType CMPI_uint16 = 0x90;
inline constexpr CMPIType CMPI_uint32 = 0xa0;
inline constexpr CMPIType CMPI_uint64 = 0xb0;
inline constexpr CMPIType CMPI_sint8 = 0xc0;
inline constexpr CMPIType CMPI_sint16 = 0xd0;
inline constexpr CMPIType CMPI_sint32 = 0xe0;
inline constexpr CMPIType CMPI_sint64 = 0xf0;
inline constexpr CMPIType CMPI_instance = 0x1000;
inline constexpr CMPIType CMPI_ref = 0x1100;
inline constexpr CMPIType CMPI_args = 0x1200;
inline constexpr CMPIType CMPI_enumeration = 0x1500;
inline constexpr CMPIType CMPI_string = 0x1600;
inline constexpr CMPIType CMPI_chars = 0x1700;
inline constexpr CMPIType CMPI_dateTime = 0x1800;
// No element code uses this bit, so it can be set and cleared without loss: an array of
// CMPI_string is 0x2000 | 0x1600 = 0x3600, and clearing the bit gives 0x1600 back. It also lifts
// an array of scalars above CMPI_instance, as in 0x2080 for CMPI_uint8, which fits, since arrays
// are held through a pointer too.
inline constexpr CMPIType CMPI_ARRAY = 0x2000;  // a bit, set beside the element type

// The other states are separate bits to be tested with a mask. This one is zero, so it can only be
// recognised by the absence of the others.
inline constexpr CMPIValueState CMPI_goodValue = 0x0;
inline constexpr CMPIValueState CMPI_nullValue = 0x100;
inline constexpr CMPIValueState CMPI_keyValue = 0x200;
inline constexpr CMPIValueState CMPI_notFound = 0x400;
inline constexpr CMPIValueState CMPI_badValue = 0x8000;

// The fixed underlying type keeps the size at that of an int and lets the enum hold a code that
// has no enumerator here, which the other side of the interface may return.
enum CMPIrc : int {
    CMPI_RC_OK = 0,
    CMPI_RC_ERR_FAILED = 1,
    CMPI_RC_ERR_ACCESS_DENIED = 2,
    CMPI_RC_ERR_INVALID_NAMESPACE = 3,
    CMPI_RC_ERR_INVALID_PARAMETER = 4,
    CMPI_RC_ERR_INVALID_CLASS = 5,
    CMPI_RC_ERR_NOT_FOUND = 6,
    CMPI_RC_ERR_NOT_SUPPORTED = 7,
    CMPI_RC_ERR_NO_SUCH_PROPERTY = 12,
    CMPI_RC_ERR_TYPE_MISMATCH = 13,
    CMPI_RC_ERR_METHOD_NOT_AVAILABLE = 16,
    CMPI_RC_ERR_METHOD_NOT_FOUND = 17,
    CMPI_RC_DO_NOT_UNLOAD = 50,
    CMPI_RC_NEVER_UNLOAD = 51,
    CMPI_RC_ERR_INVALID_HANDLE = 60,
    CMPI_RC_ERR_INVALID_DATA_TYPE = 61,
    CMPI_RC_ERROR_SYSTEM = 100,
    CMPI_RC_ERROR = 200,
};

/// Every object of the interface is a handle, which is its maker's own, and a function table.
template <class FT>
struct CMPIObject {
    // Only the functions in ft know what this points to; other code passes the whole object along
    // and leaves the handle alone.
    void* hdl;
    // Functions must be taken from the object's own table, since objects of one type can come from
    // different makers. A pointer is all that is stored, so FT may still be incomplete; that lets
    // the aliases below come before the tables, which in turn name each other's objects.
    const FT* ft;
};

using CMPIContext = CMPIObject<struct CMPIContextFT>;
using CMPIResult = CMPIObject<struct CMPIResultFT>;
using CMPIInstance = CMPIObject<struct CMPIInstanceFT>;
using CMPIObjectPath = CMPIObject<struct CMPIObjectPathFT>;
using CMPIArgs = CMPIObject<struct CMPIArgsFT>;
using CMPIString = CMPIObject<struct CMPIStringFT>;
using CMPIArray = CMPIObject<struct CMPIArrayFT>;
using CMPIEnumeration = CMPIObject<struct CMPIEnumerationFT>;
using CMPIDateTime = CMPIObject<struct CMPIDateTimeFT>;
using CMPIInstanceMI = CMPIObject<struct CMPIInstanceMIFT>;
using CMPIAssociationMI = CMPIObject<struct CMPIAssociationMIFT>;
using CMPIMethodMI = CMPIObject<struct CMPIMethodMIFT>;
using CMPIIndicationMI = CMPIObject<struct CMPIIndicationMIFT>;
// Stays incomplete: the indication functions take it by pointer only, and that needs no layout.
struct CMPISelectExp;

// The widest member of CMPIValue, so it decides the size of the union and, through it, of
// CMPIData.
struct CMPIValuePtr {
    void* ptr;
    CMPICount length;
};

// Nothing in the union records which member was written, so a reader must go by the CMPIType that
// travels with it. An empty initializer sets dataPtr, the first member, to a null pointer and
// length zero.
union CMPIValue {
    CMPIValuePtr dataPtr;
    std::uint8_t uint8;
    std::uint16_t uint16;
    std::uint32_t uint32;
    std::uint64_t uint64;
    std::int8_t sint8;
    std::int16_t sint16;
    std::int32_t sint32;
    std::int64_t sint64;
    float real32;
    double real64;
    CMPIBoolean boolean;
    std::uint16_t char16;
    CMPIInstance* inst;
    CMPIObjectPath* ref;
    CMPIArgs* args;
    CMPIArray* array;
    CMPIString* string;
    // Bare characters ending in a zero byte, with no handle, table or release, unlike string
    // above.
    char* chars;
    CMPIDateTime* dateTime;
};

// Look at state before value: when the state marks the value as null, missing or bad, the union
// holds nothing to use.
struct CMPIData {
    CMPIType type;
    CMPIValueState state;
    CMPIValue value;
};

// An empty initializer gives CMPI_RC_OK with a null msg, so a callee that writes nothing leaves
// success behind. A reader has to expect the null msg.
struct CMPIStatus {
    CMPIrc rc;
    CMPIString* msg;
};

// Has several tables behind one handle, so it is not a CMPIObject. Functions of bft and eft alike
// take the broker itself as their first argument.
struct CMPIBroker {
    void* hdl;
    const struct CMPIBrokerFT* bft;
    const struct CMPIBrokerEncFT* eft;
    const void* xft;
    const void* mft;
};

// Operations a provider asks of the object manager. Most return their result and report through
// the last parameter; deliverIndication has no result and returns the status itself.
struct CMPIBrokerFT {
    unsigned int brokerCapabilities;
    unsigned int brokerVersion;
    const char* brokerName;
    // These three pointers fill offsets 16 to 39 on 64-bit targets and so put deliverIndication at
    // 40. Removing one would make every later call land in the wrong function.
    const void* prepareAttachThread;
    const void* attachThread;
    const void* detachThread;
    CMPIStatus (*deliverIndication)(const CMPIBroker*, const CMPIContext*, const char* nameSpace, const CMPIInstance*);
    CMPIEnumeration* (*enumerateInstanceNames)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*,
                                               CMPIStatus*);
    CMPIInstance* (*getInstance)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*, const char** properties,
                                 CMPIStatus*);
    // Four places, from 64 to 95, between getInstance and enumerateInstances.
    const void* createInstance;
    const void* modifyInstance;
    const void* deleteInstance;
    const void* execQuery;
    CMPIEnumeration* (*enumerateInstances)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*,
                                           const char** properties, CMPIStatus*);
    const void* associators;
    const void* associatorNames;
    const void* references;
    const void* referenceNames;
    // The method's return value comes back as the CMPIData, its output parameters in out, and its
    // failure in the status, so a caller has three places to look.
    CMPIData (*invokeMethod)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*, const char* method,
                             const CMPIArgs* in, CMPIArgs* out, CMPIStatus*);
};

// Factories for the objects that a provider hands out. HandOver::make relies on their common
// shape: broker first, status last, and the new object as the return value.
struct CMPIBrokerEncFT {
    int ftVersion;
    CMPIInstance* (*newInstance)(const CMPIBroker*, const CMPIObjectPath*, CMPIStatus*);
    CMPIObjectPath* (*newObjectPath)(const CMPIBroker*, const char* nameSpace, const char* className, CMPIStatus*);
    CMPIArgs* (*newArgs)(const CMPIBroker*, CMPIStatus*);
    CMPIString* (*newString)(const CMPIBroker*, const char*, CMPIStatus*);
    // Size and element type are settled here, since CMPIArrayFT has no function to change either.
    CMPIArray* (*newArray)(const CMPIBroker*, CMPICount, CMPIType, CMPIStatus*);
    CMPIDateTime* (*newDateTime)(const CMPIBroker*, CMPIStatus*);
    // The number alone does not tell a point in time from a duration; interval does, and must be
    // kept beside it.
    CMPIDateTime* (*newDateTimeFromBinary)(const CMPIBroker*, std::uint64_t microseconds, CMPIBoolean interval,
                                           CMPIStatus*);
    CMPIDateTime* (*newDateTimeFromChars)(const CMPIBroker*, const char*, CMPIStatus*);
    // Keeps classPathIsA at 80 on 64-bit targets.
    const void* newSelectExp;
    CMPIBoolean (*classPathIsA)(const CMPIBroker*, const CMPIObjectPath*, const char* className, CMPIStatus*);
};

// Named values that accompany a call, read by name or by position below getEntryCount. Like the
// other object tables it has release and clone directly after the version.
struct CMPIContextFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIContext*);
    CMPIContext* (*clone)(const CMPIContext*, CMPIStatus*);
    CMPIData (*getEntry)(const CMPIContext*, const char* name, CMPIStatus*);
    CMPIData (*getEntryAt)(const CMPIContext*, CMPICount, CMPIString** name, CMPIStatus*);
    CMPICount (*getEntryCount)(const CMPIContext*, CMPIStatus*);
    // Takes a const context although it adds to it: const covers only the pair of handle and
    // table, not what the handle leads to.
    CMPIStatus (*addEntry)(const CMPIContext*, const char* name, const CMPIValue*, CMPIType);
};

// Where a provider puts its results. Its own functions return only a status, so instances, paths
// and plain values go out through here.
struct CMPIResultFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIResult*);
    CMPIResult* (*clone)(const CMPIResult*, CMPIStatus*);
    CMPIStatus (*returnData)(const CMPIResult*, const CMPIValue*, CMPIType);
    CMPIStatus (*returnInstance)(const CMPIResult*, const CMPIInstance*);
    CMPIStatus (*returnObjectPath)(const CMPIResult*, const CMPIObjectPath*);
    CMPIStatus (*returnDone)(const CMPIResult*);
};

// Properties are counted and read by position with the same signatures as keys and arguments,
// which is what lets one readValues serve all three tables.
struct CMPIInstanceFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIInstance*);
    CMPIInstance* (*clone)(const CMPIInstance*, CMPIStatus*);
    CMPIData (*getProperty)(const CMPIInstance*, const char* name, CMPIStatus*);
    CMPIData (*getPropertyAt)(const CMPIInstance*, CMPICount, CMPIString** name, CMPIStatus*);
    CMPICount (*getPropertyCount)(const CMPIInstance*, CMPIStatus*);
    // The type must name the union member that was filled, as the callee has nothing else to go
    // by.
    CMPIStatus (*setProperty)(const CMPIInstance*, const char* name, const CMPIValue*, CMPIType);
    CMPIObjectPath* (*getObjectPath)(const CMPIInstance*, CMPIStatus*);
    // Both lists come without a count and end with a null pointer.
    CMPIStatus (*setPropertyFilter)(CMPIInstance*, const char** properties, const char** keys);
    CMPIStatus (*setObjectPath)(CMPIInstance*, const CMPIObjectPath*);
};

// Namespace, host, class name and keys. The three text setters share one signature, as do the
// getters, so exchanging two of them would still compile.
struct CMPIObjectPathFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIObjectPath*);
    CMPIObjectPath* (*clone)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*setNameSpace)(CMPIObjectPath*, const char*);
    CMPIString* (*getNameSpace)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*setHostname)(CMPIObjectPath*, const char*);
    CMPIString* (*getHostname)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*setClassName)(CMPIObjectPath*, const char*);
    CMPIString* (*getClassName)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*addKey)(CMPIObjectPath*, const char* name, const CMPIValue*, CMPIType);
    CMPIData (*getKey)(const CMPIObjectPath*, const char* name, CMPIStatus*);
    CMPIData (*getKeyAt)(const CMPIObjectPath*, CMPICount, CMPIString** name, CMPIStatus*);
    CMPICount (*getKeyCount)(const CMPIObjectPath*, CMPIStatus*);
};

struct CMPIArgsFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIArgs*);
    CMPIArgs* (*clone)(const CMPIArgs*, CMPIStatus*);
    // The value may be passed as a null pointer for an argument that is null; HandOver::toCmpi
    // does so and still gives the name and type.
    CMPIStatus (*addArg)(const CMPIArgs*, const char* name, const CMPIValue*, CMPIType);
    CMPIData (*getArg)(const CMPIArgs*, const char* name, CMPIStatus*);
    CMPIData (*getArgAt)(const CMPIArgs*, CMPICount, CMPIString** name, CMPIStatus*);
    CMPICount (*getArgCount)(const CMPIArgs*, CMPIStatus*);
};

struct CMPIStringFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIString*);
    CMPIString* (*clone)(const CMPIString*, CMPIStatus*);
    // Gives no length, so the text ends at its first zero byte.
    const char* (*getCharPtr)(const CMPIString*, CMPIStatus*);
};

struct CMPIArrayFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIArray*);
    CMPIArray* (*clone)(const CMPIArray*, CMPIStatus*);
    CMPICount (*getSize)(const CMPIArray*, CMPIStatus*);
    CMPIType (*getSimpleType)(const CMPIArray*, CMPIStatus*);
    CMPIData (*getElementAt)(const CMPIArray*, CMPICount, CMPIStatus*);
    // Positions count from zero, so the last one is the size given to newArray less one.
    CMPIStatus (*setElementAt)(CMPIArray*, CMPICount, const CMPIValue*, CMPIType);
};

// Can only be walked forwards: there is neither a count nor a position, so ask hasNext before each
// getNext.
struct CMPIEnumerationFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIEnumeration*);
    CMPIEnumeration* (*clone)(const CMPIEnumeration*, CMPIStatus*);
    CMPIData (*getNext)(const CMPIEnumeration*, CMPIStatus*);
    CMPIBoolean (*hasNext)(const CMPIEnumeration*, CMPIStatus*);
};

// getBinaryFormat needs isInterval beside it to be understood, the counterpart of the two
// arguments of newDateTimeFromBinary.
struct CMPIDateTimeFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIDateTime*);
    CMPIDateTime* (*clone)(const CMPIDateTime*, CMPIStatus*);
    std::uint64_t (*getBinaryFormat)(const CMPIDateTime*, CMPIStatus*);
    CMPIString* (*getStringFormat)(const CMPIDateTime*, CMPIStatus*);
    CMPIBoolean (*isInterval)(const CMPIDateTime*, CMPIStatus*);
};

// The four provider tables share their head: two ints that fill the first eight bytes together,
// then the name and cleanup. Object tables have a single int there, followed by padding on 64-bit
// targets.
struct CMPIInstanceMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIInstanceMI*, const CMPIContext*, CMPIBoolean terminating);
    CMPIStatus (*enumerateInstanceNames)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*);
    CMPIStatus (*enumerateInstances)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                     const char** properties);
    CMPIStatus (*getInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                              const char** properties);
    CMPIStatus (*createInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                 const CMPIInstance*);
    // Carries both the new values and a property list, which names the properties concerned.
    CMPIStatus (*modifyInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                 const CMPIInstance*, const char** properties);
    CMPIStatus (*deleteInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*);
    CMPIStatus (*execQuery)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                            const char* query, const char* language);
};

struct CMPIAssociationMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIAssociationMI*, const CMPIContext*, CMPIBoolean terminating);
    // The four filters are all plain strings, so two in the wrong order compile without a warning.
    // References below take just a class and a role.
    CMPIStatus (*associators)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                              const char* assocClass, const char* resultClass, const char* role, const char* resultRole,
                              const char** properties);
    CMPIStatus (*associatorNames)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                  const char* assocClass, const char* resultClass, const char* role,
                                  const char* resultRole);
    CMPIStatus (*references)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                             const char* resultClass, const char* role, const char** properties);
    CMPIStatus (*referenceNames)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                 const char* resultClass, const char* role);
};

struct CMPIMethodMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIMethodMI*, const CMPIContext*, CMPIBoolean terminating);
    // Unlike invokeMethod of the broker, this returns a status only; the method's return value
    // goes through the CMPIResult and its output parameters into out.
    CMPIStatus (*invokeMethod)(CMPIMethodMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                               const char* method, const CMPIArgs* in, CMPIArgs* out);
};

// The one provider table whose functions get no CMPIResult: indications leave through
// deliverIndication of the broker instead.
struct CMPIIndicationMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIIndicationMI*, const CMPIContext*, CMPIBoolean terminating);
    CMPIStatus (*authorizeFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                                  const CMPIObjectPath*, const char* owner);
    CMPIStatus (*mustPoll)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                           const CMPIObjectPath*);
    CMPIStatus (*activateFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                                 const CMPIObjectPath*, CMPIBoolean first);
    CMPIStatus (*deActivateFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                                   const CMPIObjectPath*, CMPIBoolean last);
    CMPIStatus (*enableIndications)(CMPIIndicationMI*, const CMPIContext*);
    CMPIStatus (*disableIndications)(CMPIIndicationMI*, const CMPIContext*);
};
