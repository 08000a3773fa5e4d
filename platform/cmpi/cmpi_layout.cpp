// Pins the layouts of cmpi.h on 64-bit targets: one member out of place, and the libraries would work under our own
// broker and nowhere else.
#include <cstddef>

#include "platform/cmpi/cmpi.h"

#if __SIZEOF_POINTER__ == 8

// Compares sizes and member offsets with fixed numbers while compiling, so a mismatch stops the
// build and nothing is left at run time. The plain value types come first, then the broker's
// tables, the object tables and the provider tables. The numbers follow from 8-byte pointers with
// 8-byte alignment, and with another pointer size the checks drop out. No function table has its
// size checked, so a table may grow at its end without failing here, while an insertion before a
// checked member fails.
static_assert(sizeof(CMPIBoolean) == 1 && sizeof(CMPIType) == 2 && sizeof(CMPIValueState) == 2);
static_assert(sizeof(CMPICount) == 4 && sizeof(CMPIrc) == 4);
// The pointer takes 8 bytes, the length 4, and 4 of padding round it up to 16. Without dataPtr the
// widest member would have 8 bytes, and CMPIData would shrink with the union.
static_assert(sizeof(CMPIValue) == 16 && offsetof(CMPIValuePtr, length) == 8);
// Type and state fill bytes 0 to 3; the union needs 8-byte alignment, so 4 bytes of padding
// follow, and 8 + 16 makes 24.
static_assert(sizeof(CMPIData) == 24 && offsetof(CMPIData, state) == 2 && offsetof(CMPIData, value) == 8);
// The 4-byte code is padded to 8 before the pointer.
static_assert(sizeof(CMPIStatus) == 16 && offsetof(CMPIStatus, msg) == 8);
// Five pointers of 8 bytes each, the two uncalled tables included.
static_assert(sizeof(CMPIBroker) == 40 && offsetof(CMPIBroker, bft) == 8 && offsetof(CMPIBroker, eft) == 16);
static_assert(offsetof(CMPIBroker, xft) == 24 && offsetof(CMPIBroker, mft) == 32);
// One object type stands for all of them: CMPIObject is two pointers whatever its table is.
static_assert(sizeof(CMPIInstance) == 16 && offsetof(CMPIInstance, ft) == 8);

static_assert(offsetof(CMPIBrokerFT, brokerCapabilities) == 0);
static_assert(offsetof(CMPIBrokerFT, brokerVersion) == 4);
static_assert(offsetof(CMPIBrokerFT, brokerName) == 8);
// The name ends at 16 and the three thread functions take 24 bytes, so this checks those
// placeholders as well.
static_assert(offsetof(CMPIBrokerFT, deliverIndication) == 40);
static_assert(offsetof(CMPIBrokerFT, enumerateInstanceNames) == 48);
static_assert(offsetof(CMPIBrokerFT, getInstance) == 56);
// getInstance ends at 64; four placeholders of 8 bytes lead to 96.
static_assert(offsetof(CMPIBrokerFT, enumerateInstances) == 96);
// enumerateInstances ends at 104, and four more placeholders lead to 136.
static_assert(offsetof(CMPIBrokerFT, invokeMethod) == 136);

static_assert(offsetof(CMPIBrokerEncFT, ftVersion) == 0);
// The version takes only 4 bytes, but the first function pointer has to start at a multiple of 8.
// The object tables begin in the same way.
static_assert(offsetof(CMPIBrokerEncFT, newInstance) == 8);
static_assert(offsetof(CMPIBrokerEncFT, newObjectPath) == 16);
static_assert(offsetof(CMPIBrokerEncFT, newArgs) == 24);
static_assert(offsetof(CMPIBrokerEncFT, newString) == 32);
static_assert(offsetof(CMPIBrokerEncFT, newArray) == 40);
static_assert(offsetof(CMPIBrokerEncFT, newDateTime) == 48);
static_assert(offsetof(CMPIBrokerEncFT, newDateTimeFromBinary) == 56);
static_assert(offsetof(CMPIBrokerEncFT, newDateTimeFromChars) == 64);
// The step from 64 to 80 leaves room for newSelectExp at 72.
static_assert(offsetof(CMPIBrokerEncFT, classPathIsA) == 80);

static_assert(offsetof(CMPIContextFT, release) == 8);
static_assert(offsetof(CMPIContextFT, clone) == 16);
static_assert(offsetof(CMPIContextFT, getEntry) == 24);
static_assert(offsetof(CMPIContextFT, getEntryAt) == 32);
static_assert(offsetof(CMPIContextFT, getEntryCount) == 40);
// The function that adds comes last here, whereas in CMPIArgsFT it comes before the getters; one
// table cannot be patterned on the other.
static_assert(offsetof(CMPIContextFT, addEntry) == 48);

static_assert(offsetof(CMPIResultFT, release) == 8);
static_assert(offsetof(CMPIResultFT, clone) == 16);
// These three differ in their parameters, but a provider built elsewhere calls by offset alone, so
// the compiler would not notice an exchange across that border.
static_assert(offsetof(CMPIResultFT, returnData) == 24);
static_assert(offsetof(CMPIResultFT, returnInstance) == 32);
static_assert(offsetof(CMPIResultFT, returnObjectPath) == 40);
static_assert(offsetof(CMPIResultFT, returnDone) == 48);

static_assert(offsetof(CMPIInstanceFT, release) == 8);
static_assert(offsetof(CMPIInstanceFT, clone) == 16);
static_assert(offsetof(CMPIInstanceFT, getProperty) == 24);
static_assert(offsetof(CMPIInstanceFT, getPropertyAt) == 32);
static_assert(offsetof(CMPIInstanceFT, getPropertyCount) == 40);
static_assert(offsetof(CMPIInstanceFT, setProperty) == 48);
static_assert(offsetof(CMPIInstanceFT, getObjectPath) == 56);
// Both setters stand at the end, apart from setProperty at 48.
static_assert(offsetof(CMPIInstanceFT, setPropertyFilter) == 64);
static_assert(offsetof(CMPIInstanceFT, setObjectPath) == 72);

static_assert(offsetof(CMPIObjectPathFT, release) == 8);
static_assert(offsetof(CMPIObjectPathFT, clone) == 16);
// Setter and getter alternate for namespace, host and class name. As the setters have the same
// signature, only these offsets would reveal two of them exchanged.
static_assert(offsetof(CMPIObjectPathFT, setNameSpace) == 24);
static_assert(offsetof(CMPIObjectPathFT, getNameSpace) == 32);
static_assert(offsetof(CMPIObjectPathFT, setHostname) == 40);
static_assert(offsetof(CMPIObjectPathFT, getHostname) == 48);
static_assert(offsetof(CMPIObjectPathFT, setClassName) == 56);
static_assert(offsetof(CMPIObjectPathFT, getClassName) == 64);
static_assert(offsetof(CMPIObjectPathFT, addKey) == 72);
static_assert(offsetof(CMPIObjectPathFT, getKey) == 80);
static_assert(offsetof(CMPIObjectPathFT, getKeyAt) == 88);
static_assert(offsetof(CMPIObjectPathFT, getKeyCount) == 96);

static_assert(offsetof(CMPIArgsFT, release) == 8);
static_assert(offsetof(CMPIArgsFT, clone) == 16);
// At 24, directly after clone, where the context and instance tables have a getter.
static_assert(offsetof(CMPIArgsFT, addArg) == 24);
static_assert(offsetof(CMPIArgsFT, getArg) == 32);
static_assert(offsetof(CMPIArgsFT, getArgAt) == 40);
static_assert(offsetof(CMPIArgsFT, getArgCount) == 48);

static_assert(offsetof(CMPIStringFT, release) == 8);
static_assert(offsetof(CMPIStringFT, clone) == 16);
// The last of three functions: 8 + 2 * 8 = 24.
static_assert(offsetof(CMPIStringFT, getCharPtr) == 24);

static_assert(offsetof(CMPIArrayFT, release) == 8);
static_assert(offsetof(CMPIArrayFT, clone) == 16);
static_assert(offsetof(CMPIArrayFT, getSize) == 24);
// The size and type functions stand before the element functions, so a wrong order here would turn
// a size query into something else entirely.
static_assert(offsetof(CMPIArrayFT, getSimpleType) == 32);
static_assert(offsetof(CMPIArrayFT, getElementAt) == 40);
static_assert(offsetof(CMPIArrayFT, setElementAt) == 48);

static_assert(offsetof(CMPIEnumerationFT, release) == 8);
static_assert(offsetof(CMPIEnumerationFT, clone) == 16);
// getNext stands before hasNext, the reverse of the order in which a loop calls them.
static_assert(offsetof(CMPIEnumerationFT, getNext) == 24);
static_assert(offsetof(CMPIEnumerationFT, hasNext) == 32);

static_assert(offsetof(CMPIDateTimeFT, release) == 8);
static_assert(offsetof(CMPIDateTimeFT, clone) == 16);
static_assert(offsetof(CMPIDateTimeFT, getBinaryFormat) == 24);
static_assert(offsetof(CMPIDateTimeFT, getStringFormat) == 32);
// Returns a single byte, but its place in the table is a full pointer like the others.
static_assert(offsetof(CMPIDateTimeFT, isInterval) == 40);

static_assert(offsetof(CMPIInstanceMIFT, ftVersion) == 0);
// Two 4-byte ints share the first 8 bytes, so the provider tables need no padding before the name.
static_assert(offsetof(CMPIInstanceMIFT, miVersion) == 4);
static_assert(offsetof(CMPIInstanceMIFT, miName) == 8);
static_assert(offsetof(CMPIInstanceMIFT, cleanup) == 16);
static_assert(offsetof(CMPIInstanceMIFT, enumerateInstanceNames) == 24);
static_assert(offsetof(CMPIInstanceMIFT, enumerateInstances) == 32);
static_assert(offsetof(CMPIInstanceMIFT, getInstance) == 40);
static_assert(offsetof(CMPIInstanceMIFT, createInstance) == 48);
static_assert(offsetof(CMPIInstanceMIFT, modifyInstance) == 56);
static_assert(offsetof(CMPIInstanceMIFT, deleteInstance) == 64);
static_assert(offsetof(CMPIInstanceMIFT, execQuery) == 72);

// With miVersion at 4, the version before it can only be at 0, so that is not checked separately
// here or in the two tables below.
static_assert(offsetof(CMPIAssociationMIFT, miVersion) == 4);
static_assert(offsetof(CMPIAssociationMIFT, miName) == 8);
static_assert(offsetof(CMPIAssociationMIFT, cleanup) == 16);
static_assert(offsetof(CMPIAssociationMIFT, associators) == 24);
static_assert(offsetof(CMPIAssociationMIFT, associatorNames) == 32);
static_assert(offsetof(CMPIAssociationMIFT, references) == 40);
static_assert(offsetof(CMPIAssociationMIFT, referenceNames) == 48);

static_assert(offsetof(CMPIMethodMIFT, miVersion) == 4);
static_assert(offsetof(CMPIMethodMIFT, miName) == 8);
static_assert(offsetof(CMPIMethodMIFT, cleanup) == 16);
// The only operation of a method provider, directly after the common head of 24 bytes.
static_assert(offsetof(CMPIMethodMIFT, invokeMethod) == 24);

static_assert(offsetof(CMPIIndicationMIFT, miVersion) == 4);
static_assert(offsetof(CMPIIndicationMIFT, miName) == 8);
static_assert(offsetof(CMPIIndicationMIFT, cleanup) == 16);
static_assert(offsetof(CMPIIndicationMIFT, authorizeFilter) == 24);
static_assert(offsetof(CMPIIndicationMIFT, mustPoll) == 32);
static_assert(offsetof(CMPIIndicationMIFT, activateFilter) == 40);
// Has the same signature as activateFilter at 40; exchanged, the two would compile and switch
// filters the wrong way.
static_assert(offsetof(CMPIIndicationMIFT, deActivateFilter) == 48);
static_assert(offsetof(CMPIIndicationMIFT, enableIndications) == 56);
static_assert(offsetof(CMPIIndicationMIFT, disableIndications) == 64);

#endif
