// The wrappers that stand between the object manager and a provider.
#pragma once

#include <functional>
#include <memory>

#include "platform/framework/CmpiManagedInstanceCollection.h"
#include "platform/logger/Logger.h"

namespace TVQ {

using ProviderCreator = std::unique_ptr<CmpiCpp::CmpiProvider> (*)(CmpiCpp::CmpiBroker broker, const Logger& logger);

/// Makes the next provider of the chain at once, and passes every operation on to it through `around`.
class ProviderDecorator : public CmpiCpp::CmpiProvider {
public:
    using AssociationFilter = CmpiCpp::AssociationFilter;
    using CmpiInstanceResult = CmpiCpp::CmpiInstanceResult;
    using CmpiObjectPathResult = CmpiCpp::CmpiObjectPathResult;

    ProviderDecorator(CmpiCpp::CmpiBroker broker, const Logger& logger, ProviderCreator next)
        : _logger(logger), _next(next(broker, logger)) {}

    int getProviderCode() const override { return _next->getProviderCode(); }
    CmpiCpp::CmpiBroker getBroker() const override { return _next->getBroker(); }
    void cleanup(CmpiContext context) override {
        around(__func__, [&] { _next->cleanup(context); });
    }

    void enumInstanceNames(CmpiContext context, const CmpiObjectPath& path, CmpiObjectPathResult& result) override {
        around(__func__, [&] { _next->enumInstanceNames(context, path, result); });
    }
    void enumInstances(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) override {
        around(__func__, [&] { _next->enumInstances(context, path, result); });
    }
    void getInstance(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) override {
        around(__func__, [&] { _next->getInstance(context, path, result); });
    }
    void associators(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                     CmpiInstanceResult& result) override {
        around(__func__, [&] { _next->associators(context, path, filter, result); });
    }
    void associatorNames(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                         CmpiObjectPathResult& result) override {
        around(__func__, [&] { _next->associatorNames(context, path, filter, result); });
    }
    void references(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                    CmpiInstanceResult& result) override {
        around(__func__, [&] { _next->references(context, path, filter, result); });
    }
    void referenceNames(CmpiContext context, const CmpiObjectPath& path, const AssociationFilter& filter,
                        CmpiObjectPathResult& result) override {
        around(__func__, [&] { _next->referenceNames(context, path, filter, result); });
    }
    std::uint32_t invokeMethod(CmpiContext context, const CmpiObjectPath& path, const CmpiName& method,
                               const CmpiArgs& in) override {
        std::uint32_t value = 0;
        around(__func__, [&] { value = _next->invokeMethod(context, path, method, in); });
        return value;
    }

    void authorizeFilter(CmpiContext context) override {
        around(__func__, [&] { _next->authorizeFilter(context); });
    }
    void mustPoll(CmpiContext context) override {
        around(__func__, [&] { _next->mustPoll(context); });
    }
    void activateFilter(CmpiContext context) override {
        around(__func__, [&] { _next->activateFilter(context); });
    }
    void deActivateFilter(CmpiContext context) override {
        around(__func__, [&] { _next->deActivateFilter(context); });
    }
    void enableIndications() override {
        around(__func__, [&] { _next->enableIndications(); });
    }
    void disableIndications() override {
        around(__func__, [&] { _next->disableIndications(); });
    }

protected:
    virtual void around(const char* /*name*/, const std::function<void()>& operation) { operation(); }

    Logger _logger;

private:
    std::unique_ptr<CmpiCpp::CmpiProvider> _next;
};

/// Logs every operation, and how it failed.
class LoggedProvider final : public ProviderDecorator {
public:
    LoggedProvider(CmpiCpp::CmpiBroker broker, const Logger& logger, ProviderCreator next);

private:
    void around(const char* name, const std::function<void()>& operation) override;
};

/// Logs how long every operation took.
class PerfmonDecorator final : public ProviderDecorator {
public:
    using ProviderDecorator::ProviderDecorator;

private:
    void around(const char* name, const std::function<void()>& operation) override;
};

/// Serves the instance that tells the host how often to call "PerformWork". It makes no such call itself.
class AutostartDecorator final : public ProviderDecorator {
public:
    AutostartDecorator(CmpiCpp::CmpiBroker broker, const Logger& logger, std::unique_ptr<CmpiManagedInstance> autostart,
                       ProviderCreator next)
        : ProviderDecorator(broker, logger, next), _autostart(std::move(autostart)) {}

    void enumInstanceNames(CmpiContext context, const CmpiObjectPath& path, CmpiObjectPathResult& result) override;
    void enumInstances(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    void getInstance(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;

private:
    bool namesAutostartClass(const CmpiObjectPath& path) const;

    std::unique_ptr<CmpiManagedInstance> _autostart;
};

}  // namespace TVQ
