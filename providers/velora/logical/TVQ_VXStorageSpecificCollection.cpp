/*
 * Rolls the statuses of the array systems up into one and publishes it as a single instance under
 * a fixed key. manageDynamic() works out the worst status, logs a change and stores it;
 * getInstance() reads the stored value, so a request between two runs gets the result of the
 * earlier one. Before the first run that value is Ok.
 */
#include "providers/velora/logical/TVQ_VXStorageSpecificCollection.h"

#include "platform/util/Table.h"
#include "providers/common/Properties.h"
#include "providers/velora/logical/StatusLog.h"

namespace TVQ {
namespace {

constexpr Row<operationalStatus, const char*> kStatusTexts[] = {
    {operationalStatus::Ok, "Storage Arrays are operating properly"},
    {operationalStatus::Degraded,
     "One or more of the Array Controllers are not OK but not failed, one or more of the Storage Enclosures are not OK "
     "but not failed, one or more of the physical drives are not OK or one or more of the logical drives are not OK "
     "but not failed"},
    {operationalStatus::Error,
     "One or more of the Array Controllers have failed, one or more of the Storage Enclosures have failed, one or more "
     "of the logical drives have failed"},
};

/// An array system whose status is unknown counts as failed.
operationalStatus worstOf(const std::vector<TVQ_VXArraySystem*>& arraySystems) {
    auto worst = operationalStatus::Ok;
    for (const auto* arraySystem : arraySystems) {
        const auto status = arraySystem->getStatus();
        // Every status but Ok and Degraded reaches updateWorst() as Error: an Ok and an unknown
        // system together compare Ok with Error. An empty list skips the loop and stays Ok.
        const bool working = status == operationalStatus::Ok || status == operationalStatus::Degraded;
        worst = updateWorst(worst, working ? status : operationalStatus::Error);
    }
    return worst;
}

}  // namespace

CmpiObjectPath TVQ_VXStorageSpecificCollection::getPath() const {
    return makePath({{"InstanceID", concat(kClassName, "-1")}});
}

CmpiInstance TVQ_VXStorageSpecificCollection::getInstance() const {
    auto instance = instanceWithKeys();
    addTexts(instance, {"Caption", "Description", "ElementName"}, "Storage Array Consolidated Status");
    instance.addProperty("GroupOperationalStatus", uint16Array({static_cast<std::uint16_t>(_status)}));
    instance.addProperty("GroupStatusDescriptions",
                         stringArray({lookUp(kStatusTexts, _status).value_or("Strorage Array status is Unknown")}));
    return instance;
}

void TVQ_VXStorageSpecificCollection::manageDynamic(bool indicationsEnabled,
                                                    const std::vector<TVQ_VXArraySystem*>& arraySystems) {
    constexpr const char* kSubject = "Controller Operational Status";
    const StatusLog log(_logger, indicationsEnabled);
    const auto status = worstOf(arraySystems);
    // The stored status starts as Ok, so healthy first runs return here with _firstReport still
    // true. With runs of Ok, Degraded and Error, the second logs turnedBad() and the third logs a
    // change from Degraded to Error.
    if (status == _status) {
        return;
    }
    if (_firstReport) {
        log.turnedBad(kSubject, status);
    } else {
        log.changed(kSubject, _status, status);
    }
    _firstReport = false;
    _status = status;
}

}  // namespace TVQ
