#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/cmpicpp/CmpiMBService.h"
#include "platform/framework/PostedStatus.h"
#include "platform/hardware/TVQEVFilters.h"
#include "platform/logger/Logger.h"

namespace TVQ {

inline constexpr const char* kProviderNamespace = "root/qxr";
inline constexpr const char* kComputerSystemClassName = "TVQ_ComputerSystem";

namespace TVQUtil {

/// A provider calls `setBroker` before anything else.
void setBroker(CmpiCpp::CmpiBroker broker);
CmpiCpp::CmpiBroker getBroker();

std::string getHostName();
CmpiCpp::CmpiObjectPath makeHostPath(const char* nameSpace, const char* className, CmpiCpp::NamedValues keys);
CmpiCpp::CmpiObjectPath getComputerSystemPath();

bool HeartBeatIndicationsEnabled();
bool TestIndicationsEnabled();
bool PerfmonEnabled();
/// Once for each new version of the event-interval configuration: what it holds.
std::optional<TVQEVFilters::Interval> TimeIntervalConfigured();
/// The n of the traps' prefix 1.3.6.1.4.1.n.
std::uint32_t getEnterpriseNumber();

/// Posts the first element of the instance's `GroupOperationalStatus`, under its class name, to the host's computer
/// system, through the provider's status file. A failure is only logged.
void postStatus(StatusFile& file, const CmpiCpp::CmpiInstance& instance);

/// A version is one or more decimal numbers joined by dots, with or without blanks around it.
bool validateVersion(std::string_view version);

// Nothing when the version is not valid, lacks that number, or has one that does not fit.
std::optional<std::uint16_t> stringVersionToMajor(std::string_view version);
std::optional<std::uint16_t> stringVersionToMinor(std::string_view version);
std::optional<std::uint16_t> stringVersionToRevision(std::string_view version);

}  // namespace TVQUtil
}  // namespace TVQ
