/*
 * Serves live controller data from shared host descriptions and counts the changes it notices on
 * the way. Live calls pass through `live`, which swaps in a newer description, moves the counters
 * and then applies the faults set for that call. A user reads a snapshot, compares it with the
 * accepted one and accepts it through the setters, which also consumes its count. Comparing a live
 * counter with its consumed count tells whether a new reading is worth taking.
 */
#include "platform/hardware/VeloraController.h"

#include <algorithm>

#include "platform/hardware/HardwareLog.h"
#include "platform/hardware/HostDescription.h"

namespace TVQ {
namespace {

/// A controller that has left the host answers nothing and has no drives.
std::shared_ptr<const ControllerDescription> describe(int number) {
    // One shared object, so that repeated calls for a missing controller return the same pointer
    // and `live` sees no change between them.
    static const auto absent = std::make_shared<const ControllerDescription>();
    const auto host = currentHost();
    // Number 1 is position 0. Number 0 would become -1, which turns into a huge unsigned value,
    // fails the range check and gives the absent controller.
    const auto position = static_cast<std::size_t>(number - 1);
    return position < host->controllers.size() ? host->controllers[position] : absent;
}

// Order and length count too. The model is compared as well, because a drive without a serial
// number is keyed by box and bay, and a different drive put there would keep that key.
bool sameDrivesAndMembers(const VeloraDiskVectors& before, const VeloraDiskVectors& now) {
    const auto sameDisk = [](const VeloraPhysicalDisk& a, const VeloraPhysicalDisk& b) {
        return a.identity == b.identity && a.getId == b.getId && a.getModel == b.getModel;
    };
    const auto sameVolume = [](const VeloraLogicalDisk& a, const VeloraLogicalDisk& b) {
        return a.identity == b.identity && a.dataDiskIds == b.dataDiskIds && a.spareDiskIds == b.spareDiskIds;
    };
    return std::ranges::equal(before.physicalDisks, now.physicalDisks, sameDisk) &&
           std::ranges::equal(before.logicalDisks, now.logicalDisks, sameVolume);
}

}  // namespace

// `_lastData` starts with an empty record, so `getLastVXData` has something to refer to before the
// first snapshot. The live and consumed counts all start at 0, so equal counts do not show that a
// reading was ever accepted.
VeloraController::VeloraController(int number)
    : _number(number), _live(describe(number)), _lastData{std::make_shared<const VeloraControllerData>()} {}

const ControllerDescription& VeloraController::live(std::string_view call) {
    // The pointers are compared first; the contents are compared only when the description was
    // replaced. A replacement with equal contents moves no counter, and several replacements
    // between two calls count as one, so test counts for inequality and not for the number of
    // changes.
    if (auto now = describe(_number); now != _live) {
        _controllerDataCount += now->data == _live->data ? 0U : 1U;
        _diskVectorCount += now->attached == _live->attached ? 0U : 1U;
        _significantCount += sameDrivesAndMembers(_live->attached, now->attached) ? 0U : 1U;
        _live = std::move(now);
    }
    // Comes after the update, so a call that throws here has still recorded the change.
    _live->faults.mayThrow(call);
    return *_live;
}

std::shared_ptr<const VeloraControllerData> VeloraController::getVXData() {
    const auto& description = live(__func__);
    // The pointer shares ownership of the whole description but points at its `data`, so the
    // reading outlives a later swap of `_live`.
    return {_live, &description.data};
}

VeloraEnclosures VeloraController::getAllEnclosures() {
    return live(__func__).attached.enclosures;
}

VeloraPhysicalDisks VeloraController::getAllPhysicalDisks() {
    return live(__func__).attached.physicalDisks;
}

VeloraLogicalDisks VeloraController::getAllLogicalDisks() {
    return live(__func__).attached.logicalDisks;
}

std::vector<VeloraLicense> VeloraController::getAllLicenseKey() {
    return live(__func__).licenses;
}

bool VeloraController::getSupportsBeaconCarrierAuthentication() {
    return live(__func__).supportsBeaconCarrierAuthentication;
}

unsigned VeloraController::getControllerDataCount() {
    // Called for its effect: it brings the counter up to date before it is returned.
    live(__func__);
    return _controllerDataCount;
}

unsigned VeloraController::getDiskVectorCount() {
    live(__func__);
    return _diskVectorCount;
}

unsigned VeloraController::getPossibleSignificantDiskVectorChangeCount() {
    live(__func__);
    return _significantCount;
}

VeloraController::DataSnapshot VeloraController::readVXData() {
    const auto count = getControllerDataCount();
    return {getVXData(), count};
}

VeloraController::DiskVectorSnapshot VeloraController::readDiskVectors() {
    const auto count = getDiskVectorCount();
    // The three lists come from three live calls, run from left to right. If the drives change
    // between them, the counter moves past the `count` taken earlier, so the mixed reading shows
    // as outdated.
    return {{getAllEnclosures(), getAllPhysicalDisks(), getAllLogicalDisks()}, count};
}

void VeloraController::setLastDiskVectors(const DiskVectorSnapshot& snapshot) noexcept {
    _lastDiskVectors = snapshot;
    // The sum starts anew for each snapshot, and the loop reads `_lastDiskVectors`, so the
    // assignment must come first.
    _lastConsumedPhysicalBytes = 0;
    for (const auto& volume : getLastLogicalDisks()) {
        _lastConsumedPhysicalBytes += volume.getConsumedPhysicalBytes();
    }
}

bool VeloraController::identifyPhysicalDisks(const std::vector<const VeloraPhysicalDisk*>& disks,
                                             std::uint32_t duration) {
    std::vector<int> ids(disks.size());
    std::ranges::transform(disks, ids.begin(), [](const auto* disk) { return disk->getId(); });
    return identify(__func__, ids, duration);
}

bool VeloraController::identifyAllPhysicalDisks(std::uint32_t duration) {
    // Held by value, because `identify` calls `live` again, which may replace the description this
    // list came from.
    const auto disks = live(__func__).attached.physicalDisks;
    std::vector<int> ids(disks.size());
    std::ranges::transform(disks, ids.begin(), [](const auto& disk) { return disk.getId(); });
    return identify(__func__, ids, duration);
}

bool VeloraController::identify(std::string_view call, const std::vector<int>& ids, std::uint32_t duration) {
    // `call` is the name of the public method, so faults are looked up under that name. A refusal
    // ends the expression before anything is logged.
    return !live(call).faults.fails(call) &&
           appendToHardwareLog({{"identify", ids}, {"controller", _number}, {"duration", duration}});
}

InternalVeloraControllerMRA::InternalVeloraControllerMRA() {
    const auto count = static_cast<int>(currentHost()->controllers.size());
    // The list is filled here and does not grow later, so the pointers handed out stay valid as
    // long as this object. A controller that leaves the host keeps its entry and answers as
    // absent.
    for (int number = 1; number <= count; ++number) {
        _controllers.emplace_back(number);
    }
}

std::unique_ptr<InternalVeloraControllerMRA> internalVeloraControllerMRAFactory() {
    return std::make_unique<InternalVeloraControllerMRA>();
}

}  // namespace TVQ
