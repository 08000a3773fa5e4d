// Between the broker's objects and plain values.
#pragma once

#include <string>
#include <vector>

#include "platform/cmpicpp/CmpiInstance.h"

namespace CmpiCpp {

/// Throws the status unless it is OK.
void check(const CMPIStatus& status);

/// A null string, or one that holds a null pointer, is empty.
std::string fromCmpi(const CMPIString* text);
/// A value of a type that `CmpiData` cannot hold, such as an embedded instance, is null.
CmpiData fromCmpi(const CMPIData& data);
CmpiObjectPath fromCmpi(const CMPIObjectPath* path);
CmpiInstance fromCmpi(const CMPIInstance* instance);
CmpiArgs fromCmpi(const CMPIArgs* args);

/// Makes the broker objects for handing one value over, and releases them when it goes. Left to itself a broker keeps
/// them until the call ends, which for a large enumeration means gigabytes. They go together because a broker's
/// array may only borrow its elements.
class HandOver {
public:
    explicit HandOver(const CMPIBroker* broker) : _broker(broker) {}
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;
    ~HandOver();

    /// `data` must not be null.
    CMPIValue toCmpi(const CmpiData& data);
    CMPIObjectPath* toCmpi(const CmpiObjectPath& path);
    /// `properties` is the client's null-ended list of the properties it wants; null means all.
    CMPIInstance* toCmpi(const CmpiInstance& instance, const char** properties = nullptr);
    CMPIArgs* toCmpi(const CmpiArgs& args);

private:
    struct Made {
        void* object;
        void (*release)(void*);
    };

    template <class Object, class... Parameters, class... Arguments>
    Object* make(Object* (*factory)(const CMPIBroker*, Parameters...), Arguments... arguments);
    CMPIArray* toCmpiArray(const CmpiArray& array);
    void setProperty(CMPIInstance* instance, const NamedValue& property);

    const CMPIBroker* _broker;
    std::vector<Made> _made;
};

}  // namespace CmpiCpp
