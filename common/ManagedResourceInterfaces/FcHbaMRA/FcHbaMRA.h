#pragma once

#include "common/ManagedResourceInterfaces/FcHbaMRA/FcHbaAdapter.h"
#include "platform/logger/Logger.h"

enum FcHbaAdapterStatusEnum : int {
    FcHbaAdapterRead = 0,
    FcHbaAdapterUpdateFailed = 1,  ///< the adapter holds what could be read
    FcHbaAdapterNotAllocated = 2,
};

/// The host's Fibre Channel adapters, for one thread at a time to walk. It keeps the HBA API loaded, which a process
/// can do only once: while one lives, a second finds no adapters.
class FcHbaMRA {
public:
    explicit FcHbaMRA(Logger& parent);
    FcHbaMRA(const FcHbaMRA&) = delete;
    FcHbaMRA& operator=(const FcHbaMRA&) = delete;
    virtual ~FcHbaMRA();

    // The caller deletes every adapter that it is given. Null is the end, unless `status` says otherwise; at the end
    // `getNextData` leaves `status` as it was.
    FcHbaAdapter* getFirstData(FcHbaAdapterStatusEnum& status);
    FcHbaAdapter* getNextData(FcHbaAdapter* previous, FcHbaAdapterStatusEnum& status);

    /// The adapter's `updateAll`.
    int getAdapterData(FcHbaAdapter* adapter);

    Logger logger;
    bool libraryLoaded = false;
    int numAdapters = 0;

private:
    FcHbaAdapter* readAdapter(int index, FcHbaAdapterStatusEnum& status);
};
