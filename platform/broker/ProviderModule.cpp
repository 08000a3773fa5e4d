#include "platform/broker/ProviderModule.h"

#include <dlfcn.h>

namespace TVQ {
namespace {

using CmpiCpp::CmpiStatus;

template <class Tuple, class Visitor>
void forEach(Tuple& tuple, Visitor visitor) {
    std::apply([&](auto&... elements) { (visitor(elements), ...); }, tuple);
}

}  // namespace

void ProviderModule::LibraryCloser::operator()(void* library) const {
    dlclose(library);
}

ProviderModule::ProviderModule(const CMPIBroker* broker, std::filesystem::path library)
    : _broker(broker), _file(std::move(library)) {}

ProviderModule::ProviderModule(const CMPIBroker* broker, const EntryPoints& entryPoints)
    : _broker(broker), _entryPoints(entryPoints) {}

void ProviderModule::load() {
    if (_library || _file.empty()) {
        return;
    }
    _library.reset(dlopen(_file.c_str(), RTLD_NOW | RTLD_GLOBAL));
    if (!_library) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, dlerror());
    }
    forEach(_interfaces, [this]<class MI>(const Interface<MI>& kind) {
        _entryPoints.*kind.entryPoint = reinterpret_cast<EntryPoint<MI>>(dlsym(_library.get(), kind.symbol));
    });
}

template <class MI>
MI* ProviderModule::interfaceFor(const RegisteredClass& served, const CMPIContext* context) {
    auto& kind = std::get<Interface<MI>>(_interfaces);
    std::unique_lock lock(_mutex);
    if (kind.askedFor.contains(&served)) {
        return kind.mi;
    }
    load();
    const auto entryPoint = _entryPoints.*kind.entryPoint;
    lock.unlock();

    CMPIStatus status{};
    MI* mi = entryPoint != nullptr ? entryPoint(_broker, context, served.provider.c_str(), &status) : nullptr;
    if (mi == nullptr) {
        throw CmpiStatus(CMPI_RC_ERR_FAILED, concat(served.provider, " gave no interface from ", kind.symbol));
    }

    lock.lock();
    kind.askedFor.insert(&served);
    return kind.mi = mi;
}

template CMPIInstanceMI* ProviderModule::interfaceFor(const RegisteredClass&, const CMPIContext*);
template CMPIAssociationMI* ProviderModule::interfaceFor(const RegisteredClass&, const CMPIContext*);
template CMPIMethodMI* ProviderModule::interfaceFor(const RegisteredClass&, const CMPIContext*);
template CMPIIndicationMI* ProviderModule::interfaceFor(const RegisteredClass&, const CMPIContext*);

std::vector<CMPIrc> ProviderModule::cleanUp(const CMPIContext* context, bool terminating) {
    std::vector<CMPIrc> answers;
    forEach(_interfaces, [&](auto& kind) {
        std::unique_lock lock(_mutex);
        auto* mi = kind.mi;
        if (mi == nullptr) {
            return;
        }
        lock.unlock();
        answers.push_back(mi->ft->cleanup(mi, context, CMPIBoolean{terminating}).rc);
        if (terminating || answers.back() == CMPI_RC_OK) {
            lock.lock();
            kind.mi = nullptr;
            kind.askedFor.clear();
        }
    });
    return answers;
}

void ProviderModule::unload() {
    const std::lock_guard lock(_mutex);
    _library.reset();
}

}  // namespace TVQ
