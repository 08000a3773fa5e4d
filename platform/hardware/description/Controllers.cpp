#include <algorithm>
#include <charconv>

#include "platform/hardware/description/Node.h"

namespace TVQ::description {

template <class Record>
static void read(const Node& node, RecordList<Record>& list) {
    std::vector<Record> records;
    read(node, records);
    list = RecordList<Record>(std::move(records));
}

static void read(const Node& node, VeloraPhysicalPath& path) {
    readFields(node, {{"Port", path.getPort}, {"Status", path.getStatus}});
}

static void leadTo(int box, VeloraPhysicalPaths& paths) {
    for (auto& path : paths) {
        path.box = box;
    }
}

static void read(const Node& node, VeloraEnclosure& enclosure) {
    readFields(node, {
                         {"EnclosureBoxNumber", enclosure.getEnclosureBoxNumber},
                         {"BoxNumber", enclosure.getBoxNumber},
                         {"SerialNumber", enclosure.getSerialNumber},
                         {"Manufacturer", enclosure.getManufacturer},
                         {"Model", enclosure.getModel},
                         {"FWVersion", enclosure.getFWVersion},
                         {"Paths", enclosure.getPaths},
                         {"OverallStatus", enclosure.getOverallStatus},
                         {"FanStatus", enclosure.getFanStatus},
                         {"PowerSupplyStatus", enclosure.getPowerSupplyStatus},
                         {"TempSensorStatus", enclosure.getTempSensorStatus},
                         {"BackplaneSpeed", enclosure.getBackplaneSpeed},
                         {"DriveBays", enclosure.getDriveBays},
                         {"DuplexLocation", enclosure.getDuplexLocation},
                     });
    leadTo(enclosure.getBoxNumber(), enclosure.getPaths.value);
}

static void read(const Node& node, VeloraDiskStatistics& statistics) {
    constexpr auto& kNames = VeloraDiskStatistics::kCounterNames;
    for (const auto& member : node.members()) {
        const auto position = static_cast<std::size_t>(std::ranges::find(kNames, member.name()) - kNames.begin());
        if (position == kNames.size()) {
            member.fail("unknown key");
        }
        read(member, statistics.counters[position]);
    }
}

static void read(const Node& node, VeloraPhysicalDisk& disk) {
    readFields(node, {
                         {"Id", disk.getId},
                         {"SerialNumber", disk.getSerialNumber},
                         {"Manufacturer", disk.getManufacturer},
                         {"Model", disk.getModel},
                         {"FirmWareRevision", disk.getFirmWareRevision},
                         {"EnclosureBoxNumber", disk.getEnclosureBoxNumber},
                         {"Port", disk.getPort},
                         {"Box", disk.getBox},
                         {"Bay", disk.getBay},
                         {"Paths", disk.getPaths},
                         {"Placement", disk.getPlacement},
                         {"IsHotSwappable", disk.getIsHotSwappable},
                         {"Status", disk.getStatus},
                         {"LastFailureReason", disk.getLastFailureReason},
                         {"Configuration", disk.getConfiguration},
                         {"IsActiveSpare", disk.getIsActiveSpare},
                         {"EncryptionStatus", disk.getEncryptionStatus},
                         {"BlockSize", disk.getBlockSize},
                         {"TotalBlocks", disk.getTotalBlocks},
                         {"RemainingBlocks", disk.getRemainingBlocks},
                         {"Interface", disk.getInterface},
                         {"DriveRotationalSpeed", disk.getDriveRotationalSpeed},
                         {"NegotiatedWidth", disk.getNegotiatedWidth},
                         {"NegotiatedSpeed", disk.getNegotiatedSpeed},
                         {"SanitizeEraseSupported", disk.checkSanitizeEraseSupported},
                         {"CryptoScrambleEraseSupported", disk.checkCryptoScrambleEraseSupported},
                         {"BlockEraseSupported", disk.checkBlockEraseSupported},
                         {"OverWriteEraseSupported", disk.checkOverWriteEraseSupported},
                         {"TotalPowerOnHours", disk.getTotalPowerOnHours},
                         {"SupportsGasGauge", disk.getSupportsGasGauge},
                         {"SSDWearStatus", disk.getSSDWearStatus},
                         {"PercentEnduranceUsed", disk.getPercentEnduranceUsed},
                         {"LifeRemaining", disk.getLifeRemaining},
                         {"hasMNPData", disk.hasMNPData},
                         {"DiskStatistics", disk.getDiskStatistics},
                         {"BeaconCarrierAuthStatus", disk.getBeaconCarrierAuthStatus},
                         {"BeaconCarrierOtherAuthStatus", disk.getBeaconCarrierOtherAuthStatus},
                         {"BeaconCarrierAppFWRev", disk.getBeaconCarrierAppFWRev},
                         {"BeaconCarrierBootLoaderFWRev", disk.getBeaconCarrierBootLoaderFWRev},
                     });
    leadTo(disk.getBox(), disk.getPaths.value);
    if (disk.getPort().empty() && !disk.getPaths().empty()) {
        disk.getPort = disk.getPaths().front().getPort;
    }
}

static void read(const Node& node, std::map<int, int>& byDiskId) {
    for (const auto& member : node.members()) {
        const auto key = member.name();
        int id = 0;
        if (const auto [end, error] = std::from_chars(key.begin(), key.end(), id);
            error != std::errc() || end != key.end()) {
            member.fail("expected a drive id as the key");
        }
        read(member, byDiskId[id]);
    }
}

static void read(const Node& node, VeloraLogicalDisk& volume) {
    readFields(node, {
                         {"DataDisks", volume.dataDiskIds},
                         {"SpareDisks", volume.spareDiskIds},
                         {"ReplacedDiskID", volume.replacedDiskIds},
                         {"SerialNumber", volume.getSerialNumber},
                         {"LogicalVolumeNumber", volume.getLogicalVolumeNumber},
                         {"DriveLabel", volume.getDriveLabel},
                         {"OSName", volume.getOSName},
                         {"Status", volume.getStatus},
                         {"Tolerance", volume.getTolerance},
                         {"AtLeastOneSpareAvailable", volume.getAtLeastOneSpareAvailable},
                         {"Deleteable", volume.getDeleteable},
                         {"BlockSize", volume.getBlockSize},
                         {"TotalBlocks", volume.getTotalBlocks},
                         {"StripeSize", volume.getStripeSize},
                         {"ConsumedPhysicalBytes", volume.getConsumedPhysicalBytes},
                         {"AcceleratorStatus", volume.getAcceleratorStatus},
                         {"EncryptionStatus", volume.getEncryptionStatus},
                         {"SSDBeaconPathStatus", volume.getSSDBeaconPathStatus},
                         {"PercentComplete", volume.getPercentComplete},
                         {"RapidParityPercentComplete", volume.getRapidParityPercentComplete},
                         {"LogicalVolumeType", volume.getLogicalVolumeType},
                         {"RelatedLUN", volume.getRelatedLUN},
                         {"CacheVolumeCacheState", volume.getCacheVolumeCacheState},
                     });
}

static void read(const Node& node, VeloraLicense& license) {
    readFields(node, {
                         {"IsLicenseSupport", license.IsLicenseSupport},
                         {"Name", license.getName},
                         {"VersionString", license.getVersionString},
                         {"OperationalStatus", license.getOperationalStatus},
                         {"ValidDaysSinceInstall", license.getValidDaysSinceInstall},
                         {"IdentityInfoType", license.getIdentityInfoType},
                         {"IdentityInfoValue", license.getIdentityInfoValue},
                         {"InstallDate", license.getInstallDate},
                         {"LicenseType", license.getLicenseType},
                     });
}

static void read(const Node& node, VeloraControllerPCIInfo& pci) {
    readFields(node, {{"Segment", pci.segment}, {"Bus", pci.bus}, {"Device", pci.device}, {"Function", pci.function}});
}

static void readController(const Node& node, ControllerDescription& controller, FaultsOf& faults) {
    auto& data = controller.data;
    readFields(node, {
                         {"ControllerSerialNumber", data.getControllerSerialNumber},
                         {"Manufacturer", data.getManufacturer},
                         {"Model", data.getModel},
                         {"FWVersion", data.getFWVersion},
                         {"DriverName", data.getDriverName},
                         {"DriverVersion", data.getDriverVersion},
                         {"Physloc", data.getPhysloc},
                         {"PCISlotNumber", data.getPCISlotNumber},
                         {"PCIInfo", data.getPCIInfo},
                         {"ControllerOperationalStatus", data.getControllerOperationalStatus},
                         {"ControllerStatus", data.getControllerStatus},
                         {"ControllerType", data.getControllerType},
                         {"KVRSupportedType", data.getKVRSupportedType},
                         {"RebuildPriority", data.getRebuildPriority},
                         {"ExpandPriority", data.getExpandPriority},
                         {"ControllerTemperature", data.getControllerTemperature},
                         {"HBAModeSupported", data.checkHBAModeSupported},
                         {"HBAModeEnabled", data.checkHBAModeEnabled},
                         {"SanitizeEraseSupported", data.checkSanitizeEraseSupported},
                         {"VXPorts", data.getVXPorts},
                         {"NumberOfSASPorts", data.getNumberOfSASPorts},
                         {"NumberOfSASInternalPorts", data.getNumberOfSASInternalPorts},
                         {"NumberOfSASExternalPorts", data.getNumberOfSASExternalPorts},
                         {"NumberOfSCSIBuses", data.getNumberOfSCSIBuses},
                         {"CacheBoardPresent", data.getCacheBoardPresent},
                         {"CacheStatus", data.getCacheStatus},
                         {"CacheState", data.getCacheState},
                         {"CacheOperationalStatus", data.getCacheOperationalStatus},
                         {"CacheSerialNumber", data.getCacheSerialNumber},
                         {"CacheSizeInBytes", data.getCacheSizeInBytes},
                         {"ExtendedCacheSizeTotal", data.getExtendedCacheSizeTotal},
                         {"CacheReadPercent", data.getCacheReadPercent},
                         {"CacheWritePercent", data.getCacheWritePercent},
                         {"CacheParityReadErrors", data.getCacheParityReadErrors},
                         {"CacheParityWriteErrors", data.getCacheParityWriteErrors},
                         {"CacheModuleTemperature", data.getCacheModuleTemperature},
                         {"SplitCacheSupported", data.checkSplitCacheSupported},
                         {"SplitWriteSize", data.getSplitWriteSize},
                         {"SplitReadSize", data.getSplitReadSize},
                         {"CacheSizeTotal", data.getCacheSizeTotal},
                         {"ReadCacheStatus", data.getReadCacheStatus},
                         {"CacheHasBattery", data.getCacheHasBattery},
                         {"BatteryStatus", data.getBatteryStatus},
                         {"CacheBackupPowerSource", data.getCacheBackupPowerSource},
                         {"SuperCapTemperature", data.getSuperCapTemperature},
                         {"EncryptionStatus", data.getEncryptionStatus},
                         {"EncryptionSelfTestStatus", data.getEncryptionSelfTestStatus},
                         {"EncryptionCSPNvramStatus", data.getEncryptionCSPNvramStatus},
                         {"EncryptCntlrPwdSetStatus", data.getEncryptCntlrPwdSetStatus},
                         {"EncryptCryptoOfficerPwdSetStatus", data.getEncryptCryptoOfficerPwdSetStatus},
                         {"EncryptedCntlrPwdAvailStatus", data.getEncryptedCntlrPwdAvailStatus},
                         {"EncryptFWLockStatus", data.getEncryptFWLockStatus},
                         {"UnencryptLDCreationPolicy", data.getUnencryptLDCreationPolicy},
                         {"EncryptLDCreationPolicy", data.getEncryptLDCreationPolicy},
                         {"SupportsBeaconCarrierAuthentication", controller.supportsBeaconCarrierAuthentication},
                         {"Licenses", controller.licenses},
                         {"Enclosures", controller.attached.enclosures},
                         {"PhysicalDisks", controller.attached.physicalDisks},
                         {"LogicalDisks", controller.attached.logicalDisks},
                         {"Faults", faults},
                     });
}

void read(const Node& node, std::shared_ptr<const ControllerDescription>& target) {
    auto controller = std::make_shared<ControllerDescription>();
    FaultsOf faults{controller->faults,
                    {
                        {.name = "getVXData", .canFail = false},
                        {.name = "getAllEnclosures", .canFail = false},
                        {.name = "getAllPhysicalDisks", .canFail = false},
                        {.name = "getAllLogicalDisks", .canFail = false},
                        {.name = "getAllLicenseKey", .canFail = false},
                        {.name = "getControllerDataCount", .canFail = false},
                        {.name = "getDiskVectorCount", .canFail = false},
                        {.name = "getPossibleSignificantDiskVectorChangeCount", .canFail = false},
                        {.name = "identifyPhysicalDisks"},
                        {.name = "identifyAllPhysicalDisks"},
                    }};
    readController(node, *controller, faults);
    target = std::move(controller);
}

}  // namespace TVQ::description
