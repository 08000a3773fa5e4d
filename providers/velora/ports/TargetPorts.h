// The drives' SAS ports, where the paths from the controller end.
#pragma once

#include "providers/velora/physical/DiskElement.h"

namespace TVQ {

/// An element that stands for one path to a drive, as it was when the element was made. It never looks for the drive
/// again, and so answers even when that has gone.
class TargetElement : public DiskElement {
public:
    /// The controller's port that the path runs through.
    const std::string& getPortName() const { return _path.getPort(); }
    int getPathStatus() const { return _path.getStatus(); }
    /// Tells the paths of one drive apart.
    int getPathIndex() const { return _pathIndex; }

protected:
    TargetElement(const Logger& logger, const char* className, VeloraController& controller,
                  const VeloraPhysicalDisk& disk, VeloraPhysicalPath path, int pathIndex)
        : DiskElement(logger, className, controller, disk), _path(std::move(path)), _pathIndex(pathIndex) {}

    std::string portKey() const;

private:
    VeloraPhysicalPath _path;
    int _pathIndex;
};

/// A drive's SAS port on one of its paths.
class TVQ_VXTSASPort final : public TargetElement {
public:
    static constexpr const char* kClassName = "TVQ_VXTSASPort";

    TVQ_VXTSASPort(const Logger& logger, VeloraController& controller, const VeloraPhysicalDisk& disk,
                   const VeloraPhysicalPath& path, int pathIndex)
        : TargetElement(logger, kClassName, controller, disk, path, pathIndex) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The SCSI target on that port.
class TVQ_VXTSASSCSIProtocolEndpoint final : public TargetElement {
public:
    static constexpr const char* kClassName = "TVQ_VXTSASSCSIProtocolEndpoint";

    TVQ_VXTSASSCSIProtocolEndpoint(const Logger& logger, VeloraController& controller, const VeloraPhysicalDisk& disk,
                                   const VeloraPhysicalPath& path, int pathIndex)
        : TargetElement(logger, kClassName, controller, disk, path, pathIndex) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace TVQ
