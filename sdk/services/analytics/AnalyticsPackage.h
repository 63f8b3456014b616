#pragma once

// Builds and owns the metrics pipeline: shared state, service, hooks, sampler and telemetry. The
// game builds one at start-up and keeps it for the life of the app. With a missing argument the
// package stays empty and every read gives none.

#include <memory>

#include "sdk/foundation/util/PreferencesBase.h"
#include "sdk/services/analytics/AnalyticsHooks.h"
#include "sdk/services/analytics/AnalyticsSampler.h"
#include "sdk/services/analytics/AnalyticsService.h"
#include "sdk/services/analytics/AnalyticsSettings.h"
#include "sdk/services/analytics/AnalyticsTelemetry.h"
#include "sdk/services/analytics/SharedState.h"
#include "sdk/services/analytics/adapters/TrackServiceBase.h"

namespace Qavix::Metrics::Analytics {

class AnalyticsPackage {
 public:
  AnalyticsPackage(AnalyticsSettingsPtr settings, std::shared_ptr<Adapters::TrackServiceBase> trackService,
                   std::shared_ptr<Qavix::Core::Util::PreferencesBase> preferences);
  virtual ~AnalyticsPackage();
  AnalyticsPackage(const AnalyticsPackage&) = delete;
  AnalyticsPackage& operator=(const AnalyticsPackage&) = delete;

  std::shared_ptr<Analytics::AnalyticsService> AnalyticsService() const;
  std::shared_ptr<Analytics::AnalyticsHooks> AnalyticsHooks() const;
  std::shared_ptr<Analytics::AnalyticsSampler> AnalyticsSampler() const;
  std::shared_ptr<Analytics::AnalyticsTelemetry> AnalyticsTelemetry() const;
  // For tests: the state the parts share (its clock can be replaced).
  const std::shared_ptr<Analytics::SharedState>& SharedState() const { return mSharedState; }

  void Dispose() { Dispose(true); }
  virtual void Dispose(bool disposing);

 private:
  std::shared_ptr<Analytics::SharedState> mSharedState;
  std::shared_ptr<Analytics::AnalyticsService> mService;
  std::shared_ptr<Analytics::AnalyticsHooks> mHooks;
  std::shared_ptr<Analytics::AnalyticsSampler> mSampler;
  std::shared_ptr<Analytics::AnalyticsTelemetry> mTelemetry;
  bool mDisposed = false;
};

}  // namespace Qavix::Metrics::Analytics
