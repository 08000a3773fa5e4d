/*
 * Declares the processor view of an enclosure, whose status is worked out afresh for each instance
 * and not stored.
 */
#pragma once

#include "providers/velora/identity/ElementPaths.h"
#include "providers/velora/physical/EnclosureElement.h"

namespace TVQ {

/// The processor of an enclosure. It carries the enclosure's status.
class TVQ_VXStorageEnclosureProcessor final : public EnclosureElement {
public:
    // Shared with the path helpers, as makeEnclosureProcessorPath receives no class name from
    // getPath.
    static constexpr const char* kClassName = kEnclosureProcessorClassName;

    TVQ_VXStorageEnclosureProcessor(const Logger& logger, VeloraController& controller,
                                    const VeloraEnclosure& enclosure)
        : EnclosureElement(logger, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
