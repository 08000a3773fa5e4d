/*
 * Serves read requests from the instance collection and remembers whether indications are on, even
 * across a restart of the process. A read first has the instances built and then holds an `Access`
 * while it walks the collection. The indication switch has its own mutex and a record that
 * outlives a process which ends without removing it. The constructor reads that record, and
 * `_tellOfTakeOver` later logs what was found.
 */
#include "platform/framework/CmpiManagedInstanceProvider.h"

#include <utility>

#include "platform/framework/TVQUtil.h"

namespace TVQ {

CmpiManagedInstanceProvider::CmpiManagedInstanceProvider(CmpiCpp::CmpiBroker broker, Logger logger,
                                                         SharedPaths sharedPaths)
    : _logger(std::move(logger)), _instanceCollection(sharedPaths), _indicationRecord(_logger) {
    // The broker goes into `TVQUtil`, where `getBroker` and the collection's class filters find
    // it, so it has to be set before any request.
    TVQUtil::setBroker(broker);
    _loadedAgainAfter = _indicationRecord.takeOver();
    // There are three cases. No earlier record leaves indications off, a record that was taken
    // over turns them on, and one that was found but not taken over leaves them off and is
    // reported later by `_tellOfTakeOver`.
    _indicationsActive = _loadedAgainAfter && _loadedAgainAfter->takenOver;
}

CmpiManagedInstanceProvider::~CmpiManagedInstanceProvider() {
    const std::lock_guard lock(_switchMutex);
    // An orderly end leaves no record, so the next process does not take itself for a successor of
    // one that died.
    _indicationRecord.remove();
}

CmpiCpp::CmpiBroker CmpiManagedInstanceProvider::getBroker() const {
    return TVQUtil::getBroker();
}

CmpiManagedInstanceProvider::Access CmpiManagedInstanceProvider::accessForReading(CmpiContext context) {
    // If building throws, the request ends before any access has been taken.
    _ensureInstancesBuilt(context);
    return Access(*this);
}

void CmpiManagedInstanceProvider::enumInstanceNames(CmpiContext context, const CmpiObjectPath& path,
                                                    CmpiObjectPathResult& result) {
    // Looks unused but must stay in scope to the end of the loop, because the pointers being
    // walked belong to the collection.
    const auto access = accessForReading(context);
    for (const auto* object : _instanceCollection.instancesOf(path)) {
        result.returnObjectPath(object->getPath());
    }
}

void CmpiManagedInstanceProvider::enumInstances(CmpiContext context, const CmpiObjectPath& path,
                                                CmpiInstanceResult& result) {
    const auto access = accessForReading(context);
    for (const auto* object : _instanceCollection.instancesOf(path)) {
        result.returnInstance(object->getInstance());
    }
}

void CmpiManagedInstanceProvider::getInstance(CmpiContext context, const CmpiObjectPath& path,
                                              CmpiInstanceResult& result) {
    const auto access = accessForReading(context);
    const auto* object = _instanceCollection.getManagedInstance(path);
    if (object == nullptr) {
        // A path that matches nothing is an error here, whereas the enumerations simply return no
        // results.
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
    result.returnInstance(object->getInstance());
}

void CmpiManagedInstanceProvider::associators(CmpiContext context, const CmpiObjectPath& path,
                                              const AssociationFilter& filter, CmpiInstanceResult& result) {
    std::vector<CmpiObjectPath> outside;
    {
        const auto access = accessForReading(context);
        for (const auto* end : _instanceCollection.associators(path, filter)) {
            if (end->outside) {
                // Copies the path, since `end` points into the collection and may not be used once
                // the access is released. An end marked `outside` must therefore have its path
                // set.
                outside.push_back(*end->path);
            } else if (const auto* object =
                           end->object != nullptr ? end->object : _instanceCollection.getManagedInstance(*end->path)) {
                // An end given by path alone is looked up in this collection, and is left out if
                // no object is found.
                result.returnInstance(object->getInstance());
            }
        }
    }
    // With the lock released: the other provider may be waiting for this one.
    for (const auto& farEnd : outside) {
        // These instances follow all local ones in the answer. A far end for which the broker
        // gives nothing is skipped, so it does not fail the request.
        if (auto instance = CmpiCpp::CmpiMBService(getBroker()).getInstance(context, farEnd)) {
            result.returnInstance(std::move(*instance));
        }
    }
}

void CmpiManagedInstanceProvider::associatorNames(CmpiContext context, const CmpiObjectPath& path,
                                                  const AssociationFilter& filter, CmpiObjectPathResult& result) {
    const auto access = accessForReading(context);
    for (const auto* end : _instanceCollection.associators(path, filter)) {
        // Names need no call to the broker: outside ends are reported by their stored path,
        // without checking that the object exists.
        result.returnObjectPath(end->getPath());
    }
}

void CmpiManagedInstanceProvider::references(CmpiContext context, const CmpiObjectPath& path,
                                             const AssociationFilter& filter, CmpiInstanceResult& result) {
    const auto access = accessForReading(context);
    for (const auto* association : _instanceCollection.references(path, filter)) {
        result.returnInstance(association->getInstance());
    }
}

void CmpiManagedInstanceProvider::referenceNames(CmpiContext context, const CmpiObjectPath& path,
                                                 const AssociationFilter& filter, CmpiObjectPathResult& result) {
    const auto access = accessForReading(context);
    for (const auto* association : _instanceCollection.references(path, filter)) {
        result.returnObjectPath(association->getPath());
    }
}

void CmpiManagedInstanceProvider::activateFilter(CmpiContext context) {
    // Building comes first so that a failure leaves the indication switch unchanged.
    _ensureInstancesBuilt(context);
    switchIndications(true);
}

void CmpiManagedInstanceProvider::_tellOfTakeOver() {
    const std::lock_guard lock(_switchMutex);
    // Emptying the member makes the warning appear once; a second call finds nothing and logs
    // nothing.
    const auto ended = std::exchange(_loadedAgainAfter, std::nullopt);
    if (ended && ended->takenOver) {
        _logger.warn(
            "loaded again after process %d ended with indications on, so they are on again; an object "
            "manager that has not activated its subscriptions in this process delivers no alert of it until it is "
            "started again",
            ended->pid);
    } else if (ended) {
        _logger.warn(
            "loaded again after process %d ended with indications on, and the object manager has not switched them "
            "on in this process, so no alert is raised until the object manager is started again",
            ended->pid);
    }
}

// Takes the same mutex as `_tellOfTakeOver`. If the switch is turned before that method runs, the
// reset below means no warning is logged.
void CmpiManagedInstanceProvider::switchIndications(bool on) {
    const std::lock_guard lock(_switchMutex);
    // The record first: a process that dies between the two is taken over with indications as they were meant to be.
    if (on) {
        _indicationRecord.keep();
    } else {
        _indicationRecord.remove();
    }
    _indicationsActive = on;
    // The object manager has turned the switch in this process itself, so it knows what its subscriptions are here.
    _loadedAgainAfter.reset();
}

}  // namespace TVQ
