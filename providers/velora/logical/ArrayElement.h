#pragma once

#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

/// An element that is about one array of a controller or, with an empty array ID, about the controller as a whole.
class ArrayElement : public ControllerElement {
public:
    const std::string& getArrayID() const { return _arrayID; }

    CmpiObjectPath getPath() const override {
        return makePath({{"InstanceID", numberedClassName() + arraySuffix("-")}});
    }

protected:
    ArrayElement(const Logger& logger, const char* className, VeloraController& controller, std::string arrayID)
        : ControllerElement(logger, className, controller), _arrayID(std::move(arrayID)) {}

    /// What a text about the controller needs after it to be about this element: the separator and the array ID, or
    /// nothing.
    std::string arraySuffix(std::string_view separator) const {
        return _arrayID.empty() ? "" : concat(separator, _arrayID);
    }

    std::string arrayNameSuffix() const { return arraySuffix(": Array "); }

private:
    std::string _arrayID;
};

}  // namespace TVQ
