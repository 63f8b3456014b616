/*
 * Gathers settings in a mutable builder and turns them into a shared constant copy once the range
 * checks pass. One constructor starts from the defaults plus two texts, the other from finished
 * settings; Build then checks the fields and copies them. A refused constructor argument does not
 * stop a later Build, which does not look at the two texts.
 */
#include "sdk/services/analytics/AnalyticsSettings.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Metrics::Analytics {

using Qavix::Core::Preconditions;

AnalyticsSettings::Builder::Builder(const std::optional<std::string>& appId,
                                    const std::optional<std::string>& appVersion) {
  const bool idOk = (bool)Preconditions::NotNullOrEmpty(appId, "appId");
  const bool versionOk = (bool)Preconditions::NotNullOrEmpty(appVersion, "appVersion");
  if (idOk && versionOk) {
    AppId = appId;
    AppVersion = appVersion;
  }
}

AnalyticsSettings::Builder::Builder(const AnalyticsSettingsPtr& settings) {
  if (!Preconditions::NotNull(settings, "settings")) return;
  // Copies the Demographic pointer, not the profile, so both settings objects share one profile.
  static_cast<AnalyticsSettingsFields&>(*this) = *settings;
}

AnalyticsSettingsPtr AnalyticsSettings::Builder::Build() const {
  bool ok = true;
  ok &= (bool)Preconditions::NotNull(Demographic, "Demographic");
  ok &= (bool)Preconditions::True(ColdStartLoadTime >= 0, "ColdStartLoadTime >= 0");
  ok &= (bool)Preconditions::True(LowFrameRateInMs >= 0, "LowFrameRateInMs >= 0");
  ok &= (bool)Preconditions::True(FrameRateLimiterMultiplier > 0, "FrameRateLimiterMultiplier > 0");
  ok &= (bool)Preconditions::True(MaxFrameTimeStored >= 0, "MaxFrameTimeStored >= 0");
  ok &= (bool)Preconditions::True(SentRecordedEventLimiterMultiplier >= 0, "SentRecordedEventLimiterMultiplier >= 0");
  ok &= (bool)Preconditions::True(SentCodeFlowLimiterMultiplier >= 0, "SentCodeFlowLimiterMultiplier >= 0");
  ok &= (bool)Preconditions::True(RecordedEventTimePowerBase >= 0, "RecordedEventTimePowerBase >= 0");
  ok &= (bool)Preconditions::True(TelemetryHeartBeatPeriod > TimeSpan::zero(),
                                  "TelemetryHeartBeatPeriod > TimeSpan.Zero");
  if (!ok) return nullptr;
  // Slices the builder down to its fields, so later assignments to the builder do not reach the
  // built object.
  return std::make_shared<const AnalyticsSettings>(static_cast<const AnalyticsSettingsFields&>(*this));
}

}  // namespace Qavix::Metrics::Analytics
