// The hypervisor's identity class, which the broker serves itself from the host description.
#pragma once

#include <optional>
#include <vector>

#include "platform/cmpicpp/CmpiInstance.h"

namespace TVQ {

CmpiCpp::CmpiObjectPath hypervisorClass();

/// The instances of the path's class. Nothing for any other class, and when the description tells of no hypervisor:
/// the class is then unknown.
std::optional<std::vector<CmpiCpp::CmpiInstance>> hypervisorInstances(const CmpiCpp::CmpiObjectPath& path);

}  // namespace TVQ
