#pragma once

#include <optional>

#include "providers/velora/core/ControllerUpdate.h"

namespace TVQ {

/// The part of one "PerformWork" that needs the instances to itself.
///
/// When it throws, every controller's objects still agree with its accepted snapshot: a controller is either done, or
/// as it was, in which case the next run sees its changes, and raises their alerts, again.
class WorkerRun {
public:
    WorkerRun(const Logger& logger, StorageModel& model, CmpiManagedInstanceCollection& collection,
              bool indicationsEnabled, CmpiContext context)
        : _logger(logger),
          _model(model),
          _collection(collection),
          _indicationsEnabled(indicationsEnabled),
          _context(context) {}

    /// Gives the instance with the consolidated status; nothing on a host without controllers.
    std::optional<CmpiInstance> run();

private:
    void followControllers();
    void handleController(const ControllerObjects& owner);
    void logChangeCounts(const ChangeLists& lists) const;
    void applyChanges() noexcept;
    void remove(const std::list<const CmpiManagedInstance*>& objects) noexcept;
    void updateStatuses();

    const Logger& _logger;
    StorageModel& _model;
    CmpiManagedInstanceCollection& _collection;
    bool _indicationsEnabled;
    CmpiContext _context;
    ModelChanges _changes;
};

}  // namespace TVQ
