#pragma once

#include <memory>
#include <vector>

#include "platform/hardware/VeloraControllerData.h"
#include "platform/hardware/VeloraDisks.h"

namespace TVQ {

struct ControllerDescription;

/// One array controller: its live data, the snapshot that its user last accepted, and the counters that tell whether
/// the two may differ. Any live call may throw. Its user keeps calls apart.
class VeloraController {
public:
    /// A reading with the value that its change counter had just before.
    template <class Reading>
    struct Snapshot {
        Reading reading;
        unsigned count = 0;
    };
    using DataSnapshot = Snapshot<std::shared_ptr<const VeloraControllerData>>;
    using DiskVectorSnapshot = Snapshot<VeloraDiskVectors>;

    /// `number` is its place among the host's controllers, from 1.
    explicit VeloraController(int number);

    int getNumber() const { return _number; }

    // Live data, fresh at each call.
    std::shared_ptr<const VeloraControllerData> getVXData();
    VeloraEnclosures getAllEnclosures();
    VeloraPhysicalDisks getAllPhysicalDisks();
    VeloraLogicalDisks getAllLogicalDisks();
    std::vector<VeloraLicense> getAllLicenseKey();
    bool getSupportsBeaconCarrierAuthentication();

    // The change counters. The third moves only with which drives there are, their order, and the members of the
    // logical drives.
    unsigned getControllerDataCount();
    unsigned getDiskVectorCount();
    unsigned getPossibleSignificantDiskVectorChangeCount();

    // Live data for a snapshot. The counter is read first, so that a change in between is seen again, not lost.
    DataSnapshot readVXData();
    DiskVectorSnapshot readDiskVectors();

    // Accepting a snapshot consumes its count.
    void setLastVXData(const DataSnapshot& snapshot) noexcept { _lastData = snapshot; }
    void setLastDiskVectors(const DiskVectorSnapshot& snapshot) noexcept;
    void setConsumedPossibleSignificantDiskVectorChangeCount(unsigned count) { _consumedSignificantCount = count; }

    unsigned getConsumedControllerDataCount() const { return _lastData.count; }
    unsigned getConsumedDiskVectorCount() const { return _lastDiskVectors.count; }
    unsigned getConsumedPossibleSignificantDiskVectorChangeCount() const { return _consumedSignificantCount; }

    // The accepted snapshots. A reference holds until the next one is accepted; copy the snapshot to keep it longer.
    const DataSnapshot& getLastDataSnapshot() const { return _lastData; }
    const DiskVectorSnapshot& getLastDiskVectors() const { return _lastDiskVectors; }
    const VeloraControllerData& getLastVXData() const { return *_lastData.reading; }
    const VeloraEnclosures& getLastAllEnclosures() const { return _lastDiskVectors.reading.enclosures; }
    const VeloraPhysicalDisks& getLastAllPhysicalDisks() const { return _lastDiskVectors.reading.physicalDisks; }
    const VeloraLogicalDisks& getLastLogicalDisks() const { return _lastDiskVectors.reading.logicalDisks; }
    /// Of all those logical drives together.
    std::uint64_t getLastConsumedPhysicalBytes() const { return _lastConsumedPhysicalBytes; }

    // Light the drives' lamps for `duration` tenths of a second. False when the controller refuses.
    [[nodiscard]] bool identifyPhysicalDisks(const std::vector<const VeloraPhysicalDisk*>& disks,
                                             std::uint32_t duration);
    [[nodiscard]] bool identifyAllPhysicalDisks(std::uint32_t duration);

private:
    const ControllerDescription& live(std::string_view call);
    bool identify(std::string_view call, const std::vector<int>& ids, std::uint32_t duration);

    int _number;
    std::shared_ptr<const ControllerDescription> _live;
    unsigned _controllerDataCount = 0;
    unsigned _diskVectorCount = 0;
    unsigned _significantCount = 0;

    DataSnapshot _lastData;
    DiskVectorSnapshot _lastDiskVectors;
    std::uint64_t _lastConsumedPhysicalBytes = 0;
    unsigned _consumedSignificantCount = 0;
};

/// Owns the controllers that the host has when it is made.
class InternalVeloraControllerMRA {
public:
    InternalVeloraControllerMRA();

    // Null when there is none.
    VeloraController* getFirstData() { return _controllers.empty() ? nullptr : &_controllers.front(); }
    VeloraController* getNextData(VeloraController* controller) {
        return controller == &_controllers.back() ? nullptr : controller + 1;
    }

private:
    std::vector<VeloraController> _controllers;
};

std::unique_ptr<InternalVeloraControllerMRA> internalVeloraControllerMRAFactory();

}  // namespace TVQ
