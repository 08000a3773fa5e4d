#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// Where the array system sits. Its position is a number.
class TVQ_VXArraySystemLocation final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXArraySystemLocation";

    TVQ_VXArraySystemLocation(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Where the array controller sits. Its position is the text of the whole location record.
class TVQ_VXArrayControllerLocation final : public ControllerElement {
public:
    static constexpr const char* kClassName = "TVQ_VXArrayControllerLocation";

    TVQ_VXArrayControllerLocation(const Logger& logger, VeloraController& controller)
        : ControllerElement(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
