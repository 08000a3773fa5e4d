// The statuses that other providers post, and their roll-up into the computer system's.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/cmpicpp/CmpiProvider.h"
#include "platform/framework/PostedStatus.h"
#include "platform/logger/Logger.h"

namespace TVQ {

/// The `OperationalStatus` of each reporting class: that of the providers' status files, or the last posted through
/// "PostStatus". A class that any file has held since the base server was loaded is the files' alone, so that a post
/// through the method neither hides what a file holds nor comes back once no file holds the class. Any thread may use
/// it.
class GroupStatus {
public:
    explicit GroupStatus(const Logger& logger) : _logger(logger), _files(logger) {}

    void post(const std::string& className, std::uint16_t status);
    PostedStatuses posted() const;

private:
    const Logger& _logger;
    mutable std::mutex _groupStatusMutex;
    PostedStatuses _posted;
    mutable std::set<std::string> _classesOfFiles;  // that any status file has held
    mutable PostedStatusFiles _files;
};

/// Passes instances on, with the group status added to those of the computer system. The statuses are taken at its
/// first instance, once for the whole request, and not at all for a request that returns none.
class AddOpStatusInstanceResult final : public CmpiCpp::CmpiInstanceResult {
public:
    AddOpStatusInstanceResult(CmpiCpp::CmpiInstanceResult& result, const GroupStatus& groupStatus)
        : _result(result), _groupStatus(groupStatus) {}

    void returnInstance(CmpiCpp::CmpiInstance instance) override;

private:
    CmpiCpp::CmpiInstanceResult& _result;
    const GroupStatus& _groupStatus;
    std::optional<PostedStatuses> _posted;
};

}  // namespace TVQ
