/*
 * Declares the two package views of an enclosure, which differ in their paths and properties but
 * share the lookup and key of EnclosureElement.
 */
#pragma once

#include "providers/velora/identity/ElementPaths.h"
#include "providers/velora/physical/EnclosureElement.h"

namespace TVQ {

/// An enclosure as a physical package.
class TVQ_VXStorageEnclosure final : public EnclosureElement {
public:
    // Taken from a shared constant, so that the class name here and the path from
    // makeStorageEnclosurePath, which is given just the controller index and box number, can
    // agree.
    static constexpr const char* kClassName = kStorageEnclosureClassName;

    TVQ_VXStorageEnclosure(const Logger& logger, VeloraController& controller, const VeloraEnclosure& enclosure)
        : EnclosureElement(logger, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The part of an enclosure that holds the drives.
class TVQ_VXDriveCage final : public EnclosureElement {
public:
    static constexpr const char* kClassName = "TVQ_VXDriveCage";

    TVQ_VXDriveCage(const Logger& logger, VeloraController& controller, const VeloraEnclosure& enclosure)
        : EnclosureElement(logger, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
