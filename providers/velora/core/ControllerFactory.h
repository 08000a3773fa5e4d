/*
 * Creates objects into one pending batch. Elements get the logger and the controller before their
 * own arguments, associations the logger alone, so callers create the elements first and pass them
 * to associate.
 */
#pragma once

#include <utility>

#include "platform/framework/CmpiManagedInstanceCollection.h"
#include "platform/hardware/VeloraController.h"
#include "platform/logger/Logger.h"

namespace TVQ {

/// Makes objects for one controller, and owns them until they are taken.
class ControllerFactory {
public:
    ControllerFactory(const Logger& logger, VeloraController& controller) : _logger(logger), _controller(controller) {}

    template <class Element, class... Arguments>
    Element& element(const Arguments&... arguments) {
        return _newObjects.create<Element>(_logger, _controller, arguments...);
    }

    template <class Association, class... Arguments>
    void associate(const Arguments&... arguments) {
        _newObjects.create<Association>(_logger, arguments...);
    }

    std::size_t newObjectCount() const { return _newObjects.size(); }
    // Leaves an empty batch behind, so the count restarts at zero and no object is handed over
    // twice.
    ManagedInstances takeNewObjects() { return std::exchange(_newObjects, {}); }

protected:
    const Logger& _logger;
    VeloraController& _controller;

private:
    ManagedInstances _newObjects;
};

}  // namespace TVQ
