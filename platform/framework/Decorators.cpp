#include "platform/framework/Decorators.h"

#include <chrono>

namespace TVQ {

LoggedProvider::LoggedProvider(CmpiCpp::CmpiBroker broker, const Logger& logger, ProviderCreator next)
    : ProviderDecorator(broker, logger, next) {
    _logger.info("loaded, provider code %d", ProviderDecorator::getProviderCode());
}

void LoggedProvider::around(const char* name, const std::function<void()>& operation) {
    _logger.info("request: %s", name);
    try {
        operation();
    } catch (const CmpiStatus& status) {
        _logger.info("%s ended with %s", name,
                     status.str().c_str());  // an answer; a real fault was logged where it arose
        throw;
    } catch (const std::exception& error) {
        _logger.error("%s failed: %s", name, error.what());
        throw;
    }
}

void PerfmonDecorator::around(const char* name, const std::function<void()>& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    _logger.info("perfmon: %s took %.3f ms", name, taken.count());
}

bool AutostartDecorator::namesAutostartClass(const CmpiObjectPath& path) const {
    return CmpiObjectPath(path.getNameSpace(), path.getClassName()) ==
           CmpiObjectPath(_autostart->getNameSpace(), _autostart->getClassName());
}

void AutostartDecorator::enumInstanceNames(CmpiContext context, const CmpiObjectPath& path,
                                           CmpiObjectPathResult& result) {
    if (namesAutostartClass(path)) {
        result.returnObjectPath(_autostart->getPath());
    } else {
        ProviderDecorator::enumInstanceNames(context, path, result);
    }
}

void AutostartDecorator::enumInstances(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) {
    if (namesAutostartClass(path)) {
        result.returnInstance(_autostart->getInstance());
    } else {
        ProviderDecorator::enumInstances(context, path, result);
    }
}

void AutostartDecorator::getInstance(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) {
    if (namesAutostartClass(path) && path == _autostart->getPath()) {
        result.returnInstance(_autostart->getInstance());
    } else {
        ProviderDecorator::getInstance(context, path, result);
    }
}

}  // namespace TVQ
