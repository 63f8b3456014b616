#pragma once

// The metrics pipeline's settings. Built once by the builder, which supplies the defaults and
// refuses values the pipeline cannot work with; handed out as a shared constant, so only the
// Demographic profile (shared, mutable) changes after Build.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/services/analytics/AnalyticsTime.h"
#include "sdk/services/analytics/Demographic.h"
#include "sdk/services/analytics/Environment.h"

namespace Qavix::Metrics::Analytics {

namespace Adapters {
class LogServiceBase;
class UserAcquisitionAdapterBase;
}  // namespace Adapters

struct AnalyticsSettingsFields {
  std::optional<std::string> AppId;
  std::optional<std::string> AppVersion;
  bool IsOffline = false;
  Analytics::Environment Environment = Analytics::Environment::Production;
  bool TrackNonCritical = true;
  bool WasAlreadyInstalled = false;
  std::shared_ptr<Adapters::LogServiceBase> LogServiceFacade;
  bool LogServiceAnalyticsRequired = true;
  std::shared_ptr<Analytics::Demographic> Demographic = std::make_shared<Analytics::Demographic>();
  std::shared_ptr<Adapters::UserAcquisitionAdapterBase> UserAcquisitionAdapter;
  std::int32_t ColdStartLoadTime = 0;  // seconds
  TimeSpan NewSessionAfterInactivityTimeSpan = std::chrono::minutes(15);
  TimeSpan AutoSaveEndSessionAfterTimeSpan = std::chrono::minutes(1);
  TimeSpan BetweenLanguageLogTimeSpan = std::chrono::hours(24 * 7);
  TimeSpan BetweenDemographicLogTimeSpan = std::chrono::hours(24 * 7);
  TimeSpan BetweenNotificationLogTimeSpan = std::chrono::hours(24 * 7);
  TimeSpan BetweenVisitLogTimeSpan = std::chrono::hours(12);
  float LowFrameRateInMs = 1000.0f / 15.0f;
  float FrameRateLimiterMultiplier = 2.0f;
  TimeSpan SendFpsToBackendForHighFrameRatesTimeSpan = std::chrono::seconds(60);
  TimeSpan SendFpsToBackendForLowFrameRatesTimeSpan = std::chrono::seconds(15);
  std::int32_t MaxFrameTimeStored = 250;
  TimeSpan DiscardRecordedEventTimeSpan = std::chrono::minutes(5);
  TimeSpan MissingCodeFlowTimeSpan = std::chrono::minutes(5);
  TimeSpan SendRecordedEventEveryTimeSpan = std::chrono::seconds(60);
  float SentRecordedEventLimiterMultiplier = 2.0f;
  TimeSpan SendCodeFlowEveryTimeSpan = std::chrono::seconds(60);
  float SentCodeFlowLimiterMultiplier = 2.0f;
  TimeSpan MaxRecordedEventTime = std::chrono::minutes(1);
  double RecordedEventTimePowerBase = 1.5;
  std::int32_t TelemetryCodeFlowLimit = 500;
  std::int32_t TelemetryRecordEventLimit = 500;
  TimeSpan TelemetryHeartBeatPeriod = std::chrono::seconds(1);
};

class AnalyticsSettings : public AnalyticsSettingsFields {
 public:
  class Builder;

  AnalyticsSettings() = default;
  explicit AnalyticsSettings(const AnalyticsSettingsFields& fields) : AnalyticsSettingsFields(fields) {}

  const std::string& AppIdText() const { return AppId ? *AppId : Empty(); }
  const std::string& AppVersionText() const { return AppVersion ? *AppVersion : Empty(); }
  bool TrackAll() const { return TrackNonCritical; }
  const std::shared_ptr<Adapters::LogServiceBase>& ObsoleteLogServiceFacade() const { return LogServiceFacade; }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
};

using AnalyticsSettingsPtr = std::shared_ptr<const AnalyticsSettings>;

class AnalyticsSettings::Builder : public AnalyticsSettingsFields {
 public:
  // Both texts must be present and not empty; otherwise both stay unset.
  Builder(const std::optional<std::string>& appId, const std::optional<std::string>& appVersion);
  explicit Builder(const AnalyticsSettingsPtr& settings);

  // None when any setting is out of range (every check runs and reports).
  AnalyticsSettingsPtr Build() const;
};

}  // namespace Qavix::Metrics::Analytics
