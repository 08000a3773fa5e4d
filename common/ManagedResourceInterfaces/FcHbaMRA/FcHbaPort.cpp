#include "common/ManagedResourceInterfaces/FcHbaMRA/FcHbaPort.h"

#include "common/ManagedResourceInterfaces/FcHbaMRA/HbaApi.h"
#include "platform/hardware/HostDescription.h"
#include "platform/util/Bytes.h"
#include "platform/util/Table.h"

namespace {

// The API's header has no names for these.
constexpr HBA_PORTTYPE kExpansionPort = 9;
constexpr HBA_PORTTYPE kGenericPort = 10;
constexpr HBA_INT64 kUnsupportedCounter = -1;

constexpr const char* kUnknownText = "Unknown";

constexpr TVQ::Row<HBA_PORTTYPE, const char*> kTypeTexts[] = {
    {HBA_PORTTYPE_OTHER, "Other"},
    {HBA_PORTTYPE_NOTPRESENT, "Not Present"},
    {HBA_PORTTYPE_NPORT, "Fabric"},
    {HBA_PORTTYPE_NLPORT, "Public Loop"},
    {HBA_PORTTYPE_FLPORT, "FL Port"},
    {HBA_PORTTYPE_FPORT, "Fabric Port"},
    {kExpansionPort, "Fabric expansion port"},
    {kGenericPort, "Generic Fabric Port"},
    {HBA_PORTTYPE_LPORT, "Private Loop"},
    {HBA_PORTTYPE_PTP, "Point to Point"},
};

constexpr TVQ::Row<HBA_PORTSTATE, const char*> kStateTexts[] = {
    {HBA_PORTSTATE_ONLINE, "Online"},      {HBA_PORTSTATE_OFFLINE, "Offline"},
    {HBA_PORTSTATE_BYPASSED, "Bypassed"},  {HBA_PORTSTATE_DIAGNOSTICS, "Diagnostics Mode"},
    {HBA_PORTSTATE_LINKDOWN, "Link Down"}, {HBA_PORTSTATE_ERROR, "Error"},
    {HBA_PORTSTATE_LOOPBACK, "Loopback"},
};

/// The first bit that is set decides.
constexpr TVQ::Row<FcHbaPortSpeedEnum, const char*> kSpeedTexts[] = {
    {FcHbaPortSpeedNotNegotiated, "Not Negotiated"},
    {FcHbaPortSpeed16Gbit, "16 GB"},
    {FcHbaPortSpeed10Gbit, "10 GB"},
    {FcHbaPortSpeed8Gbit, "8 GB"},
    {FcHbaPortSpeed4Gbit, "4 GB"},
    {FcHbaPortSpeed2Gbit, "2 GB"},
    {FcHbaPortSpeed1Gbit, "1 GB"},
};

void loadCounter(std::int64_t& counter, HBA_INT64 value) {
    if (value != kUnsupportedCounter) {
        counter = value;
    }
}

}  // namespace

FcHbaPort::FcHbaPort(Logger& parent) : _logger(parent, "FcHbaPort") {
    TVQ::applyLogLevel();
    _logger.info("cxtor()");
}

FcHbaPort::~FcHbaPort() {
    _logger.info("dxtor()");
}

void FcHbaPort::loadAttributes(const HBA_PortAttributes& attributes, int portNumber) {
    _portWWN = std::to_array(attributes.PortWWN.wwn);
    _portFcID = attributes.PortFcId;
    _portType = attributes.PortType;
    _portState = attributes.PortState;
    _symbolicName = TVQ::fieldText(attributes.PortSymbolicName);
    _osDeviceName = TVQ::fieldText(attributes.OSDeviceName);
    _portSupportedSpeed = FcHbaPortSpeedEnum{attributes.PortSupportedSpeed};
    _portSpeed = FcHbaPortSpeedEnum{attributes.PortSpeed};
    _portMaxFrameSize = attributes.PortMaxFrameSize;
    _fabricName = std::to_array(attributes.FabricName.wwn);
    _portNumber = portNumber;
    activeFc4Types = std::to_array(attributes.PortActiveFc4Types.bits);
    supportedFc4Types = std::to_array(attributes.PortSupportedFc4Types.bits);
}

void FcHbaPort::loadStatistics(const HBA_PortStatistics& statistics) {
    loadCounter(_secondsSinceLastReset, statistics.SecondsSinceLastReset);
    loadCounter(_txFrames, statistics.TxFrames);
    loadCounter(_txWords, statistics.TxWords);
    loadCounter(_rxFrames, statistics.RxFrames);
    loadCounter(_rxWords, statistics.RxWords);
    loadCounter(_lipCount, statistics.LIPCount);
    loadCounter(_nosCount, statistics.NOSCount);
    loadCounter(_errorFrames, statistics.ErrorFrames);
    loadCounter(_dumpedFrames, statistics.DumpedFrames);
    loadCounter(_linkFailureCount, statistics.LinkFailureCount);
    loadCounter(_lossOfSyncCount, statistics.LossOfSyncCount);
    loadCounter(_lossOfSignalCount, statistics.LossOfSignalCount);
    loadCounter(_primitiveSeqProtocolErrCount, statistics.PrimitiveSeqProtocolErrCount);
    loadCounter(_invalidTxWordCount, statistics.InvalidTxWordCount);
    loadCounter(_invalidCRCCount, statistics.InvalidCRCCount);
}

std::string FcHbaPort::portWWNtoString() const {
    return TVQ::hexPairs(_portWWN, ":");
}

std::string FcHbaPort::fabricNametoString() const {
    return TVQ::hexPairs(_fabricName, ":");
}

std::string FcHbaPort::getPortTypeStr() const {
    return TVQ::lookUp(kTypeTexts, _portType).value_or(kUnknownText);
}

std::string FcHbaPort::getPortStateStr() const {
    return TVQ::lookUp(kStateTexts, _portState).value_or(kUnknownText);
}

std::string FcHbaPort::FcHbaPortSpeedToStr(FcHbaPortSpeedEnum speed) const {
    for (const auto& [bit, text] : kSpeedTexts) {
        if ((speed & bit) != 0) {
            return text;
        }
    }
    return kUnknownText;
}
