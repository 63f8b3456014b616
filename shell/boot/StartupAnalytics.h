/*
 * Keeps the start-up code apart from the SDK's analytics service: callers hold the interface, and
 * the implementation here hands each call straight on to the service it shares.
 */
#pragma once

#include "sdk/services/analytics/AnalyticsService.h"
#include "sdk/services/analytics/GamePhase.h"

#include <memory>

// What the start-up reports to the analytics service: frame times by phase, interactivity, pause,
// resume and shutdown.
class IStartupAnalytics {
 public:
  virtual ~IStartupAnalytics() = default;
  // The time is in milliseconds; Initializer::Update converts from seconds before calling.
  virtual void DoTrackFrameTime(Qavix::Metrics::Analytics::GamePhase phase, double frameTimeMs) = 0;
  // Called when the loading screen is hidden; OnStopInteractive follows when it is activated
  // again.
  virtual void OnStartInteractive() = 0;
  virtual void OnStopInteractive() = 0;
  virtual void OnAppPaused() = 0;
  virtual void OnAppResumed() = 0;
  virtual void OnAppShutdown() = 0;
};

// The analytics service of the track manager's analytics package.
class AnalyticsServiceStartupAnalytics final : public IStartupAnalytics {
 public:
  // The service must not be null, because the forwarding methods use it without a test. Shared
  // ownership keeps it alive as long as this object.
  explicit AnalyticsServiceStartupAnalytics(std::shared_ptr<Qavix::Metrics::Analytics::AnalyticsService> service)
      : _service(std::move(service)) {}
  void DoTrackFrameTime(Qavix::Metrics::Analytics::GamePhase phase, double frameTimeMs) override {
    _service->DoTrackFrameTime(phase, frameTimeMs);
  }
  void OnStartInteractive() override { _service->OnStartInteractive(); }
  void OnStopInteractive() override { _service->OnStopInteractive(); }
  void OnAppPaused() override { _service->OnAppPaused(); }
  void OnAppResumed() override { _service->OnAppResumed(); }
  void OnAppShutdown() override { _service->OnAppShutdown(); }

 private:
  std::shared_ptr<Qavix::Metrics::Analytics::AnalyticsService> _service;
};
