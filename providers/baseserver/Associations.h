/*
 * Declares the associations that tie the computer system to its operating system, chassis,
 * products and firmware. Where the two ends say everything, an association is an alias of the
 * `Association` template, with the class name, the ends and their roles as arguments. Where an
 * instance needs more, a function is passed to the template or a class overrides `getInstance`.
 * The ends are objects made earlier, so an association can only be created after them.
 */
#pragma once

#include "providers/baseserver/ServerFirmware.h"
#include "providers/baseserver/ServerProducts.h"
#include "providers/baseserver/TVQ_ComputerSystem.h"
#include "providers/baseserver/TVQ_ComputerSystemChassis.h"
#include "providers/baseserver/TVQ_OperatingSystem.h"
#include "providers/baseserver/TVQ_TVQSoftwareIdentity.h"
#include "providers/common/Association.h"

namespace TVQ {

// The operating system.

using TVQ_RunningOS =
    Association<"TVQ_RunningOS", End<TVQ_OperatingSystem, "Antecedent">, End<TVQ_ComputerSystem, "Dependent">>;

using TVQ_InstalledOS = Association<"TVQ_InstalledOS", End<TVQ_OperatingSystem, "PartComponent">,
                                    End<TVQ_ComputerSystem, "GroupComponent">>;

// Chassis and products.

class TVQ_ComputerSystemPackage final
    : public Association<"TVQ_ComputerSystemPackage", End<TVQ_ComputerSystemChassis, "Antecedent">,
                         End<TVQ_ComputerSystem, "Dependent">> {
public:
    // The ends are passed in the order of the `End` arguments above, the chassis before the
    // system. `data` is read only here.
    TVQ_ComputerSystemPackage(const Logger& logger, const TVQ_ComputerSystemChassis& chassis,
                              const TVQ_ComputerSystem& system, const ComputerSystemMRADataObject& data)
        : Association(logger, chassis, system), _platformGUID(data.getSystemUUID()) {}

    CmpiInstance getInstance() const override;

private:
    // A copy taken at construction, so that `getInstance` does not need the data object, which
    // lives only while the instances are built.
    const std::optional<std::string> _platformGUID;
};

using TVQ_ServerProductPhysicalComponent =
    Association<"TVQ_ServerProductPhysicalComponent", End<TVQ_ComputerSystemChassis, "PartComponent">,
                End<TVQ_ServerProduct, "GroupComponent">, KeyOrder::SecondEndFirst>;

using TVQ_ProductParentChild = Association<"TVQ_ProductParentChild", End<TVQ_ServerProduct, "Child">,
                                           End<TVQ_AggregateProduct, "Parent">, KeyOrder::SecondEndFirst>;

// The provider package and the programmable logic.

using TVQ_TVQInstalledSoftwareIdentity =
    Association<"TVQ_TVQInstalledSoftwareIdentity", End<TVQ_TVQSoftwareIdentity, "InstalledSoftware">,
                End<TVQ_ComputerSystem, "System">>;

// Has to be declared before the alias below, which takes it as a template argument.
void addLogicFirmwareStatus(CmpiInstance& instance);

using TVQ_CPLDElementFirmwareIdentity =
    Association<"TVQ_CPLDElementFirmwareIdentity", End<TVQ_ComputerSystem, "Dependent">,
                End<TVQ_CPLDFirmware, "Antecedent">, KeyOrder::SecondEndFirst, addLogicFirmwareStatus>;

using TVQ_CPLDInstalledFirmwareIdentity =
    Association<"TVQ_CPLDInstalledFirmwareIdentity", End<TVQ_CPLDFirmware, "InstalledSoftware">,
                End<TVQ_ComputerSystem, "System">, KeyOrder::SecondEndFirst>;

// The system firmware. It is served even when the computer system is not, so that end is a path.

/// An association that logs each request made of it.
template <class Declaration>
class Traced : public Declaration {
public:
    using Declaration::Declaration;

    // The base depends on a template parameter, so `_logger` is found only through `this->`.
    CmpiObjectPath getPath() const override {
        this->_logger.info("getPath()");
        return Declaration::getPath();
    }

    // Naming `Declaration::` calls the base's version directly; an unqualified call would come
    // back to the override and never end.
    CmpiInstance getInstance() const override {
        this->_logger.info("getInstance()");
        return Declaration::getInstance();
    }
};

// A request passes through three levels: `getInstance` here calls that of `Traced`, which logs and
// calls that of `Association`. The status is added last, and depends on whether the firmware, the
// second end, is active.
class TVQ_SystemElementFirmwareIdentity final
    : public Traced<Association<"TVQ_SystemElementFirmwareIdentity", PathEnd<"Dependent">,
                                End<TVQ_SystemFirmware, "Antecedent">, KeyOrder::SecondEndFirst>> {
public:
    using Traced::Traced;

    CmpiInstance getInstance() const override;
};

using TVQ_SystemInstalledFirmwareIdentity = Traced<Association<"TVQ_SystemInstalledFirmwareIdentity", PathEnd<"System">,
                                                               End<TVQ_SystemFirmware, "InstalledSoftware">>>;

}  // namespace TVQ
