// The text of each device code; "Unknown" for a code that has none.
#pragma once

#include "platform/hardware/VeloraCodes.h"

namespace TVQ {

// Controllers
const char* operationalStatusToStr(ControllerOperationalStatus code);
const char* batteryStatusToStr(BatteryStatus code);
const char* cacheHasBatteryToStr(CacheHasBattery code);
const char* cacheStatusToStr(CacheStatus code);
const char* cacheBoardPresentToStr(DeviceCode code);
const char* cacheStateToStr(DeviceCode code);
const char* kvrToStr(DeviceCode code);
const char* rebuildPriorityToStr(DeviceCode code);
const char* expandPriorityToStr(DeviceCode code);

// Enclosures
const char* OverallStatusToStr(EnclosureStatus code);
const char* FanStatusToStr(FanStatus code);
const char* PowerSupplyStatusToStr(PowerSupplyStatus code);
const char* TempSensorStatusToStr(TempSensorStatus code);

// Physical drives
const char* diskStatusToStr(DiskStatus code);
const char* diskConfigToStr(DiskConfiguration code);
const char* SSDWearStatusToStr(SSDWearStatus code);
const char* diskLastFailureReasonToStr(DeviceCode code);

// Logical drives
const char* statusToStr(VolumeStatus code);
const char* toleranceToStr(FaultTolerance code);

}  // namespace TVQ
