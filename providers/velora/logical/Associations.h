// The associations of the logical drives, the pools and the consolidated status.
#pragma once

#include "providers/common/Association.h"
#include "providers/velora/controller/TVQ_VXArraySystem.h"
#include "providers/velora/logical/Pools.h"
#include "providers/velora/logical/TVQ_VXStorageCapabilities.h"
#include "providers/velora/logical/TVQ_VXStorageRedundancySet.h"
#include "providers/velora/logical/TVQ_VXStorageSetting.h"
#include "providers/velora/logical/TVQ_VXStorageSpecificCollection.h"
#include "providers/velora/logical/TVQ_VXStorageVolume.h"
#include "providers/velora/physical/TVQ_VXStorageExtent.h"
#include "providers/velora/ports/HostPorts.h"

namespace TVQ {

// Volumes.

using TVQ_VXArraySystemStorageVolume =
    Association<"TVQ_VXArraySystemStorageVolume", End<TVQ_VXArraySystem, "GroupComponent">,
                End<TVQ_VXStorageVolume, "PartComponent">>;

// Links a protocol controller to one volume that it presents, together with the number the volume
// has there. It is a class and not an alias like its neighbours because that number differs from
// pair to pair and has to be stored with the link.
class TVQ_VXSCSIProtocolControllerStorageVolume final
    : public Association<"TVQ_VXSCSIProtocolControllerStorageVolume", End<TVQ_VXSCSIProtocolController, "Antecedent">,
                         End<TVQ_VXStorageVolume, "Dependent">, KeyOrder::SecondEndFirst> {
public:
    // The number is taken as given and not compared with `volume`, so the caller must pass the one
    // that belongs to that same volume.
    TVQ_VXSCSIProtocolControllerStorageVolume(const Logger& logger,
                                              const TVQ_VXSCSIProtocolController& protocolController,
                                              const TVQ_VXStorageVolume& volume, int logicalVolumeNumber)
        : Association(logger, protocolController, volume), _logicalVolumeNumber(logicalVolumeNumber) {}

    // Adds the access mode, which is the same for every pair, and the logical volume number as
    // decimal text, so number 3 becomes the string "3". The number is converted to unsigned first;
    // clients therefore never see a minus sign.
    CmpiInstance getInstance() const override;

private:
    // Set once by the constructor and not changed by any method here. A volume that gets another
    // number needs a new association object.
    int _logicalVolumeNumber;
};

// Marks the setting as both the current and the default one of its volume. It is declared ahead of
// the alias below because the alias names it as a template argument, which spares that association
// a class of its own. This works only for values that are the same for every pair: the function
// gets the instance and neither of the ends.
void addCurrentAndDefault(CmpiInstance& instance);

using TVQ_VXStorageVolumeStorageSetting =
    Association<"TVQ_VXStorageVolumeStorageSetting", End<TVQ_VXStorageVolume, "ManagedElement">,
                End<TVQ_VXStorageSetting, "SettingData">, KeyOrder::FirstEndFirst, addCurrentAndDefault>;

using TVQ_VXStorageExtentStorageVolume =
    Association<"TVQ_VXStorageExtentStorageVolume", End<TVQ_VXStorageExtent, "Antecedent">,
                End<TVQ_VXStorageVolume, "Dependent">, KeyOrder::SecondEndFirst>;

/// The cached volume, then the volume that is its cache.
using TVQ_VXCacheVolumeStorageVolume =
    Association<"TVQ_VXCacheVolumeStorageVolume", End<TVQ_VXStorageVolume, "Dependent">,
                End<TVQ_VXStorageVolume, "Antecedent">>;

// Spares.

using TVQ_VXSpareExtentStorageRedundancySet =
    Association<"TVQ_VXSpareExtentStorageRedundancySet", End<TVQ_VXStorageExtent, "Antecedent">,
                End<TVQ_VXStorageRedundancySet, "Dependent">, KeyOrder::SecondEndFirst>;

/// An active spare, then the data drive that it stands in for.
using TVQ_VXSpareExtentStorageExtent =
    Association<"TVQ_VXSpareExtentStorageExtent", End<TVQ_VXStorageExtent, "Antecedent">,
                End<TVQ_VXStorageExtent, "Dependent">>;

using TVQ_VXStorageRedundancySetStorageExtent =
    Association<"TVQ_VXStorageRedundancySetStorageExtent", End<TVQ_VXStorageRedundancySet, "Collection">,
                End<TVQ_VXStorageExtent, "Member">>;

// Pools.

using TVQ_VXArraySystemStoragePool =
    Association<"TVQ_VXArraySystemStoragePool", End<TVQ_VXArraySystem, "GroupComponent">,
                End<TVQ_VXStoragePool, "PartComponent">>;

using TVQ_VXArraySystemPrimordialPool =
    Association<"TVQ_VXArraySystemPrimordialPool", End<TVQ_VXArraySystem, "GroupComponent">,
                End<TVQ_VXPrimordialPool, "PartComponent">>;

// Ties the array's pool to the primordial pool that it is drawn from. It needs a class because its
// extra property is worked out from the controller behind the first end, which a plain function
// like `addCurrentAndDefault` could not reach.
class TVQ_VXPrimordialPoolStoragePool final
    : public Association<"TVQ_VXPrimordialPoolStoragePool", End<TVQ_VXPrimordialPool, "Antecedent">,
                         End<TVQ_VXStoragePool, "Dependent">, KeyOrder::SecondEndFirst> {
public:
    using Association::Association;

    // Reports as consumed the total space less the remaining space of all the controller's drives.
    // Two drives of 1000 blocks of 512 bytes, each with 250 blocks left, give 1024000 - 256000 =
    // 768000 bytes. Both figures are from the last snapshot, whereas a pool's
    // `RemainingManagedSpace` is live, so until the next snapshot the two need not add up to
    // `TotalManagedSpace`.
    CmpiInstance getInstance() const override;
};

/// Its `SpaceConsumed` is that of all the controller's volumes together, not this volume's share.
class TVQ_VXStoragePoolStorageVolume final
    : public Association<"TVQ_VXStoragePoolStorageVolume", End<TVQ_VXStoragePool, "Antecedent">,
                         End<TVQ_VXStorageVolume, "Dependent">> {
public:
    using Association::Association;

    // Asks the controller of the pool for its consumed bytes and does not look at the volume. With
    // three volumes the same figure is reported three times, so a client must not add them up.
    CmpiInstance getInstance() const override;
};

using TVQ_VXStoragePoolStorageExtent =
    Association<"TVQ_VXStoragePoolStorageExtent", End<TVQ_VXStoragePool, "GroupComponent">,
                End<TVQ_VXStorageExtent, "PartComponent">>;

using TVQ_VXPrimordialPoolStorageCapabilities =
    Association<"TVQ_VXPrimordialPoolStorageCapabilities", End<TVQ_VXPrimordialPool, "ManagedElement">,
                End<TVQ_VXStorageCapabilities, "Capabilities">>;

using TVQ_VXStoragePoolStorageCapabilities =
    Association<"TVQ_VXStoragePoolStorageCapabilities", End<TVQ_VXStoragePool, "ManagedElement">,
                End<TVQ_VXStorageCapabilities, "Capabilities">>;

// The consolidated status.

using TVQ_VXStorageSpecificCollectionArraySystem =
    Association<"TVQ_VXStorageSpecificCollectionArraySystem", End<TVQ_VXStorageSpecificCollection, "Collection">,
                End<TVQ_VXArraySystem, "Member">, KeyOrder::SecondEndFirst>;

/// The host's computer system, then the collection.
using TVQ_VXStorageGroupHostedCollection = Association<"TVQ_VXStorageGroupHostedCollection", OutsideEnd<"Antecedent">,
                                                       End<TVQ_VXStorageSpecificCollection, "Dependent">>;

}  // namespace TVQ
