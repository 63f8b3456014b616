#pragma once

// State the parts of one analytics package share: the settings, the track facade, the preference
// store, cached device facts, the current session and the current game phase. One per package.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/foundation/platform/ClientId.h"
#include "sdk/foundation/util/PreferencesBase.h"
#include "sdk/services/analytics/AnalyticsSettings.h"
#include "sdk/services/analytics/GamePhase.h"
#include "sdk/services/analytics/adapters/LogBuilderBase.h"
#include "sdk/services/analytics/adapters/TrackServiceBase.h"

namespace Qavix::Metrics::Analytics {

class SharedState {
 public:
  using UtcNowFn = std::function<DateTime()>;

  SharedState(AnalyticsSettingsPtr settings, std::shared_ptr<Adapters::TrackServiceBase> trackService,
              std::shared_ptr<Qavix::Core::Util::PreferencesBase> preferences);

  bool IsValid() const { return Settings != nullptr; }

  bool EnableLoggerError = true;
  AnalyticsSettingsPtr Settings;
  // Replaceable so that tests drive the clock; the platform's UTC time by default.
  UtcNowFn UtcNowFunction;
  std::shared_ptr<Adapters::TrackServiceBase> TrackServiceFacade;
  std::shared_ptr<Qavix::Core::Util::PreferencesBase> Preferences;
  std::string CachedDeviceModel;
  Qavix::Core::Platform::ClientId CachedClientId = Qavix::Core::Platform::ClientId::NoValue;
  double CachedDeviceMemoryMB = 0;
  std::string CachedCarrierName;
  bool IsOffline = false;
  std::optional<std::string> SessionId;
  bool HasStarted = false;

  DateTime UtcNow() const;
  bool CheckStarted(std::string_view methodName) const;
  const std::shared_ptr<Adapters::LogServiceBase>& LogServiceFacade() const;

  GamePhase CurrentGamePhase() const { return mCurrentGamePhase; }
  void SetCurrentGamePhase(GamePhase phase) { mCurrentGamePhase = phase; }
  const std::string& CurrentUserData() const { return mCurrentUserData; }
  // None stores the empty text. Assigning in place keeps the per-frame path free of allocations.
  void SetCurrentUserData(std::string_view userData);
  void SetCurrentUserData(const std::optional<std::string>& userData);

  // The phase's name, then "-" and the user data when there is some.
  static std::string GetCurrentGamePhase(GamePhase phase, std::string_view userData);
  void FillBuilder(Adapters::LogBuilderBase& builder) const {
    FillBuilder(builder, mCurrentGamePhase, mCurrentUserData);
  }
  void FillBuilder(Adapters::LogBuilderBase& builder, GamePhase phase, std::string_view userData) const;

  // Internal failures are not written anywhere: the service's answers say what happened.
  void LogError(std::string_view) const {}

  bool IsDisposed() const { return mDisposed; }
  void Dispose() { mDisposed = true; }

 private:
  GamePhase mCurrentGamePhase = GamePhase::InGame;
  std::string mCurrentUserData;
  bool mDisposed = false;
};

}  // namespace Qavix::Metrics::Analytics
