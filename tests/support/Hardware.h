// Small host descriptions to change under the worker.
#pragma once

#include "platform/util/Text.h"
#include "tests/support/HostRoot.h"

namespace TVQ::Testing {

// `hostOf` gives each eighth drive `kSpare` and the others `kData`; `driveIn` falls back to
// `kUnassigned`.
inline constexpr int kUnassigned = 1;
inline constexpr int kData = 2;
inline constexpr int kSpare = 3;

// No ports give an empty array, not null.
inline Json pathsOver(const std::vector<std::string>& ports) {
    auto paths = Json::array();
    for (const auto& port : ports) {
        paths.push_back({{"Port", port}, {"Status", 2}});
    }
    return paths;
}

// The serial number derives from the box alone, so box 2 is ENC2 under each controller of
// `hostOf`.
inline Json enclosureIn(int box) {
    return {{"EnclosureBoxNumber", box}, {"BoxNumber", box},           {"SerialNumber", concat("ENC", box)},
            {"FWVersion", "1.02"},       {"Paths", pathsOver({"1I"})}, {"OverallStatus", 2}};
}

// `id` is what `volumeOn` lists as a member, so it must be unique within a controller. The size is
// 4194304 blocks of 512 bytes, 2 GiB.
inline Json driveIn(int box, int bay, int id, const std::string& serial, int configuration = kUnassigned) {
    return {{"Id", id},
            {"SerialNumber", serial},
            {"Model", "M"},
            {"EnclosureBoxNumber", box},
            {"Box", box},
            {"Bay", bay},
            {"Paths", pathsOver({"1I"})},
            {"Status", 1},
            {"Configuration", configuration},
            {"BlockSize", 512},
            {"TotalBlocks", 4194304},
            {"hasMNPData", true},
            {"BeaconCarrierAuthStatus", 2}};
}

// The ids are those given to `driveIn`; nothing here checks that such drives exist.
inline Json volumeOn(const std::string& serial, int number, const std::vector<int>& dataIds,
                     const std::vector<int>& spareIds = {}) {
    return {{"SerialNumber", serial},
            {"LogicalVolumeNumber", number},
            {"Status", 2},
            {"Tolerance", 2},
            {"DataDisks", dataIds},
            {"SpareDisks", spareIds},
            {"AtLeastOneSpareAvailable", !spareIds.empty()}};
}

/// The example host with `count` controllers CTL1, CTL2, ... that share their ports, boxes, bays and drive ids. Each
/// has `drives` drives (D1.1, D1.2, ...), 16 to an enclosure, and on each 8 a logical drive (V1.0, ...) of 7 and a
/// spare.
inline Json hostOf(int count, int drives) {
    auto host = exampleHost();
    // A copy, taken before the array is emptied below; fields that the loop doesn't set stay as in
    // the example.
    auto controller = host["Controllers"][0];
    host["Controllers"] = Json::array();
    for (int number = 1; number <= count; ++number) {
        controller["ControllerSerialNumber"] = concat("CTL", number);
        controller["VXPorts"] = {"1I", "2I", "3E"};
        // The same object serves each round, so without this CTL2 would also hold the drives of
        // CTL1.
        controller["Enclosures"] = controller["PhysicalDisks"] = controller["LogicalDisks"] = Json::array();
        for (int id = 1; id <= drives; ++id) {
            // Drive 16 lies in box 1, bay 16, and drive 17 in box 2, bay 1.
            const int box = (id - 1) / 16 + 1;
            const int bay = (id - 1) % 16 + 1;
            controller["PhysicalDisks"].push_back(
                driveIn(box, bay, id, concat('D', number, '.', id), id % 8 == 0 ? kSpare : kData));
            if (bay == 1) {
                controller["Enclosures"].push_back(enclosureIn(box));
            }
            // A logical drive is added once its eighth drive exists: id 16 gives V1.1, number 1,
            // of drives 9 to 15 with spare 16. With 20 drives, 17 to 20 are marked as data but
            // belong to none.
            if (id % 8 == 0) {
                controller["LogicalDisks"].push_back(volumeOn(concat('V', number, '.', id / 8 - 1), id / 8 - 1,
                                                              {id - 7, id - 6, id - 5, id - 4, id - 3, id - 2, id - 1},
                                                              {id}));
            }
        }
        host["Controllers"].push_back(controller);
    }
    return host;
}

}  // namespace TVQ::Testing
