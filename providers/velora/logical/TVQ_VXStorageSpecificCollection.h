#pragma once

#include <vector>

#include "providers/velora/controller/TVQ_VXArraySystem.h"

namespace TVQ {

/// All the host's array systems, with the worst of their statuses.
class TVQ_VXStorageSpecificCollection final : public CimObject {
public:
    static constexpr const char* kClassName = "TVQ_VXStorageSpecificCollection";

    explicit TVQ_VXStorageSpecificCollection(const Logger& logger) : CimObject(logger, kClassName) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Takes its status from those that the array systems last rolled up.
    void manageDynamic(bool indicationsEnabled, const std::vector<TVQ_VXArraySystem*>& arraySystems);

private:
    operationalStatus _status = operationalStatus::Ok;
    bool _firstReport = true;  // until the status first changes
};

}  // namespace TVQ
