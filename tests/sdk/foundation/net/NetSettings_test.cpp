/*
 * Pins the defaults of the network settings, the conversion of float seconds to whole milliseconds
 * in a setter, and the copy made through the builder. Each test works on settings of its own, so
 * no change carries over.
 */
#include "sdk/foundation/net/NetSettings.h"

#include <gtest/gtest.h>

namespace {

using Qavix::Core::Net::NetSettings;
using namespace std::chrono_literals;

TEST(NetSettingsTest, DefaultsComeFromTheBuilder) {
  NetSettings settings;
  EXPECT_EQ(settings.ActiveCheckTimeoutTimeSpan(), 10s);
  EXPECT_EQ(settings.ActiveCheckArtificialLatency(), 0ms);
  EXPECT_EQ(settings.PeriodicCheckDelayTimeSpan(), 10s);
  EXPECT_EQ(settings.ActiveCheckUrl(), NetSettings::DefaultActiveCheckUrl);
  EXPECT_EQ(settings.ActiveCheckPort(), 80);
  EXPECT_FLOAT_EQ(settings.LagSignalThresholdFraction(), 0.5f);
  EXPECT_EQ(settings.DefaultTimeoutTimeSpan(), 60s);
  EXPECT_EQ(settings.DefaultProgressTimeoutTimeSpan(), 0ms);
  EXPECT_EQ(settings.MaxInternalErrorRetries(), 3);
  EXPECT_EQ(settings.MaxConcurrentRequests(), 10);
  EXPECT_EQ(settings.WebQueueWaitForInternetTimeoutTimeSpan(), 5s);
  EXPECT_EQ(settings.RequestImplementation(), NetSettings::Implementation::EngineWebRequest);
}

TEST(NetSettingsTest, SecondsRoundToTheNearestMillisecond) {
  struct Case {
    float seconds;
    std::chrono::milliseconds span;
  };
  // 0.0004 s is 0.4 ms and goes down to 0, while 0.0006 s is 0.6 ms and goes up to 1 ms. Plain
  // truncation would give 0 for both.
  constexpr Case cases[] = {{2.5f, 2500ms}, {0.0004f, 0ms}, {0.0006f, 1ms}, {60.0f, 60000ms}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    NetSettings settings;
    settings.SetDefaultTimeout(c.seconds);
    EXPECT_EQ(settings.DefaultTimeoutTimeSpan(), c.span);
  }
}

TEST(NetSettingsTest, BuilderCopiesEveryFieldAndTheCopyIsIndependent) {
  NetSettings settings;
  // These four values all differ from the defaults, so a field the builder dropped would show up
  // as port 80 or 3 retries. The zero wait must be copied as a real value, not taken as unset.
  settings.SetActiveCheckUrl("reach.example");
  settings.SetActiveCheckPort(8080);
  settings.SetMaxInternalErrorRetries(1);
  settings.SetWebQueueWaitForInternetTimeout(0);
  NetSettings copy = NetSettings::Builder(settings).Build();
  EXPECT_EQ(copy.ActiveCheckUrl(), "reach.example");
  EXPECT_EQ(copy.ActiveCheckPort(), 8080);
  EXPECT_EQ(copy.MaxInternalErrorRetries(), 1);
  EXPECT_EQ(copy.WebQueueWaitForInternetTimeoutTimeSpan(), 0ms);
  copy.SetActiveCheckPort(1);
  EXPECT_EQ(settings.ActiveCheckPort(), 8080);
}

}  // namespace
