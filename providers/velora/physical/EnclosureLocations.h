#pragma once

#include "providers/velora/physical/EnclosureElement.h"

namespace TVQ {

/// Where an enclosure is attached.
class TVQ_VXStorageEnclosureLocation final : public EnclosureElement {
public:
    static constexpr const char* kClassName = "TVQ_VXStorageEnclosureLocation";

    TVQ_VXStorageEnclosureLocation(const Logger& logger, VeloraController& controller, const VeloraEnclosure& enclosure)
        : EnclosureElement(logger, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Where a drive cage sits in its enclosure, and the ports over which it was first reached.
class TVQ_VXDriveCageLocation final : public EnclosureElement {
public:
    static constexpr const char* kClassName = "TVQ_VXDriveCageLocation";

    TVQ_VXDriveCageLocation(const Logger& logger, VeloraController& controller, const VeloraEnclosure& enclosure);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::vector<std::string> _ports;
};

}  // namespace TVQ
