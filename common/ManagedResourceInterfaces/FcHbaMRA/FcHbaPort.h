#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/logger/Logger.h"

struct HBA_PortAttributes;
struct HBA_PortStatistics;

/// The SNIA speed bits. A mask may hold several.
enum FcHbaPortSpeedEnum : std::uint32_t {
    FcHbaPortSpeedUnknown = 0,
    FcHbaPortSpeed1Gbit = 0x1,
    FcHbaPortSpeed2Gbit = 0x2,
    FcHbaPortSpeed10Gbit = 0x4,
    FcHbaPortSpeed4Gbit = 0x8,
    FcHbaPortSpeed8Gbit = 0x10,
    FcHbaPortSpeed16Gbit = 0x20,
    FcHbaPortSpeedNotNegotiated = 0x8000,
};

/// One port of a Fibre Channel adapter, as a value.
class FcHbaPort {
public:
    explicit FcHbaPort(Logger& parent);
    FcHbaPort(const FcHbaPort&) = default;
    FcHbaPort& operator=(const FcHbaPort&) = default;
    virtual ~FcHbaPort();

    void loadAttributes(const HBA_PortAttributes& attributes, int portNumber);
    /// A counter that the adapter does not support keeps its value.
    void loadStatistics(const HBA_PortStatistics& statistics);

    // Both point to 8 bytes.
    const std::uint8_t* getPortWWN() const { return _portWWN.data(); }
    const std::uint8_t* getFabricName() const { return _fabricName.data(); }

    std::uint32_t getPortFcID() const { return _portFcID; }
    std::uint32_t getPortType() const { return _portType; }
    std::uint32_t getPortState() const { return _portState; }
    int getPortNumber() const { return _portNumber; }
    FcHbaPortSpeedEnum getPortSupportedSpeed() const { return _portSupportedSpeed; }
    FcHbaPortSpeedEnum getPortSpeed() const { return _portSpeed; }
    std::uint32_t getPortMaxFrameSize() const { return _portMaxFrameSize; }
    std::string getSymbolicName() const { return _symbolicName; }
    std::string getOSDeviceName() const { return _osDeviceName; }

    std::int64_t getSecondsSinceLastReset() const { return _secondsSinceLastReset; }
    std::int64_t getTxFrames() const { return _txFrames; }
    std::int64_t getTxWords() const { return _txWords; }
    std::int64_t getRxFrames() const { return _rxFrames; }
    std::int64_t getRxWords() const { return _rxWords; }
    std::int64_t getLIPCount() const { return _lipCount; }
    std::int64_t getNOSCount() const { return _nosCount; }
    std::int64_t getErrorFrames() const { return _errorFrames; }
    std::int64_t getDumpedFrames() const { return _dumpedFrames; }
    std::int64_t getLinkFailureCount() const { return _linkFailureCount; }
    std::int64_t getLossOfSyncCount() const { return _lossOfSyncCount; }
    std::int64_t getLossOfSignalCount() const { return _lossOfSignalCount; }
    std::int64_t getPrimitiveSeqProtocolErrCount() const { return _primitiveSeqProtocolErrCount; }
    std::int64_t getInvalidTxWordCount() const { return _invalidTxWordCount; }
    std::int64_t getInvalidCRCCount() const { return _invalidCRCCount; }

    // Hexadecimal pairs joined by ":".
    std::string portWWNtoString() const;
    std::string fabricNametoString() const;

    std::string getPortTypeStr() const;
    std::string getPortStateStr() const;
    /// Of several speeds, the highest.
    std::string FcHbaPortSpeedToStr(FcHbaPortSpeedEnum speed) const;

    std::array<std::uint8_t, 32> activeFc4Types{};
    std::array<std::uint8_t, 32> supportedFc4Types{};

private:
    static constexpr std::uint32_t kUnknown = 1;  // as a type and as a state

    Logger _logger;
    std::array<std::uint8_t, 8> _portWWN{};
    std::uint32_t _portFcID = 0;
    std::uint32_t _portType = kUnknown;
    std::uint32_t _portState = kUnknown;
    std::string _symbolicName = "Undefined";
    std::string _osDeviceName = "Undefined";
    FcHbaPortSpeedEnum _portSupportedSpeed = FcHbaPortSpeedUnknown;
    FcHbaPortSpeedEnum _portSpeed = FcHbaPortSpeedUnknown;
    std::uint32_t _portMaxFrameSize = 0;
    std::array<std::uint8_t, 8> _fabricName{};
    int _portNumber = 0;
    std::int64_t _secondsSinceLastReset = 0;
    std::int64_t _txFrames = 0;
    std::int64_t _txWords = 0;
    std::int64_t _rxFrames = 0;
    std::int64_t _rxWords = 0;
    std::int64_t _lipCount = 0;
    std::int64_t _nosCount = 0;
    std::int64_t _errorFrames = 0;
    std::int64_t _dumpedFrames = 0;
    std::int64_t _linkFailureCount = 0;
    std::int64_t _lossOfSyncCount = 0;
    std::int64_t _lossOfSignalCount = 0;
    std::int64_t _primitiveSeqProtocolErrCount = 0;
    std::int64_t _invalidTxWordCount = 0;
    std::int64_t _invalidCRCCount = 0;
};
