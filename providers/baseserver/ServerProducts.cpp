#include "providers/baseserver/ServerProducts.h"

namespace TVQ {

CmpiObjectPath ProductElement::getPath() const {
    auto path = makePath({});
    const auto addKey = [&path](const char* name, const std::optional<std::string>& text) {
        if (text) {
            path.addKey(name, *text);
        }
    };
    addKey("Vendor", _label.vendor);
    addKey("Name", _label.name);
    addKey("IdentifyingNumber", _label.identifyingNumber);
    addKey("Version", _label.version);
    return path;
}

CmpiInstance ProductElement::getInstance() const {
    CmpiInstance instance(getPath());
    instance.addProperty("Vendor", _label.vendor);
    instance.addProperty("Name", _label.name);
    instance.addProperty("SKUNumber", _label.skuNumber);
    instance.addProperty("IdentifyingNumber", _label.identifyingNumber);
    instance.addProperty("Version", _label.version);
    return instance;
}

TVQ_AggregateProduct::TVQ_AggregateProduct(const Logger& logger, const ComputerSystemMRADataObject& system)
    : ProductElement(logger, kClassName,
                     {
                         .vendor = system.getManufacturer(),
                         .name = system.getSystemProductName(),
                         .skuNumber = system.getSystemSKUNumber(),
                         .identifyingNumber = system.getSystemSerialNumber(),
                         .version = system.getSystemHWVersion(),
                     }) {}

TVQ_ServerProduct::TVQ_ServerProduct(const Logger& logger, const ComputerSystemChassisMRADataObject& blade)
    : ProductElement(logger, kClassName,
                     {
                         .vendor = blade.getManufacturer(),
                         .name = blade.getChassisVersion(),  // a blade's version is its model
                         .skuNumber = blade.getChassisSKUNumber(),
                         .identifyingNumber = blade.getChassisSerialNumber(),
                         .version = blade.getChassisVersion(),
                     }) {}

}  // namespace TVQ
