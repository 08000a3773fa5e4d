/*
 * Builds the provider's instances in one pass and puts them into the collection. The hypervisor is
 * asked first, because its caption and start time go into the data from which the computer system
 * and the operating system are made. Then come the chassis or blades, the software and the logic
 * firmware, each object before the associations that refer to it. The system firmware comes last
 * and has a reader of its own, so it does not depend on the computer system's data. Each object
 * enters the collection through `_create`.
 */
#include "providers/baseserver/InstanceBuilder.h"

#include <new>

#include "providers/baseserver/Associations.h"

namespace TVQ {
namespace {

/// The hypervisor lists the image that it would fall back to beside the one that runs.
constexpr std::string_view kFallBackImage = "Alt Boot Bank";

// A property that the instance lacks reads as an empty text.
std::string textOf(const CmpiInstance& instance, std::string_view property) {
    const auto* value = instance.getProperties().find(property);
    return value != nullptr ? value->str() : "";
}

// Turns only a lack of memory into a CMPI status; any other exception passes through unchanged.
template <class Step>
void reportingLackOfMemory(const Logger& logger, const char* text, Step step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        logger.error("%s", text);
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, text);
    }
}

}  // namespace

// Makes one object, with the logger as its first argument, and hands its ownership to the
// collection. The reference is taken before `made` is moved and used afterwards, so the move must
// leave the object at its address.
template <class Object, class... Arguments>
Object& InstanceBuilder::_create(const Arguments&... arguments) {
    ManagedInstances made;
    auto& object = made.create<Object>(_logger, arguments...);
    _instanceCollection.createInstances(std::move(made));
    return object;
}

void InstanceBuilder::_cmpiManagedInstanceFactory(CmpiContext context) {
    _logger.info("_cmpiManagedInstanceFactory");
    // The up-call needs a context. An empty caption is the sign that the hypervisor has not told
    // its identity yet.
    if (context != nullptr && _hypervisorCaption.empty()) {
        _readHypervisorBootInfo(context);
    }
    if (const auto data = _readComputerSystem()) {
        reportingLackOfMemory(_logger, "_cmpiManagedInstanceFactory failed to create objects!", [&] {
            _noteLastStart(*data);
            _createComputerSystem(*data);
        });
    }
    // Stands outside the condition above, so that the firmware is still built when the computer
    // system's data could not be read.
    reportingLackOfMemory(_logger, "_cmpiManagedInstanceFactory failed to create firmware objects!",
                          [this] { _createSystemFirmware(); });
}

void InstanceBuilder::_readHypervisorBootInfo(CmpiContext context) {
    try {
        const CmpiObjectPath identities("root/cimv2", "VMware_HypervisorSoftwareIdentity");
        for (const auto& identity : CmpiCpp::CmpiMBService(TVQUtil::getBroker()).enumInstances(context, identities)) {
            // Takes the first identity that is not the fallback image, whatever the order in which
            // the hypervisor lists them.
            if (auto name = textOf(identity, "ElementName"); !contains(name, kFallBackImage)) {
                _hypervisorCaption = std::move(name);
                _bootReport.lastBootUpTime = textOf(identity, "LastStartTime");
                _logger.info("VMware Caption: %s, Last Boot Up Time: %s", _hypervisorCaption.c_str(),
                             _bootReport.lastBootUpTime.c_str());
                return;
            }
        }
    } catch (const std::exception&) {
        // A host may lack the class. Everything is served without it.
        _hypervisorCaption.clear();
        // Caption and time are dropped together, so that a failure between the two assignments
        // leaves no half-filled identity. The empty caption also lets
        // `_readMissingHypervisorBootInfo` try again.
        _bootReport.lastBootUpTime.clear();
    }
}

void InstanceBuilder::_readMissingHypervisorBootInfo(CmpiContext context) {
    if (context == nullptr || !_hypervisorCaption.empty()) {
        return;
    }
    _readHypervisorBootInfo(context);
    // The operating system was made from data that had no caption, so it has to be told now. The
    // pointer is null when the build could not read the computer system's data.
    if (!_hypervisorCaption.empty() && _operatingSystem != nullptr) {
        _operatingSystem->setHypervisorIdentity(_hypervisorCaption, _bootReport.bootUpTime());
    }
}

std::optional<ComputerSystemMRADataObject> InstanceBuilder::_readComputerSystem() {
    // Kept in a member because the computer system holds on to it after the build, and because
    // `_createBlades` continues to read from it.
    _computerSystemMRA = computerSystemMRAFactory();
    if (!_computerSystemMRA) {
        _logger.error("failed to create _computerSystemMRA from factory!");
        return std::nullopt;
    }
    auto data = _computerSystemMRA->getFirstData();
    if (!data) {
        _logger.error("failed to _computerSystemMRA::getFirstData()");
        return std::nullopt;
    }
    // Has to happen before the data is returned, since the objects are made from it. The time is
    // empty when the hypervisor gave none or its text is no point in time.
    data->setLastBootUpTime(_bootReport.bootUpTime());
    data->setHostOSCaption(_hypervisorCaption);
    return data;
}

void InstanceBuilder::_noteLastStart(const ComputerSystemMRADataObject& data) {
    _bootReport.shutdownCause = data.getShutdownCause();
    _bootReport.postErrorOccurred = data.getPostErrOccurred();
    // Without an error the codes and messages keep their initial, empty state.
    if (_bootReport.postErrorOccurred) {
        _logger.info("Getting post error information");
        _bootReport.postErrorCodes = data.getPostErrorCodes();
        _bootReport.postErrorMessages = data.getPostErrorMessages();
    }
}

// `data` lives only as long as the build, so an object made here has to copy what it needs later.
void InstanceBuilder::_createComputerSystem(const ComputerSystemMRADataObject& data) {
    const auto& system = _create<TVQ_ComputerSystem>(data, *_computerSystemMRA);
    auto& operatingSystem = _create<TVQ_OperatingSystem>(data);
    _operatingSystem = &operatingSystem;
    _create<TVQ_RunningOS>(operatingSystem, system);
    _create<TVQ_InstalledOS>(operatingSystem, system);

    // With blades there is one chassis per blade; otherwise there is a single one, made from an
    // empty chassis record and the system's data.
    if (data.get_isStormwing()) {
        _createBlades(data, system);
    } else {
        const auto& chassis = _create<TVQ_ComputerSystemChassis>(ComputerSystemChassisMRADataObject{}, data);
        _create<TVQ_ComputerSystemPackage>(chassis, system, data);
    }

    const auto& software = _create<TVQ_TVQSoftwareIdentity>(data);
    _create<TVQ_TVQInstalledSoftwareIdentity>(software, system);

    // The index is part of each firmware's key: two versions give instances whose IDs end in ":0"
    // and ":1".
    for (std::size_t index = 0; index < data.getCPLDFirmwareVersion().size(); ++index) {
        const auto& firmware = _create<TVQ_CPLDFirmware>(data, index);
        _create<TVQ_CPLDElementFirmwareIdentity>(system, firmware);
        _create<TVQ_CPLDInstalledFirmwareIdentity>(firmware, system);
    }
}

void InstanceBuilder::_createBlades(const ComputerSystemMRADataObject& data, const TVQ_ComputerSystem& system) {
    const auto& aggregate = _create<TVQ_AggregateProduct>(data);
    // Starts the walk that `getNextBladeData` continues until it returns null. With no blade at
    // all, only the aggregate product is created.
    const auto* blade = _computerSystemMRA->getFirstBladeData();
    _logger.info("_computerSystemMRA->getFirstBladeData status %d (success %d)", blade != nullptr ? 0 : 1, 0);
    for (; blade != nullptr; blade = _computerSystemMRA->getNextBladeData()) {
        const auto& chassis = _create<TVQ_ComputerSystemChassis>(*blade, data);
        _create<TVQ_ComputerSystemPackage>(chassis, system, data);
        const auto& product = _create<TVQ_ServerProduct>(*blade);
        _create<TVQ_ServerProductPhysicalComponent>(chassis, product);
        // The product of each blade becomes a child of the one aggregate made before the loop.
        _create<TVQ_ProductParentChild>(product, aggregate);
    }
}

void InstanceBuilder::_createSystemFirmware() {
    const auto reader = sfwMRAFactory();
    if (!reader) {
        _logger.error("failed to create System Firmware MRA from factory!");
        return;
    }
    // A path is enough for this end, so the associations need no computer system object.
    const auto system = TVQUtil::getComputerSystemPath();
    int number = 0;
    for (const auto* data = reader->getFirstData(); data != nullptr; data = reader->getNextData()) {
        // Incremented before use, so the first firmware gets number 1, unlike the logic firmware,
        // which counts from 0.
        const auto& firmware = _create<TVQ_SystemFirmware>(*data, ++number);
        _create<TVQ_SystemElementFirmwareIdentity>(system, firmware);
        _create<TVQ_SystemInstalledFirmwareIdentity>(system, firmware);
    }
}

}  // namespace TVQ
