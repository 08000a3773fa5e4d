/*
 * Collects the status of each reporting class and writes the roll-up into the computer system's
 * instances on their way to the client. `post` stores a status under the mutex, and `posted`
 * merges the stored ones with those of the files. `AddOpStatusInstanceResult` stands in front of
 * the real result, takes that merge once, and adds the properties before it passes the instance
 * on.
 */
#include "providers/baseserver/GroupStatus.h"

#include "platform/framework/OperationalStatus.h"
#include "platform/util/Table.h"
#include "providers/common/Constants.h"

namespace TVQ {
namespace {

using enum operationalStatus;

/// One subsystem being lost or stopped does not make the whole server so.
constexpr Row<operationalStatus, operationalStatus> kSoftenedStatuses[] = {
    {NonRecoverableError, Error},
    {Stopped, Degraded},
};

// A status without a row here is worded "Degraded" by `addGroupStatus`.
constexpr Row<operationalStatus, const char*> kStatusWords[] = {{Ok, "OK"}, {Error, "Error"}};

constexpr const char* kTroublePrefix =
    "One or more of the subsystems that make up this computer system have an Operational status value of ";

// The search starts from `Ok`, so an empty map gives `Ok`. A worst status of `Stopped` is returned
// as `Degraded`, while one without a row in the table is returned as it is.
operationalStatus groupValueOf(const PostedStatuses& posted) {
    auto worst = Ok;
    for (const auto& [className, status] : posted) {
        worst = updateWorst(worst, opstatusFromUint16(status));
    }
    return lookUp(kSoftenedStatuses, worst).value_or(worst);
}

void addGroupStatus(CmpiCpp::CmpiInstance& instance, const PostedStatuses& posted) {
    const auto group = groupValueOf(posted);
    // The three arrays are parallel: element 0 is the computer system with the group's status,
    // followed by one element per class in the order of the map. Two posted classes thus give
    // three elements in each array.
    std::vector<std::uint16_t> statuses{static_cast<std::uint16_t>(group)};
    std::vector<std::string> classNames{kComputerSystemClassName};
    std::vector<std::string> descriptions{concat(group == Ok ? "" : kTroublePrefix, opstatusToString(group))};
    for (const auto& [className, status] : posted) {
        statuses.push_back(status);
        classNames.push_back(className);
        descriptions.emplace_back(opstatusToString(opstatusFromUint16(status)));
    }
    instance.addProperty("OperationalStatus", CmpiCpp::makeCmpiArray(statuses));
    instance.addProperty("OperationalStatusClassNames", CmpiCpp::makeCmpiArray(classNames));
    instance.addProperty("StatusDescriptions", CmpiCpp::makeCmpiArray(descriptions));
    // With nothing posted the group is still `Ok`, but the health is reported as unknown, because
    // no class has vouched for it.
    instance.addProperty("HealthState", posted.empty() ? HealthState::Unknown : opstatusToHealthState(group));
    instance.addProperty("Status", lookUp(kStatusWords, group).value_or("Degraded"));
    instance.addProperty("TimeOfLastStateChange", CmpiCpp::CmpiDateTime{});  // not tracked: always the start of 1970
}

}  // namespace

void GroupStatus::post(const std::string& className, std::uint16_t status) {
    _logger.info("Received status update from %s -> %d", className.c_str(), status);
    const std::lock_guard lock(_groupStatusMutex);
    _posted[className] = status;
    // The text walks the whole map, so it is built only when it will be logged, and under the lock
    // that guards the map.
    if (Logger::infoEnabled()) {
        const auto textOf = [](const auto& entry) { return concat('(', entry.first, ", ", entry.second, ") "); };
        _logger.info("Group status now %s", join(_posted, "", textOf).c_str());
    }
}

PostedStatuses GroupStatus::posted() const {
    // Read before the lock is taken, so that a post does not have to wait for the files.
    auto posted = _files.read();
    const std::lock_guard lock(_groupStatusMutex);
    for (const auto& [className, status] : posted) {
        _classesOfFiles.insert(className);
    }
    for (const auto& [className, status] : _posted) {
        if (!_classesOfFiles.contains(className)) {
            // Cannot meet a class that is already in the map, since each class just read from the
            // files is in the set.
            posted.emplace(className, status);
        }
    }
    return posted;
}

void AddOpStatusInstanceResult::returnInstance(CmpiCpp::CmpiInstance instance) {
    if (instance.getClassName() == kComputerSystemClassName) {
        // An empty map counts as taken too, so the files are not read again for the next instance.
        if (!_posted) {
            _posted = _groupStatus.posted();
        }
        addGroupStatus(instance, *_posted);
    }
    _result.returnInstance(std::move(instance));
}

}  // namespace TVQ
