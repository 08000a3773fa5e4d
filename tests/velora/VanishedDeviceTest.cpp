// The drive and enclosure classes once their device has left the controller's accepted snapshot. Through the broker
// no request meets them so: the worker removes their objects in the run that accepts the snapshot. They are built
// here on a controller of their own.
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "providers/velora/physical/Associations.h"
#include "tests/support/HostRoot.h"
#include "tests/support/LogCapture.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kDiskGone =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location";
constexpr const char* kDiskGoneWithoutBlank =
    "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";
constexpr const char* kSerialGone = "getInstance, findPhysicalDiskInVector could not find drive based on serial #";
constexpr const char* kEnclosureGone = "getInstance, findEnclosureInVector could not find enclosure";
constexpr const char* kLocationGone = "getInstance, findEnclosureInVector could not find drive based on serial #";

Json minimalHost() {
    auto description = exampleHost("minimal");
    description["Settings"]["LogLevel"] = "info";
    return description;
}

class VanishedDevice : public ::testing::Test {
protected:
    using Make = std::function<std::unique_ptr<CmpiManagedInstance>()>;

    struct Kind {
        const char* className;
        Make make;
        const char* goneText;
    };

    VanishedDevice() {
        accept();
        _disk = controller.getLastAllPhysicalDisks()[0];
        _enclosure = controller.getLastAllEnclosures()[0];
    }

    void accept() {
        controller.setLastVXData(controller.readVXData());
        controller.setLastDiskVectors(controller.readDiskVectors());
    }

    /// The controller loses its drives and enclosures, and accepts that.
    void removeDevices() {
        auto& described = host.description["Controllers"][0];
        described["PhysicalDisks"] = described["Enclosures"] = described["LogicalDisks"] = Json::array();
        host.save();
        accept();
    }

    template <class Element>
    Kind disk(const char* goneText) {
        return {Element::kClassName, [this] { return std::make_unique<Element>(logger, controller, _disk); }, goneText};
    }

    template <class Element>
    Kind enclosure(const char* goneText) {
        return {Element::kClassName, [this] { return std::make_unique<Element>(logger, controller, _enclosure); },
                goneText};
    }

    std::vector<Kind> kinds() {
        return {
            disk<TVQ_VXDiskDrive>(kDiskGoneWithoutBlank),
            disk<TVQ_VXStorageExtent>(kDiskGone),
            disk<TVQ_VXMediaAccessStatData>(kDiskGoneWithoutBlank),
            disk<TVQ_VXDiskDriveFirmware>(kSerialGone),
            disk<TVQ_VXBeaconDriveCarrierAppFirmware>(kSerialGone),
            disk<TVQ_VXBeaconDriveCarrierBootldrFirmware>(kSerialGone),
            disk<TVQ_VXDiskPhysicalPackage>(kDiskGone),
            disk<TVQ_VXDiskDriveLocation>(kDiskGone),
            enclosure<TVQ_VXStorageEnclosure>(kEnclosureGone),
            enclosure<TVQ_VXStorageEnclosureProcessor>(kEnclosureGone),
            enclosure<TVQ_VXEnclosureFirmware>(kEnclosureGone),
            enclosure<TVQ_VXDriveCage>(kEnclosureGone),
            enclosure<TVQ_VXDriveCageLocation>(kLocationGone),
            enclosure<TVQ_VXStorageEnclosureLocation>(kLocationGone),
        };
    }

    HostRoot host{minimalHost()};
    VeloraController controller{1};
    Logger logger{"test"};

private:
    // Copies: a new snapshot would take the records away.
    VeloraPhysicalDisk _disk;
    VeloraEnclosure _enclosure;
};

TEST_F(VanishedDevice, EveryClassLogsItsMakingAndEndUnderItsName) {
    for (const auto& kind : kinds()) {
        LogCapture log;
        kind.make().reset();
        const std::string source = std::string("[info] test:") + kind.className + ": ";
        EXPECT_THAT(log.take(), ElementsAre(source + "cxtor()", source + "dxtor()"));
    }
}

TEST_F(VanishedDevice, KeepsItsNameButFailsItsInstanceWithItsOwnText) {
    for (const auto& kind : kinds()) {
        SCOPED_TRACE(kind.className);
        const auto element = kind.make();
        const auto path = element->getPath();
        ASSERT_NO_THROW(element->getInstance());

        removeDevices();
        LogCapture log;
        EXPECT_EQ(element->getPath(), path);
        try {
            element->getInstance();
            ADD_FAILURE() << "an instance of a device that is gone";
        } catch (const CmpiStatus& status) {
            EXPECT_EQ(status.getRC(), CMPI_RC_ERROR_SYSTEM);
            EXPECT_EQ(status.getMsg(), kind.goneText);
        }
        EXPECT_THAT(log.take(), ElementsAre(std::string("[error] test:") + kind.className + ": " + kind.goneText));

        host.description = minimalHost();
        host.save();
        accept();
    }
}

TEST_F(VanishedDevice, IdentifyingADriveThatIsGoneReachesNoHardware) {
    const TVQ_VXDiskDrive drive(logger, controller, controller.getLastAllPhysicalDisks()[0]);
    removeDevices();
    LogCapture log;
    EXPECT_EQ(drive.invokeMethod("Identify", CmpiArgs({{"Duration", std::uint32_t{30}}})), MethodResult::NotHandled);
    EXPECT_THAT(log.take(),
                ElementsAre("[error] test:TVQ_VXDiskDrive: invokeMethod,findPhysicalDiskInVector could not find drive "
                            "based on serial # or location",
                            "[warn] test:TVQ_VXDiskDrive: :invokeMethod Identify, failed to extract Duration arg"));
    EXPECT_THAT(host.takeHardwareEvents(), IsEmpty());
}

}  // namespace
}  // namespace TVQ::Testing
