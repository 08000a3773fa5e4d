// The products of a multi-blade system.
#pragma once

#include "platform/hardware/ServerData.h"
#include "providers/common/CimObject.h"

namespace TVQ {

class ProductElement : public CimObject {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    /// What could not be read is left out, of the keys too.
    struct Label {
        std::optional<std::string> vendor;
        std::optional<std::string> name;
        std::optional<std::string> skuNumber;
        std::optional<std::string> identifyingNumber;
        std::optional<std::string> version;
    };

    ProductElement(const Logger& logger, const char* className, Label label)
        : CimObject(logger, className), _label(std::move(label)) {}

private:
    const Label _label;
};

/// The whole system.
class TVQ_AggregateProduct final : public ProductElement {
public:
    static constexpr const char* kClassName = "TVQ_AggregateProduct";

    TVQ_AggregateProduct(const Logger& logger, const ComputerSystemMRADataObject& system);
};

/// One blade.
class TVQ_ServerProduct final : public ProductElement {
public:
    static constexpr const char* kClassName = "TVQ_ServerProduct";

    TVQ_ServerProduct(const Logger& logger, const ComputerSystemChassisMRADataObject& blade);
};

}  // namespace TVQ
