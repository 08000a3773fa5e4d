#include "common/ManagedResourceInterfaces/FcHbaMRA/FcHbaMRA.h"

#include <new>

#include "common/ManagedResourceInterfaces/FcHbaMRA/HbaApi.h"
#include "platform/hardware/HostDescription.h"

FcHbaMRA::FcHbaMRA(Logger& parent) : logger(parent, "FcHbaMRA") {
    TVQ::applyLogLevel();
    logger.info("ctor()");
    logger.info("HBA API Library version is %u", HBA_GetVersion());
    logger.info("Calling HBA_LoadLibrary()...");
    libraryLoaded = HBA_LoadLibrary() == HBA_STATUS_OK;
    if (!libraryLoaded) {
        logger.warn("Could not load HBA library");
        return;
    }
    numAdapters = static_cast<int>(HBA_GetNumberOfAdapters());
    logger.info("Found %d Adapters", numAdapters);
}

FcHbaMRA::~FcHbaMRA() {
    logger.info("dxtor()");
    if (libraryLoaded) {
        logger.info("Calling HBA_FreeLibrary()...");
        HBA_FreeLibrary();
    }
}

FcHbaAdapter* FcHbaMRA::getFirstData(FcHbaAdapterStatusEnum& status) {
    status = FcHbaAdapterRead;
    return readAdapter(0, status);
}

FcHbaAdapter* FcHbaMRA::getNextData(FcHbaAdapter* previous, FcHbaAdapterStatusEnum& status) {
    return previous != nullptr ? readAdapter(previous->adapterNumber + 1, status) : nullptr;
}

int FcHbaMRA::getAdapterData(FcHbaAdapter* adapter) {
    return adapter->updateAll();
}

FcHbaAdapter* FcHbaMRA::readAdapter(int index, FcHbaAdapterStatusEnum& status) {
    if (index >= numAdapters) {
        return nullptr;
    }
    try {
        auto adapter = std::make_unique<FcHbaAdapter>(logger);
        adapter->adapterNumber = index;
        status = getAdapterData(adapter.get()) == 0 ? FcHbaAdapterRead : FcHbaAdapterUpdateFailed;
        return adapter.release();
    } catch (const std::bad_alloc& failure) {
        logger.error("unable to new FcHbaAdapter object, bad_alloc:%s", failure.what());
        status = FcHbaAdapterNotAllocated;
        return nullptr;
    }
}
