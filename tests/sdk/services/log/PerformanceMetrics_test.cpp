/*
 * Pins the exact JSON text that each metric class under test writes, so that a renamed key, a
 * changed key order or a null that turns into a left-out key fails a test. Fields are set
 * directly, ToJson builds the object, and the serialized string is compared with a literal.
 */
#include "sdk/services/log/PerformanceMetricLevel.h"

#include <gtest/gtest.h>

#include "sdk/foundation/json/Json.h"
#include "sdk/services/log/PerformanceMetricLast60Seconds.h"
#include "sdk/services/log/PerformanceMetricLoginFunnel.h"
#include "sdk/services/log/PerformanceMetricLoginFunnelFailure.h"
#include "sdk/services/log/PerformanceMetricStutterLevel.h"

namespace Qavix::Qdk::Services::Log {
namespace {

// Takes the interface so that one helper serves every metric here; comparing text rather than a
// parsed object makes key order count.
std::string Text(const IPerformanceMetric& m) {
  return Core::Json::Serialize(Core::Json::JsonValue(m.ToJson()));
}

TEST(PerformanceMetricsTest, LevelWritesLoadTimeKeysAsNullAndNoDeviceKeys) {
  PerformanceMetricLevel level;
  level.LevelId = "3";
  level.Sequence = "1";
  EXPECT_EQ(level.Metric(), "level");
  EXPECT_EQ(Text(level), R"({"defconId":null,"loadDataType":null,"loadTimeMS":null,"sessionId":null,"skillLevel":null,)"
                         R"("levelId":"3","sequence":"1"})");
}

TEST(PerformanceMetricsTest, DeviceKeysComeFirstAndOnlyWhenNotEmpty) {
  PerformanceMetricStutterLevel stutter;
  stutter.DeviceModel = "m";
  // An empty device value is treated like an unset one and its key is left out, while the unset
  // level id still appears as null.
  stutter.BuildId = "";
  stutter.NetworkCarrier = "c";
  stutter.StutterRate = "0.5";
  EXPECT_EQ(stutter.Metric(), "stutter_level");
  EXPECT_EQ(Text(stutter),
            R"({"deviceModel":"m","networkCarrier":"c","levelId":null,"sessionId":null,"stutterRate":"0.5"})");
}

TEST(PerformanceMetricsTest, LoginFunnelLeavesOutAnEmptyConfirmationMethod) {
  PerformanceMetricLoginFunnel funnel;
  funnel.Category = "login";
  EXPECT_EQ(Text(funnel), R"({"category":"login","loginType":null,"context":null,"funnelStep":null})");
  funnel.ConfirmationMethod = "sms";
  EXPECT_EQ(funnel.ToJson().Find("confirmationMethod")->AsString()->c_str(), std::string("sms"));
  PerformanceMetricLoginFunnelFailure failure;
  failure.ErrorMessage = "bad";
  EXPECT_EQ(Text(failure),
            R"({"category":null,"loginType":null,"context":null,"funnelStep":null,"errorMessage":"bad"})");
}

TEST(PerformanceMetricsTest, LastSixtySecondsNeverWritesItsLevel) {
  PerformanceMetricLast60Seconds last;
  last.LevelId = "4";
  last.AvgFrameTimeMS = "16";
  // LevelId was set to "4" above, so the missing key is a property of this metric and not the
  // result of an empty field.
  EXPECT_FALSE(last.ToJson().ContainsKey("levelId"));
  EXPECT_EQ(Text(last),
            R"({"avgFrameTimeMS":"16","defcon":null,"maxFrameTimeMS":null,"memUsageMB":null,"sessionId":null})");
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Log
