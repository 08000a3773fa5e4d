/*
 * Compares the members that a logical drive had in the previous snapshot with its current ones,
 * and writes the differences to the log. The counts are logged first; the details of changed
 * drives and spares follow, and the closing messages come only if something differs. Members are
 * matched by identity, because the same drive can have a different record in each list.
 */
#include "providers/velora/core/MembershipLog.h"

#include <algorithm>

namespace TVQ {
namespace {

using Disks = std::vector<const VeloraPhysicalDisk*>;

/// Those of `disks` that are also among `others`.
Disks among(const Disks& disks, const Disks& others) {
    // The result holds the records of the first list, in its order, so the order of the arguments
    // decides which snapshot's records the caller gets.
    Disks common;
    std::ranges::copy_if(disks, std::back_inserter(common), [&others](const auto* disk) {
        return std::ranges::count(others, disk->identity, &VeloraPhysicalDisk::identity) > 0;
    });
    return common;
}

// A spare that replaces no drive is logged as passive. For an active one, the last message appears
// only if the replaced drive is still among the members.
void logSpare(const Logger& logger, int replacedId, const Disks& members) {
    if (replacedId == VeloraLogicalDisk::kNoDisk) {
        logger.info("found passive spare path");
        return;
    }
    logger.info("found active path");
    logger.info("got spared disk id");
    if (std::ranges::any_of(members, [replacedId](const auto* member) { return member->getId() == replacedId; })) {
        logger.info("found spared disk path, create instance");
    }
}

}  // namespace

void logMembership(const Logger& logger, const ChangeLists& lists, const VeloraLogicalDisk& volume,
                   bool hasRedundancySet) {
    if (!Logger::infoEnabled()) {
        return;
    }
    const auto position = lists.currentLogicalDisks.positionOf(volume);
    const auto current = volume.logicalToAllPhysicals(lists.currentPhysicalDisks);
    // A new logical drive has just been built with its members.
    const auto* before = findLogicalDiskInVector(volume.identity, lists.previous.logicalDisks);
    // Without an earlier record the current members are compared with themselves, so a new logical
    // drive of four logs four previous, none new and none removed.
    const auto previous = before != nullptr ? before->logicalToAllPhysicals(lists.previous.physicalDisks) : current;
    const auto kept = among(current, previous);
    logger.info("previous physicals for logical %zu: %zu", position, previous.size());
    logger.info("current physicals for logical %zu: %zu", position, current.size());
    // With A, B, C before and B, C, D now, two are kept, so one is new and one is removed.
    logger.info("new physicals for logical %zu: %zu", position, current.size() - kept.size());
    logger.info("removed physicals for logical %zu: %zu", position, previous.size() - kept.size());

    const auto reconfigured = among(lists.configChangedPhysicalDisks, kept);
    for (const auto* disk : reconfigured) {
        logger.info("config change physical for logical %zu: %s", position, disk->getSerialNumber().c_str());
    }
    const auto spares = among(lists.spareChangedPhysicalDisks, kept);
    for (const auto* spare : spares) {
        logger.info("spare state change physical for logical %zu: %s", position, spare->getSerialNumber().c_str());
    }
    // Both sizes are needed: after a pure addition the kept members still equal the previous ones,
    // and after a pure removal they equal the current ones.
    if (kept.size() == current.size() && kept.size() == previous.size() && reconfigured.empty() && spares.empty()) {
        return;
    }

    logger.info("found logical disk to modify ");
    if (hasRedundancySet) {
        logger.info("found redundancy set to modify ");
    }
    for (const auto* spare : spares) {
        logSpare(logger, volume.getReplacedDiskID(spare->getId()), current);
    }
}

}  // namespace TVQ
