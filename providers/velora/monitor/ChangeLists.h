#pragma once

#include <vector>

#include "platform/hardware/VeloraDisks.h"

namespace TVQ {

/// What one run of the change monitor found. A removed record lies in `previous` and every other in a current list, so
/// the pointers hold for as long as this does.
struct ChangeLists {
    bool diskVectorsChanged = false;
    /// The snapshot before the run. It equals the current lists when nothing moved.
    VeloraDiskVectors previous;

    VeloraEnclosures currentEnclosures;
    std::vector<const VeloraEnclosure*> newEnclosures;
    std::vector<const VeloraEnclosure*> removedEnclosures;
    std::vector<const VeloraEnclosure*> pathChangedEnclosures;

    VeloraLogicalDisks currentLogicalDisks;
    std::vector<const VeloraLogicalDisk*> newLogicalDisks;
    std::vector<const VeloraLogicalDisk*> removedLogicalDisks;

    VeloraPhysicalDisks currentPhysicalDisks;
    std::vector<const VeloraPhysicalDisk*> newPhysicalDisks;
    std::vector<const VeloraPhysicalDisk*> removedPhysicalDisks;
    std::vector<const VeloraPhysicalDisk*> configChangedPhysicalDisks;
    std::vector<const VeloraPhysicalDisk*> spareChangedPhysicalDisks;
    std::vector<const VeloraPhysicalDisk*> pathChangedPhysicalDisks;
};

}  // namespace TVQ
