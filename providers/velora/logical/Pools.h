// A controller's capacity, as two pools of the same size: the primordial one, and the one array drawn from it.
#pragma once

#include "providers/velora/logical/ArrayElement.h"

namespace TVQ {

// In bytes, over every drive, whatever it is used for.
std::uint64_t totalSpaceOf(const VeloraPhysicalDisks& disks);
std::uint64_t remainingSpaceOf(const VeloraPhysicalDisks& disks);

/// What the two pools share: all but the ends of their names.
class Pool : public ArrayElement {
protected:
    using ArrayElement::ArrayElement;

    CmpiInstance poolInstance(std::string_view nameSuffix) const;
};

/// All the capacity of a controller's drives.
class TVQ_VXPrimordialPool final : public Pool {
public:
    static constexpr const char* kClassName = "TVQ_VXPrimordialPool";

    TVQ_VXPrimordialPool(const Logger& logger, VeloraController& controller)
        : Pool(logger, kClassName, controller, "") {}

    CmpiInstance getInstance() const override { return poolInstance(": Primordial Pool"); }
};

/// The array that a controller's logical drives are made from.
class TVQ_VXStoragePool final : public Pool {
public:
    static constexpr const char* kClassName = "TVQ_VXStoragePool";

    TVQ_VXStoragePool(const Logger& logger, VeloraController& controller, std::string arrayID)
        : Pool(logger, kClassName, controller, std::move(arrayID)) {}

    CmpiInstance getInstance() const override { return poolInstance(arrayNameSuffix()); }
};

}  // namespace TVQ
