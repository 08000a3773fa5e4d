/*
 * Builds the summary instances for a controller, its firmware, its battery and its logical and
 * physical drives. Keys rest on the controller index or, for drives, on an identifier that the
 * constructor takes from the live list. getInstance reads the live data again and finds a drive by
 * its position, so a list that has become shorter gives a reduced instance under the old key.
 * Positions go stale when drives change: the controller view detects this by comparing the live
 * change count with the consumed one, both held by the shared VeloraController.
 */
#include "providers/velora/controller/SummaryViews.h"

#include "platform/hardware/VeloraTexts.h"
#include "platform/util/Table.h"
#include "providers/common/Properties.h"
#include "providers/velora/identity/ControllerIdentity.h"
#include "providers/velora/identity/DeviceKeys.h"

namespace TVQ {
namespace {

constexpr Row<ControllerOperationalStatus, HealthState> kControllerHealth[] = {
    {ControllerOperationalStatus::Ok, HealthState::Ok},
    {ControllerOperationalStatus::Degraded, HealthState::Degraded},
    {ControllerOperationalStatus::Failed, HealthState::MajorFailure},
};

/// CIM's value map of `BatteryStatus`.
enum class Charge : std::uint16_t { Unknown = 2, Full = 3, Partial = 11 };

// The defaults are what the view reports when the battery status is missing or has no row below.
struct BatteryCondition {
    HealthState health = HealthState::Unknown;
    Charge charge = Charge::Unknown;
};

constexpr Row<BatteryStatus, BatteryCondition> kBatteryConditions[] = {
    {BatteryStatus::Ok, {HealthState::Ok, Charge::Full}},
    {BatteryStatus::Failed, {HealthState::MajorFailure, Charge::Unknown}},
    {BatteryStatus::NotFullyCharged, {HealthState::Degraded, Charge::Partial}},
};

// The defaults serve a status without a row: a rebuilding drive, for one, shows unknown health and
// no suffix.
struct DiskCondition {
    HealthState health = HealthState::Unknown;
    const char* nameSuffix = "";
};

constexpr Row<DiskStatus, DiskCondition> kDiskConditions[] = {
    {DiskStatus::Ok, {HealthState::Ok, ""}},
    {DiskStatus::PredictiveFailure, {HealthState::Degraded, " : Predictive Failure"}},
    {DiskStatus::Failed, {HealthState::MajorFailure, " : Disk Error"}},
};

// Codes below Ok are unknown and must be sorted out first, because the fallback after the table
// would call them degraded. Codes above Ok other than Failed are degraded.
HealthState healthStateOf(VolumeStatus status) {
    constexpr Row<VolumeStatus, HealthState> kRows[] = {
        {VolumeStatus::Ok, HealthState::Ok},
        {VolumeStatus::Failed, HealthState::MajorFailure},
    };
    return status < VolumeStatus::Ok ? HealthState::Unknown : lookUp(kRows, status).value_or(HealthState::Degraded);
}

// Ok and the codes below it add nothing to the name. MultipathDegraded is tested by itself, so
// that it is shown wherever it lies relative to Shutdown.
std::string statusSuffix(VolumeStatus status) {
    const bool shown =
        (status > VolumeStatus::Ok && status <= VolumeStatus::Shutdown) || status == VolumeStatus::MultipathDegraded;
    return shown ? concat(" : ", statusToStr(status)) : "";
}

// A configuration outside the range from Unassigned to Spare, both included, adds nothing to the
// name.
std::string configurationSuffix(DiskConfiguration configuration) {
    const bool shown = configuration >= DiskConfiguration::Unassigned && configuration <= DiskConfiguration::Spare;
    return shown ? concat(" : ", diskConfigToStr(configuration), " Disk") : "";
}

// A missing or negative slot gives no text, 0 gives " : Embedded" and 3 gives " : Slot 3".
std::string slotSuffix(std::optional<int> slot) {
    if (!slot || *slot < 0) {
        return "";
    }
    return *slot == 0 ? " : Embedded" : concat(" : Slot ", *slot);
}

// Dividing the blocks by 1048576 before multiplying by the block size gives mebibytes, and both
// divisions round down. For 1953525168 blocks of 512 bytes: 1863, then 953856 MiB, then " :
// 931GB". A drive with fewer than 1048576 blocks shows 0GB.
template <class Drive>
std::string sizeSuffix(const Drive& drive) {
    const auto mebiblocks = static_cast<std::int64_t>(drive.getTotalBlocks()) / (std::int64_t{1024} * 1024);
    // Multiplied without a sign: no numbers that a drive reports can then overflow.
    const auto mebibytes = static_cast<std::uint64_t>(mebiblocks) * static_cast<std::uint64_t>(drive.getBlockSize());
    return concat(" : ", static_cast<std::int64_t>(mebibytes) / 1024, "GB");
}

template <class Drive>
void addBlocks(CmpiInstance& instance, const Drive& drive) {
    instance.addProperty("BlockSize", static_cast<std::uint64_t>(drive.getBlockSize()));
    instance.addProperty("NumberOfBlocks", drive.getTotalBlocks());
}

/// Null beyond the end of the list.
template <class Record>
const Record* recordAt(const RecordList<Record>& list, std::size_t position) {
    return position < list.size() ? &list[position] : nullptr;
}

/// Logs a constructor's entry, without a source, before the base logs "cxtor()".
const Logger& afterEntryLine(const Logger& logger, const char* className) {
    Logger().info("%s::%s", className, className);
    return logger;
}

}  // namespace

// The host is the system in the path, not the controller, so `deviceId` itself must tell apart the
// devices of different controllers.
CmpiObjectPath SummaryView::makeHostDevicePath(const std::string& deviceId) const {
    return makePath({
        {"CreationClassName", getClassName()},
        {"DeviceID", deviceId},
        {"SystemCreationClassName", kComputerSystemClassName},
        {"SystemName", TVQUtil::getHostName()},
    });
}

// Takes the count before the drive views read their lists. A change that arrives in between then
// leaves the two counts unequal and needsRescan reports it; consumed afterwards, it would go
// unnoticed.
QXLN_VXController::QXLN_VXController(const Logger& logger, VeloraController& controller)
    : SummaryView(logger, kClassName, controller) {
    controller.setConsumedPossibleSignificantDiskVectorChangeCount(
        controller.getPossibleSignificantDiskVectorChangeCount());
}

CmpiObjectPath QXLN_VXController::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Name", "vmwController" + controllerLabel()}});
}

// Name and health come from one fetch of the data, so they describe the same moment. In slot 3 the
// name ends in " Controller : Slot 3 : QXVX1".
CmpiInstance QXLN_VXController::getInstance() const {
    logEntry("getInstance");
    const auto data = getController().getVXData();
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", concat(getManufacturerAndModel(*data), " Controller",
                                               slotSuffix(data->getPCISlotNumber()), " : ", controllerLabel()));
    instance.addProperty("HealthState", healthState(*data));
    return instance;
}

HealthState QXLN_VXController::healthState(const VeloraControllerData& data) const {
    logEntry("_getHealthState");
    const auto status = data.getControllerOperationalStatus();
    if (status) {
        _logger.info("controller operational status %d", static_cast<int>(*status));
    }
    // A missing status and a code without a row both end as Unknown; the log line above tells them
    // apart, as it is written just for a status that was read.
    const auto health = lookUp(kControllerHealth, status).value_or(HealthState::Unknown);
    _logger.info("controller health state %d", static_cast<int>(health));
    return health;
}

// Tests for a difference, not for a larger number, so a counter that starts again also asks for a
// rescan. Nothing is consumed here: until the caller does so, each call reports the change again.
std::optional<unsigned> QXLN_VXController::needsRescan() const {
    const auto count = getController().getPossibleSignificantDiskVectorChangeCount();
    if (count == getController().getConsumedPossibleSignificantDiskVectorChangeCount()) {
        return std::nullopt;
    }
    _logger.info("Internal controller %d needs rescan.\n", getControllerIndex());
    return count;
}

// The controller index inside the label keeps the firmware of two controllers apart, as in
// "QXR:Velora Controller QXVX1".
CmpiObjectPath QXLN_VXControllerFirmware::getPath() const {
    return makePath({{"InstanceID", "QXR:" + elementName()}});
}

CmpiInstance QXLN_VXControllerFirmware::getInstance() const {
    const auto data = getController().getVXData();
    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", elementName());
    addTexts(instance, {"Caption", "Name"}, elementName() + " Firmware");
    instance.addProperty("VersionString", data->getFWVersion());
    instance.addProperty("Manufacturer", data->getManufacturer());
    return instance;
}

// The display name doubles as the device's key, so rewording elementName also changes the path.
CmpiObjectPath QXLN_VXBattery::getPath() const {
    return makeHostDevicePath(elementName());
}

CmpiInstance QXLN_VXBattery::getInstance() const {
    logEntry("getInstance");
    logEntry("_getHealthState");
    const auto status = getController().getVXData()->getBatteryStatus();
    if (status) {
        _logger.info("Battery status %d", static_cast<int>(*status));
    }
    // One lookup yields health and charge together, so the two properties cannot contradict each
    // other. A failed battery has an unknown charge.
    const auto condition = lookUp(kBatteryConditions, status).value_or(BatteryCondition{});
    _logger.info("Battery health state %d", static_cast<int>(condition.health));
    _logger.info("Battery charge status %d", static_cast<int>(condition.charge));

    auto instance = instanceWithKeys();
    instance.addProperty("ElementName", elementName());
    instance.addProperty("HealthState", condition.health);
    instance.addProperty("BatteryStatus", condition.charge);
    return instance;
}

// The position finds the record again later, while the identifier stays as it is made here, even
// if another drive moves into that position.
QXLN_VXStorageVolume::QXLN_VXStorageVolume(const Logger& logger, VeloraController& controller, std::size_t position)
    : SummaryView(afterEntryLine(logger, kClassName), kClassName, controller), _position(position) {
    const auto volumes = controller.getAllLogicalDisks();
    const auto* volume = recordAt(volumes, position);
    const auto serial = volume != nullptr ? stripWhitespace(volume->getSerialNumber()) : "";
    // Without a serial number the drive is known by its place, as a missing one is: the views of all controllers
    // share one namespace, and two such drives would otherwise share one path.
    _deviceId = serial.empty() ? concat("Logical Volume", position + 1, " on ", controllerLabel())
                               : concat(kClassName, '-', serial);
    if (volume == nullptr) {
        return;
    }
    const auto disks = controller.getAllPhysicalDisks();
    // Turns drive ids into positions in the physical list, data drives first. An id without a
    // drive in the list is skipped, so fewer members may be shown than the volume has ids.
    for (const auto* ids : {&volume->dataDiskIds, &volume->spareDiskIds}) {
        for (const int id : *ids) {
            if (const auto* disk = disks.findById(id)) {
                _memberPositions.push_back(disks.positionOf(*disk));
            }
        }
    }
}

CmpiObjectPath QXLN_VXStorageVolume::getPath() const {
    logEntry("getPath");
    return makeHostDevicePath(_deviceId);
}

// The name grows piece by piece: place, fault tolerance, size, member drives, then a status worth
// showing. If the volume has gone, the instance still has its keys and the name's first part, but
// no health or blocks.
CmpiInstance QXLN_VXStorageVolume::getInstance() const {
    logEntry("getInstance");
    auto instance = instanceWithKeys();
    auto name = concat("Logical Volume ", _position + 1, " on ", controllerLabel());
    // The list is kept in a local because `volume` points into it.
    const auto volumes = getController().getAllLogicalDisks();
    if (const auto* volume = recordAt(volumes, _position)) {
        logEntry("_getHealthState");
        instance.addProperty("HealthState", healthStateOf(volume->getStatus()));
        addBlocks(instance, *volume);
        name += concat(" : ", toleranceToStr(volume->getTolerance()), sizeSuffix(*volume));
        // Positions count from 0 and names from 1: members 0 and 2 show as " : Disk 1,3", the
        // numbers that the extent views use in their own names.
        if (!_memberPositions.empty()) {
            name += " : Disk " + join(_memberPositions, ",", [](std::size_t member) { return concat(member + 1); });
        }
        name += statusSuffix(volume->getStatus());
    }
    instance.addProperty("ElementName", name);
    return instance;
}

// The key joins the model with the serial number, or with the controller, box and bay if there is
// none. A drive without a serial number therefore gets another path when it changes bays.
QXLN_VXStorageExtent::QXLN_VXStorageExtent(const Logger& logger, VeloraController& controller, std::size_t position)
    : SummaryView(afterEntryLine(logger, kClassName), kClassName, controller), _position(position) {
    const auto disks = controller.getAllPhysicalDisks();
    if (const auto* disk = recordAt(disks, position)) {
        const DiskKey key(getControllerIndex(), *disk);
        _deviceId =
            concat(kClassName, '-', key.model(), '-', key.hasSerialNumber() ? key.serial() : key.controllerBoxAndBay());
    } else {
        _deviceId = concat("Disk ", position + 1, "on ", controllerLabel());
    }
}

CmpiObjectPath QXLN_VXStorageExtent::getPath() const {
    logEntry("getPath");
    return makeHostDevicePath(_deviceId);
}

CmpiInstance QXLN_VXStorageExtent::getInstance() const {
    logEntry("getInstance");
    auto instance = instanceWithKeys();
    auto name = concat("Disk ", _position + 1, " on ", controllerLabel());
    // Set before the name is extended, so the caption stays short, such as "Disk 1 on QXVX1",
    // while ElementName gains the location, size and condition.
    instance.addProperty("Caption", name);
    const auto disks = getController().getAllPhysicalDisks();
    const auto* disk = recordAt(disks, _position);
    if (disk != nullptr) {
        logEntry("_getHealthState");
        const auto condition = lookUp(kDiskConditions, disk->getStatus()).value_or(DiskCondition{});
        instance.addProperty("HealthState", condition.health);
        addBlocks(instance, *disk);
        name += concat(" : Port ", disk->getPort(), " Box ", disk->getBox(), " Bay ", disk->getBay(), sizeSuffix(*disk),
                       configurationSuffix(disk->getConfiguration()), condition.nameSuffix);
    }
    instance.addProperty("ElementName", name);
    instance.addProperty("Primordial", true);
    // These properties are set for a missing drive too, with an empty serial number.
    instance.addProperty("Name", disk != nullptr ? disk->getSerialNumber() : "");
    return instance;
}

}  // namespace TVQ
