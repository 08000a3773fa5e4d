// The hypervisor's NIC management call and its records. A text fills its field or ends in a NUL.
#pragma once

#include <array>
#include <cstdint>

/// Every command but the list takes a `NicMgmtName` as `in`.
enum NicMgmtCommand : int {
    /// `in`: an int, the room in `out`, which becomes the number of NICs. `out`: that many `NicMgmtName`.
    NICMGMT_GET_NIC_LIST = 0,
    NICMGMT_GET_PROPERTIES = 1,              ///< `out`: `NicMgmtProperties`
    NICMGMT_GET_NORMAL_COALESCE_PARAMS = 2,  ///< `out`: `NicMgmtCoalesceParams`
    NICMGMT_GET_STATS = 6,                   ///< `out`: `NicMgmtStats`
    NICMGMT_GET_DRIVER_INFO = 10,            ///< `out`: `NicMgmtDriverInfo`
};

struct NicMgmtName {
    char text[16];
};

struct NicMgmtEntry {
    char text[64];
};

/// An array that the caller lends. `count` goes in as its room and comes back as the number of entries there are.
struct NicMgmtList {
    std::uint32_t count;
    NicMgmtEntry* entries;
};

struct NicMgmtProperties {
    char reserved1[256];
    char medium[256];
    char linkState[256];
    char duplex[256];
    char macAddress[256];
    char reserved2[1032];
    std::uint64_t speed;  // Mb/s
    std::uint32_t mtu;
    char reserved3[5];
    std::uint8_t autoNegotiation;
    std::uint8_t wakeOnLanSupported;
    char reserved4[9];
    NicMgmtList ports;
    NicMgmtList advModes;
    NicMgmtList options;
};

struct NicMgmtCoalesceParams {
    std::uint32_t reserved[5];
    std::uint32_t sampleInterval;
};

struct NicMgmtStats {
    /// Positions in `counters`.
    enum Counter {
        RxPackets = 0,
        TxPackets = 1,
        RxBytes = 2,
        TxBytes = 3,
        RxErrors = 10,
        RxCrcErrors = 13,
        RxFrameErrors = 14,
        TxErrors = 17,
    };

    std::array<std::uint64_t, 23> counters;
};

struct NicMgmtDriverInfo {
    char driver[128];
    char firmwareVersion[128];
    char driverVersion[128];
    char busInfo[128];
};

/// 0 on success. A call that was lent too little room fails, and tells in the counts how much it needs.
int NicMgmtCall(NicMgmtCommand command, void* in, void* out);
