// What a controller is called. Every class and every alert takes these texts from here, so their paths agree.
#pragma once

#include <string>

#include "platform/cmpicpp/CmpiObjectPath.h"
#include "platform/hardware/VeloraControllerData.h"

namespace TVQ {

/// The controller's location; the null location when it cannot be read.
physloc_t physlocOf(const VeloraControllerData& data);

inline bool isPhyslocNull(const physloc_t& location) {
    return location == BMC_physloc_NULL;
}

/// Names the controller by where it sits. `number` is its place among the controllers, from 1.
std::string getControllerLocationID(const VeloraControllerData& data, int number);

/// The controller's unique name: its serial number as reported or, without one, its location id.
std::string getControllerSystemName(const VeloraControllerData& data, int number);

/// A name for people, such as "Velora in Slot 3".
std::string getControllerElementNamePrefix(const VeloraControllerData& data);

/// The same for the classes that do not call an external controller "External".
std::string getControllerElementName(const VeloraControllerData& data);

/// The two run together; one that cannot be read is empty.
std::string getManufacturerAndModel(const VeloraControllerData& data);

/// The controller's PCI device, which another package serves.
CmpiCpp::CmpiObjectPath makePCIDevicePath(const VeloraControllerData& data);

}  // namespace TVQ
