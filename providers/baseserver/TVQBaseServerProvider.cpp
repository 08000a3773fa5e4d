#include "providers/baseserver/TVQBaseServerProvider.h"

#include "providers/baseserver/MethodArguments.h"
#include "providers/baseserver/TVQ_TVQSoftwareIdentity.h"

namespace TVQ {
namespace {

constexpr std::uint32_t kDone = 0;
constexpr std::uint32_t kTestEventPending = 3;

void giveHostNameToManagementProcessor(const Logger& logger) {
    if (const auto processor = mpMRAFactory(); !processor) {
        logger.error("failed to create MPMRA from factory!");
    } else if (!processor->setHostName(TVQUtil::getHostName())) {
        logger.error("failed to set Host Name in MP!");
    }
}

}  // namespace

// Blades that cannot be told apart are all served, under one path.
TVQBaseServerProvider::TVQBaseServerProvider(CmpiCpp::CmpiBroker broker, const Logger& logger)
    : CmpiManagedInstanceProvider(broker, logger, SharedPaths::ServeAll) {
    _logger.info("cxtor()");
    _logger.info("computer system MRA value = 0x%x)", 0U);
    giveHostNameToManagementProcessor(_logger);
    _worker.openIntervalConfiguration();
    _logger.info("TVQ Providers Version:%s\n", kPackageVersion);
}

TVQBaseServerProvider::~TVQBaseServerProvider() {
    _logger.info("dxtor()");
}

void TVQBaseServerProvider::_ensureInstancesBuilt(CmpiContext context) {
    const Access access(*this);
    _buildIfEmpty(context);
}

bool TVQBaseServerProvider::_buildIfEmpty(CmpiContext context) {
    if (_instanceCollection.size() != 0) {
        return false;
    }
    _builder._cmpiManagedInstanceFactory(context);
    return true;
}

void TVQBaseServerProvider::enumInstances(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) {
    AddOpStatusInstanceResult withStatus(result, _groupStatus);
    CmpiManagedInstanceProvider::enumInstances(context, path, withStatus);
}

void TVQBaseServerProvider::getInstance(CmpiContext context, const CmpiObjectPath& path, CmpiInstanceResult& result) {
    AddOpStatusInstanceResult withStatus(result, _groupStatus);
    CmpiManagedInstanceProvider::getInstance(context, path, withStatus);
}

std::uint32_t TVQBaseServerProvider::invokeMethod(CmpiContext context, const CmpiObjectPath& /*path*/,
                                                  const CmpiName& method, const CmpiArgs& in) {
    if (method == kPerformWork) {
        _backgroundWorker(context);
        return kDone;
    }
    if (method == "PostStatus") {
        const auto post = readStatusPost(_logger, in);
        _groupStatus.post(post.className, post.status);
        return kDone;
    }
    if (method == "SendTestIndication") {
        return _worker.queueTestEvent(readTestEvent(_logger, in)) ? kDone : kTestEventPending;
    }
    throw CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND);
}

void TVQBaseServerProvider::_backgroundWorker(CmpiContext context) {
    {
        const Access access(*this);
        // Each run, but no request, asks again for a hypervisor identity that the build could not read: on a host
        // where nobody serves it, every request would make an up-call in vain.
        if (!_buildIfEmpty(context)) {
            _builder._readMissingHypervisorBootInfo(context);
        }
    }
    _logger.info("::_backgroundWorker");
    _tellOfTakeOver();
    if (_indicationsActive) {
        _worker.run(context, _bootReport());
    }
}

/// A copy, so that alerts go out with no lock on the objects, and no build that runs again changes what they tell.
BootReport TVQBaseServerProvider::_bootReport() {
    const Access access(*this);
    return _builder.bootReport();
}

void TVQBaseServerProvider::cleanup(CmpiContext context) {
    if (_indicationsActive) {
        TVQ_BaseServerIndication(_logger).sendIndication({BaseServerEvent::ProviderUnloading, BootReport{}}, context);
    }
}

}  // namespace TVQ
