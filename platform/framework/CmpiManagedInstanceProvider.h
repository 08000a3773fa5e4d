#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "platform/framework/CmpiManagedInstanceCollection.h"
#include "platform/framework/IndicationRecord.h"
#include "platform/hardware/HostDescription.h"
#include "platform/logger/Logger.h"

namespace TVQ {

/// A provider that answers the read operations from a collection, and keeps the indication switch.
///
/// A provider that its object manager loads again in a new process, after the old one died with indications on, starts
/// with them on, from the old process's `IndicationRecord`: so its first "PerformWork" sends the start report.
class CmpiManagedInstanceProvider : public CmpiCpp::CmpiProvider {
public:
    using AssociationFilter = CmpiCpp::AssociationFilter;
    using CmpiInstanceResult = CmpiCpp::CmpiInstanceResult;
    using CmpiObjectPathResult = CmpiCpp::CmpiObjectPathResult;

    /// The registry releases the provider at the terminating cleanup, which so removes the record too.
    ~CmpiManagedInstanceProvider() override;

    int getProviderCode() const override { return 2; }
    CmpiCpp::CmpiBroker getBroker() const override;

    void enumInstanceNames(CmpiContext context, const CmpiObjectPath& path, CmpiObjectPathResult& result) override;
    void enumInstances(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    void getInstance(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;

    void associators(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                     CmpiInstanceResult& result) override;
    void associatorNames(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                         CmpiObjectPathResult& result) override;
    void references(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                    CmpiInstanceResult& result) override;
    void referenceNames(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                        CmpiObjectPathResult& result) override;

    // Indications stay on after the last filter has gone, until they are disabled.
    void authorizeFilter(CmpiContext context) override { _ensureInstancesBuilt(context); }
    void mustPoll(CmpiContext context) override { _ensureInstancesBuilt(context); }
    void activateFilter(CmpiContext context) override;
    void deActivateFilter(CmpiContext context) override { _ensureInstancesBuilt(context); }
    void enableIndications() override { switchIndications(true); }
    void disableIndications() override { switchIndications(false); }

protected:
    CmpiManagedInstanceProvider(CmpiCpp::CmpiBroker broker, Logger logger, SharedPaths sharedPaths);

    /// The right to use the collection and its objects. They all see the hardware of one moment.
    class Access {
    public:
        explicit Access(CmpiManagedInstanceProvider& provider) : _lock(provider._instanceMutex) {}

    private:
        std::lock_guard<std::mutex> _lock;
        HardwareMoment _moment;
    };

    /// Called at the start of each "PerformWork": the first after a load in the place of a dead process that had
    /// indications on logs it, unless the object manager has switched them on or off in this process before: where
    /// they were taken over, the object manager may not deliver what they send, and where they were not, nothing is
    /// sent.
    void _tellOfTakeOver();

    /// Called, without `Access`, before every read and filter operation; for a provider that builds its objects late.
    virtual void _ensureInstancesBuilt(CmpiContext /*context*/) {}

    Logger _logger;
    CmpiManagedInstanceCollection _instanceCollection;
    std::atomic<bool> _indicationsActive{false};

private:
    Access accessForReading(CmpiContext context);
    /// Turns the switch, and keeps the record in step with it.
    void switchIndications(bool on);

    std::mutex _instanceMutex;
    std::mutex _switchMutex;
    IndicationRecord _indicationRecord;            // only with `_switchMutex`
    std::optional<Predecessor> _loadedAgainAfter;  // likewise
};

}  // namespace TVQ
