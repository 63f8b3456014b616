/*
 * Checks the parts around the analytics service one at a time: the sampler that decides what is
 * tracked, the hooks that tell listeners, the settings builder, the shared state and the package
 * that owns the services. Sampler and hooks both pass one mutable argument object to subscribed
 * handlers, but the sampler reads an answer back from it. Both stop asking their handlers once
 * disposed. No fixture is used, so each test builds the objects it needs, with in-memory
 * preferences and a recording track service where those are required.
 */
#include "sdk/services/analytics/AnalyticsSampler.h"

#include <gtest/gtest.h>

#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/analytics/AnalyticsHooks.h"
#include "sdk/services/analytics/AnalyticsPackage.h"
#include "sdk/services/analytics/SharedState.h"
#include "tests/sdk/services/analytics/RecordingTrackService.h"

namespace Qavix::Metrics::Analytics::Testing {
namespace {

// The constructor argument is the answer given when nobody has subscribed, and leaving it out
// means true.
TEST(AnalyticsSamplerTest, AnswersTheDefaultWithoutHandlers) {
  AnalyticsSampler off(false);
  EXPECT_FALSE(off.ShouldTrackCount("c", {}));
  EXPECT_FALSE(off.ShouldTrackFrameTime(GamePhase::InGame, ""));
  EXPECT_FALSE(off.ShouldTrackGameLanguage());
  AnalyticsSampler on;
  EXPECT_TRUE(on.ShouldTrackLevelUp());
  EXPECT_TRUE(on.DefaultTrackAll());
}

TEST(AnalyticsSamplerTest, TheLastHandlerDecides) {
  AnalyticsSampler sampler;
  std::string seen;
  // This handler still runs when a later one overrules it, which the captured counter name proves.
  sampler.Count.Subscribe([&](AnalyticsSampler&, CountSamplerEventArgs& e) {
    seen = e.Counter;
    e.Tracked = false;
  });
  // The returned token is kept because Unsubscribe needs it. Once this handler is gone, the false
  // set by the first one stands.
  const auto second = sampler.Count.Subscribe([](AnalyticsSampler&, CountSamplerEventArgs& e) { e.Tracked = true; });
  EXPECT_TRUE(sampler.ShouldTrackCount("coins", {}));
  EXPECT_EQ(seen, "coins");
  sampler.Count.Unsubscribe(second);
  EXPECT_FALSE(sampler.ShouldTrackCount("coins", {}));
  sampler.Dispose();
  EXPECT_TRUE(sampler.ShouldTrackCount("coins", {}));  // default, handlers no longer asked
}

TEST(AnalyticsHooksTest, RaisesReachHandlersInOrderUntilDisposed) {
  AnalyticsHooks hooks;
  hooks.RaiseAppStarted();  // nobody listens: nothing happens
  std::vector<std::string> calls;
  // Handlers get the raising object itself as sender, not a copy, so the addresses must match.
  hooks.Crash.Subscribe([&](AnalyticsHooks& sender, CrashEventArgs& e) {
    EXPECT_EQ(&sender, &hooks);
    calls.push_back("a:" + e.CrashInfo);
  });
  hooks.Crash.Subscribe([&](AnalyticsHooks&, CrashEventArgs& e) { calls.push_back("b:" + e.CrashInfo); });
  hooks.RaiseCrash("boom");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:boom", "b:boom"}));
  hooks.Dispose();
  // Disposing drops the listeners without making a later raise an error; the list simply stays at
  // two entries.
  hooks.RaiseCrash("again");
  EXPECT_EQ(calls.size(), 2u);
}

TEST(AnalyticsSettingsTest, BuildRefusesValuesOutOfRange) {
  using Builder = AnalyticsSettings::Builder;
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // That lets the table be constexpr.
    void (*tweak)(Builder&);
    bool ok;
  };
  // Zero is judged field by field: it is accepted for MaxFrameTimeStored, where it switches frame
  // storing off, but refused for the heartbeat period and the limiter multiplier.
  static constexpr Case cases[] = {
      {"defaults", [](Builder&) {}, true},
      {"max frame -1", [](Builder& b) { b.MaxFrameTimeStored = -1; }, false},
      {"max frame 0", [](Builder& b) { b.MaxFrameTimeStored = 0; }, true},
      {"heartbeat 0", [](Builder& b) { b.TelemetryHeartBeatPeriod = TimeSpan::zero(); }, false},
      {"cold start -1", [](Builder& b) { b.ColdStartLoadTime = -1; }, false},
      {"multiplier 0", [](Builder& b) { b.FrameRateLimiterMultiplier = 0; }, false},
      {"no demographic", [](Builder& b) { b.Demographic.reset(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new builder for each case keeps one tweak from spoiling the next.
    Builder builder(std::string("app"), std::string("1.0"));
    c.tweak(builder);
    // Build reports a refused value by returning null, so callers have to test the pointer.
    EXPECT_EQ(builder.Build() != nullptr, c.ok);
  }
}

TEST(AnalyticsSettingsTest, BuilderDefaultsAndMissingTexts) {
  // One missing text leaves both unset, even though a version was passed, and Build still succeeds
  // with neither.
  AnalyticsSettings::Builder missing(std::nullopt, std::string("1.0"));
  EXPECT_FALSE(missing.AppId.has_value());
  EXPECT_FALSE(missing.AppVersion.has_value());
  const auto settings = missing.Build();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->NewSessionAfterInactivityTimeSpan, std::chrono::minutes(15));
  EXPECT_FLOAT_EQ(settings->LowFrameRateInMs, 66.6666641f);
  EXPECT_EQ(settings->MaxFrameTimeStored, 250);
  // A builder can also start from finished settings and takes over their values, here the
  // demographic.
  const AnalyticsSettings::Builder copy(settings);
  EXPECT_EQ(copy.Demographic, settings->Demographic);
}

TEST(SharedStateTest, PhaseTextsAndUserData) {
  // The hyphen is added just when there is user data, so the plain phase name stays unchanged.
  EXPECT_EQ(SharedState::GetCurrentGamePhase(GamePhase::InAppStartLoading, ""), "InAppStartLoading");
  EXPECT_EQ(SharedState::GetCurrentGamePhase(GamePhase::InAppStartLoading, "x"), "InAppStartLoading-x");
  EXPECT_EQ(SharedState::GetCurrentGamePhase(GamePhase::InGame, "tutorial"), "InGame-tutorial");
  auto settings = AnalyticsSettings::Builder(std::string("a"), std::string("1")).Build();
  SharedState state(settings, std::make_shared<RecordingTrackService>(),
                    std::make_shared<Qavix::Core::Util::InMemoryPreferences>());
  state.SetCurrentUserData(std::string_view("x"));
  EXPECT_EQ(state.CurrentUserData(), "x");
  // An absent value resets the user data to empty text rather than keeping "x".
  state.SetCurrentUserData(std::optional<std::string>());
  EXPECT_EQ(state.CurrentUserData(), "");
}

TEST(AnalyticsPackageTest, ReadsGiveNoneOnceDisposedOrWhenEmpty) {
  auto settings = AnalyticsSettings::Builder(std::string("a"), std::string("1")).Build();
  AnalyticsPackage package(settings, std::make_shared<RecordingTrackService>(),
                           std::make_shared<Qavix::Core::Util::InMemoryPreferences>());
  // Read once before disposal, so that the nulls below are known to come from Dispose. Calling
  // Dispose twice is accepted.
  EXPECT_NE(package.AnalyticsService(), nullptr);
  package.Dispose();
  package.Dispose();
  EXPECT_EQ(package.AnalyticsService(), nullptr);
  EXPECT_EQ(package.AnalyticsHooks(), nullptr);
  // Without settings the package can still be constructed, but it has no service to hand out.
  AnalyticsPackage empty(nullptr, std::make_shared<RecordingTrackService>(), nullptr);
  EXPECT_EQ(empty.AnalyticsService(), nullptr);
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics::Testing
