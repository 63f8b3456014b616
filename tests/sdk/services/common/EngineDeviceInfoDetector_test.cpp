/*
 * Checks that the services' device detector passes on the values of DeviceInfo unchanged and that
 * both share one tablet override.
 */
#include "sdk/services/common/EngineDeviceInfoDetector.h"

#include <gtest/gtest.h>

#include "sdk/foundation/platform/DeviceInfo.h"

namespace {

using Qavix::Core::Platform::DeviceInfo;
using Qavix::Qdk::Services::Common::EngineDeviceInfoDetector;

TEST(EngineDeviceInfoDetectorTest, ReadsTheDeviceInformationAsItIs) {
  EngineDeviceInfoDetector detector;
  EXPECT_EQ(detector.ClientId(), DeviceInfo::ClientId());
  EXPECT_EQ(detector.OperatingSystem(), DeviceInfo::OperatingSystem());
  EXPECT_EQ(detector.DeviceModel(), DeviceInfo::DeviceModel());
  EXPECT_EQ(detector.DeviceUniqueIdentifier(), DeviceInfo::DeviceUniqueIdentifier());
  // The override is static and outlives the test, so it is cleared again below to keep it from
  // reaching later tests.
  EngineDeviceInfoDetector::SetOverrideIsTablet(true);
  EXPECT_EQ(DeviceInfo::OverrideIsTablet(), true);
  EngineDeviceInfoDetector::SetOverrideIsTablet(std::nullopt);
  EXPECT_FALSE(EngineDeviceInfoDetector::OverrideIsTablet().has_value());
}

}  // namespace
