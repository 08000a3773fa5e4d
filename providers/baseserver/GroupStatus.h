// The statuses that other providers post, and their roll-up into the computer system's.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cmpicpp/CmpiProvider.h"
#include "platform/framework/PostedStatus.h"
#include "platform/logger/Logger.h"

namespace TVQ {

/// The last `OperationalStatus` of each reporting class: posted through "PostStatus", or in a provider's status file,
/// which wins. A class that stops posting through "PostStatus" keeps its last; one of a file ends with the process that
/// wrote it. Any thread may use it.
class GroupStatus {
public:
    explicit GroupStatus(const Logger& logger) : _logger(logger), _files(logger) {}

    void post(const std::string& className, std::uint16_t status);
    PostedStatuses posted() const;

private:
    const Logger& _logger;
    mutable std::mutex _groupStatusMutex;
    PostedStatuses _posted;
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
