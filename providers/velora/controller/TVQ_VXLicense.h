#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// One licence key of the controller, as it was when the provider started.
class TVQ_VXLicense final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXLicense";

    /// `ordinal` is its place among the controller's supported licences, from 1.
    TVQ_VXLicense(const Logger& logger, VeloraController& controller, int ordinal, VeloraLicense license);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    int _ordinal;
    VeloraLicense _license;
};

}  // namespace TVQ
