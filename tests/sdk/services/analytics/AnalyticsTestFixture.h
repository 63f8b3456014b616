#pragma once

// The smallest real pipeline: a package over a recording track facade and in-memory preferences,
// with a wall clock and a monotonic clock both driven by the test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/analytics/AnalyticsPackage.h"
#include "tests/sdk/services/analytics/RecordingTrackService.h"

namespace Qavix::Metrics::Analytics::Testing {

class AnalyticsTestFixture : public ::testing::Test {
 protected:
  void SetUp() override { Build(); }

  // Rebuilds the package with the same preferences, as the next launch of the app would.
  void Build(const std::function<void(AnalyticsSettings::Builder&)>& tweak = {}) {
    AnalyticsSettings::Builder builder(std::string("app1"), std::string("1.2.3"));
    if (tweak) tweak(builder);
    settings = builder.Build();
    track = std::make_shared<RecordingTrackService>();
    package = std::make_unique<AnalyticsPackage>(settings, track, prefs);
    package->SharedState()->UtcNowFunction = [this] { return now; };
    package->AnalyticsTelemetry()->ElapsedTimeFunction = [this] { return elapsed; };
    service = package->AnalyticsService();
  }

  void Advance(TimeSpan span) {
    now = Plus(now, span);
    elapsed += span;
  }

  std::string Key(const std::string& sub) const { return "Qavix_Metrics_Analytics_" + sub + "_app1"; }

  DateTime now = DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, DateTime::Kind::Utc);
  TimeSpan elapsed{};
  std::shared_ptr<Qavix::Core::Util::InMemoryPreferences> prefs =
      std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  AnalyticsSettingsPtr settings;
  std::shared_ptr<RecordingTrackService> track;
  std::unique_ptr<AnalyticsPackage> package;
  std::shared_ptr<AnalyticsService> service;
};

inline std::optional<Adapters::Taxonomy> Tax(std::optional<std::string> k, std::optional<std::string> p = {},
                                             std::optional<std::string> c = {}, std::optional<std::string> f = {},
                                             std::optional<std::string> g = {}) {
  return Adapters::Taxonomy(Adapters::ParamEnforcer::UseNamedParameters, k, p, c, f, g);
}

}  // namespace Qavix::Metrics::Analytics::Testing
