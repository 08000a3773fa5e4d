#include "common/ManagedResourceInterfaces/FcHbaMRA/PartNumbers.h"

#include <strings.h>

#include <cstdio>

#include "platform/util/Table.h"

namespace TVQ {
namespace {

/// By vendor, device, subsystem vendor and subsystem device id. These rows are invented: they stand for the models that
/// a real platform supports, and name no existing product.
constexpr Row<const char*, const char*> partNumberTable[] = {
    {"fc010410fc0a0001", "FC0401-001"}, {"fc010410fc0a0002", "FC0402-001"}, {"fc010810fc0a0011", "FC0801-001"},
    {"fc010810fc0a0012", "FC0802-001"}, {"fc011610fc0a0021", "FC1601-001"}, {"fc011610fc0a0022", "FC1602-001"},
    {"fc020420fc0a0101", "FC0401-002"}, {"fc020420fc0a0102", "FC0402-002"}, {"fc020820fc0a0111", "FC0801-002"},
    {"fc020820fc0a0112", "FC0802-002"}, {"fc021620fc0a0121", "FC1601-002"}, {"fc021620fc0a0122", "FC1602-002"},
};

}  // namespace

std::string partNumberOf(const PCIDevice& device, const Logger& logger) {
    logger.info("vendorID is 0x%04X, deviceID is 0x%04X, Sub vendorID is 0x%04X, Sub deviceID is 0x%04X ",
                device.vendorId, device.deviceId, device.subVendorId, device.subDeviceId);
    char key[17];
    std::snprintf(key, sizeof key, "%04x%04x%04x%04x", device.vendorId, device.deviceId, device.subVendorId,
                  device.subDeviceId);
    for (const auto& [model, partNumber] : partNumberTable) {
        if (strcasecmp(model, key) == 0) {
            logger.info(" Found partnumber..partnumberkeystr is %s and partNumber is %s,", key, partNumber);
            return partNumber;
        }
        logger.info(" PartNumber Not found...key doesnot exist..partnumberkeystr is %s and partNumber is  ", key);
    }
    return {};
}

}  // namespace TVQ
