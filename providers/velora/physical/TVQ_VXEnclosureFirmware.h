/*
 * Declares the firmware view of an enclosure, which adds no state of its own and relies on
 * EnclosureElement for lookup and key.
 */
#pragma once

#include "providers/velora/physical/EnclosureElement.h"

namespace TVQ {

/// The firmware of an enclosure's processor.
class TVQ_VXEnclosureFirmware final : public EnclosureElement {
public:
    // Also part of the InstanceID, so changing it changes the keys that clients may have stored.
    static constexpr const char* kClassName = "TVQ_VXEnclosureFirmware";

    TVQ_VXEnclosureFirmware(const Logger& logger, VeloraController& controller, const VeloraEnclosure& enclosure)
        : EnclosureElement(logger, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
