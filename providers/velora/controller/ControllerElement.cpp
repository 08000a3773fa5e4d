/*
 * Works out the names and keys that the elements of one controller share, reading the controller's
 * current snapshot at each call, so a result may differ once the snapshot changes.
 */
#include "providers/velora/controller/ControllerElement.h"

#include "providers/velora/identity/ControllerIdentity.h"
#include "providers/velora/identity/ElementPaths.h"

namespace TVQ {

void logStatusPass(const Logger& logger, bool indicationsEnabled) {
    logger.info("manageDynamic()");
    if (indicationsEnabled) {
        logger.info("indications enabled");
    }
}

std::string ControllerElement::systemName() const {
    return getControllerSystemName(snapshot(), getControllerIndex());
}

std::string ControllerElement::serialNumberKey() const {
    // Only an unreadable serial number falls back: class TVQ_VXFirmware on controller 2 would then
    // give "TVQ_VXFirmware-2".
    return snapshot().getControllerSerialNumber().value_or(numberedClassName());
}

CmpiObjectPath ControllerElement::makeSystemScopedPath(const char* keyName, const std::string& key) const {
    return makePath({
        {"CreationClassName", getClassName()},
        {"SystemCreationClassName", kArraySystemClassName},
        {"SystemName", systemName()},
        {keyName, key},
    });
}

}  // namespace TVQ
