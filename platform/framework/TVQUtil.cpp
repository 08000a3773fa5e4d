/*
 * Gathers what providers share: the broker, the host's name and paths, the settings and the
 * parsing of versions. The host's name and most settings come from currentHost at each call, so a
 * changed description takes effect without a reload, except within a HardwareMoment, where the
 * thread keeps the one it has. The three version getters share one parser, which validates before
 * it cuts.
 */
#include "platform/framework/TVQUtil.h"

#include <sys/utsname.h>

#include <atomic>
#include <charconv>

#include "platform/hardware/HostDescription.h"
#include "platform/hardware/TVQEVFilters.h"
#include "platform/util/Text.h"

namespace TVQ::TVQUtil {
namespace {

std::atomic<CmpiCpp::CmpiBroker> theBroker{nullptr};

// With "7.10.3" and position 1, the loop cuts "7." and from_chars reads 10, stopping at the next
// dot. With "7.10" and position 2, it cuts "7.", finds no further dot and gives nothing.
std::optional<std::uint16_t> versionNumber(std::string_view version, int position) {
    if (!validateVersion(version)) {
        return std::nullopt;
    }
    version = trim(version);
    for (; position > 0; --position) {
        const auto dot = version.find('.');
        if (dot == std::string_view::npos) {
            return std::nullopt;
        }
        version.remove_prefix(dot + 1);
    }
    std::uint16_t number = 0;
    // Validation leaves a digit at the front of every part, so what can fail here is a number
    // above 65535: 70000 gives nothing, not a wrapped value.
    const bool fits = std::from_chars(version.begin(), version.end(), number).ec == std::errc();
    return fits ? std::optional(number) : std::nullopt;
}

}  // namespace

void setBroker(CmpiCpp::CmpiBroker broker) {
    theBroker = broker;
}

CmpiCpp::CmpiBroker getBroker() {
    return theBroker;
}

std::string getHostName() {
    if (const auto host = currentHost(); host->hostName) {
        return *host->hostName;
    }
    // Zeroed first, so that a failed uname yields an empty name and not stray bytes.
    utsname machine{};
    uname(&machine);
    return machine.nodename;
}

CmpiCpp::CmpiObjectPath makeHostPath(const char* nameSpace, const char* className, CmpiCpp::NamedValues keys) {
    CmpiCpp::CmpiObjectPath path(nameSpace, className, std::move(keys));
    path.setHost(getHostName());
    return path;
}

CmpiCpp::CmpiObjectPath getComputerSystemPath() {
    return makeHostPath(kProviderNamespace, kComputerSystemClassName,
                        {{"CreationClassName", kComputerSystemClassName}, {"Name", getHostName()}});
}

bool HeartBeatIndicationsEnabled() {
    return currentHost()->settings.heartBeatIndicationsEnabled;
}

bool TestIndicationsEnabled() {
    return currentHost()->settings.testIndicationsEnabled;
}

bool PerfmonEnabled() {
    return currentHost()->settings.perfmonEnabled;
}

std::optional<TVQEVFilters::Interval> TimeIntervalConfigured() {
    return TVQEVFilters::takeNewVersion();
}

std::uint32_t getEnterpriseNumber() {
    return currentHost()->settings.enterpriseNumber;
}

void postStatus(StatusFile& file, const CmpiCpp::CmpiInstance& instance) {
    file.post(instance.getClassName().str(),
              instance.getProperty("GroupOperationalStatus").getArray().elements.at(0).get<std::uint16_t>());
}

bool validateVersion(std::string_view version) {
    version = trim(version);
    // "7" and "7.10" pass; ".7", "7." and "7..1" fail, as each has an empty part that
    // versionNumber could not read.
    return !version.empty() && version.find_first_not_of("0123456789.") == std::string_view::npos &&
           !version.starts_with('.') && !version.ends_with('.') && !contains(version, "..");
}

std::optional<std::uint16_t> stringVersionToMajor(std::string_view version) {
    return versionNumber(version, 0);
}

std::optional<std::uint16_t> stringVersionToMinor(std::string_view version) {
    return versionNumber(version, 1);
}

std::optional<std::uint16_t> stringVersionToRevision(std::string_view version) {
    return versionNumber(version, 2);
}

}  // namespace TVQ::TVQUtil
