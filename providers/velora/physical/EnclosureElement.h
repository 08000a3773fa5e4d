#pragma once

#include "providers/velora/controller/ControllerElement.h"
#include "providers/velora/identity/DeviceKeys.h"

namespace TVQ {

/// An element that stands for an enclosure, or for a side of one.
class EnclosureElement : public DeviceElement<VeloraEnclosure> {
public:
    int getEnclosureBoxNumber() const { return _box; }

protected:
    EnclosureElement(const Logger& logger, const char* className, VeloraController& controller,
                     const VeloraEnclosure& enclosure)
        : DeviceElement(logger, className, controller, enclosure), _box(enclosure.getEnclosureBoxNumber()) {}

    std::string key() const { return enclosureKey(getControllerIndex(), _box); }

    /// The enclosure in the last accepted snapshot. Fails with `goneText` when it is no longer there.
    const VeloraEnclosure& findEnclosure(
        const char* goneText = "getInstance, findEnclosureInVector could not find enclosure") const {
        const auto* enclosure = findEnclosureInVector(getIdentity(), getController().getLastAllEnclosures());
        if (enclosure == nullptr) {
            fail(goneText);
        }
        return *enclosure;
    }

    static std::string locationText(const VeloraEnclosure& enclosure) {
        return pathsToUserStr(enclosure.getPaths(), kNoBay);
    }

private:
    int _box;
};

}  // namespace TVQ
