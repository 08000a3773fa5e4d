// A short summary of each controller, in the hypervisor's own namespace. The views have no associations.
#pragma once

#include "platform/framework/OperationalStatus.h"
#include "providers/velora/controller/ControllerElement.h"

namespace TVQ {

inline constexpr const char* kViewNamespace = "root/cimv2";

/// Unlike the other elements, a view shows the controller's live data; its keys are fixed when it is made.
class SummaryView : public ControllerElement {
protected:
    SummaryView(const Logger& logger, const char* className, VeloraController& controller)
        : ControllerElement(logger, className, controller, kViewNamespace) {}

    /// What the views call the controller, such as "QXVX1".
    std::string controllerLabel() const { return concat("QXVX", getControllerIndex()); }

    /// The path of a device of the host's computer system.
    CmpiObjectPath makeHostDevicePath(const std::string& deviceId) const;

    void logEntry(const char* function) const { _logger.info("%s::%s", getClassName(), function); }
};

class QXLN_VXController final : public SummaryView {
public:
    static constexpr const char* kClassName = "QXLN_VXController";

    /// Consumes the controller's count of significant changes, so it is made before the volume and extent views.
    QXLN_VXController(const Logger& logger, VeloraController& controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// The count of significant changes, if it has moved. The caller consumes it once the volume and extent views are
    /// rebuilt, so that a rescan that fails is tried again.
    std::optional<unsigned> needsRescan() const;

private:
    HealthState healthState(const VeloraControllerData& data) const;
};

class QXLN_VXControllerFirmware final : public SummaryView {
public:
    static constexpr const char* kClassName = "QXLN_VXControllerFirmware";

    QXLN_VXControllerFirmware(const Logger& logger, VeloraController& controller)
        : SummaryView(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string elementName() const { return "Velora Controller " + controllerLabel(); }
};

class QXLN_VXBattery final : public SummaryView {
public:
    static constexpr const char* kClassName = "QXLN_VXBattery";

    QXLN_VXBattery(const Logger& logger, VeloraController& controller) : SummaryView(logger, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string elementName() const { return "Battery on " + controllerLabel(); }
};

/// The logical drive at one position, from 0, of the controller's live list.
class QXLN_VXStorageVolume final : public SummaryView {
public:
    static constexpr const char* kClassName = "QXLN_VXStorageVolume";

    QXLN_VXStorageVolume(const Logger& logger, VeloraController& controller, std::size_t position);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::size_t _position;
    std::string _deviceId;
    std::vector<std::size_t> _memberPositions;  // among the physical drives: the data drives, then the spares
};

/// The physical drive at one position, from 0, of the controller's live list.
class QXLN_VXStorageExtent final : public SummaryView {
public:
    static constexpr const char* kClassName = "QXLN_VXStorageExtent";

    QXLN_VXStorageExtent(const Logger& logger, VeloraController& controller, std::size_t position);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::size_t _position;
    std::string _deviceId;
};

}  // namespace TVQ
