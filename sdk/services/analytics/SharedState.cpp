#include "sdk/services/analytics/SharedState.h"

#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Metrics::Analytics {

using Qavix::Core::Preconditions;
using Qavix::Core::Platform::DeviceInfo;

SharedState::SharedState(AnalyticsSettingsPtr settings, std::shared_ptr<Adapters::TrackServiceBase> trackService,
                         std::shared_ptr<Qavix::Core::Util::PreferencesBase> preferences) {
  bool ok = (bool)Preconditions::NotNull(settings, "settings");
  ok &= (bool)Preconditions::NotNull(trackService, "trackService");
  ok &= (bool)Preconditions::NotNull(preferences, "preferences");
  if (!ok) return;
  Settings = std::move(settings);
  TrackServiceFacade = std::move(trackService);
  Preferences = std::move(preferences);
  CachedDeviceModel = DeviceInfo::DeviceModel();
  CachedClientId = DeviceInfo::ClientId();
  CachedDeviceMemoryMB = DeviceInfo::DeviceMemoryMB();
  CachedCarrierName = DeviceInfo::CarrierName();
}

// Out of line: inlined into callers with constant texts, GCC 12 misreads the copy as overlapping.
void SharedState::SetCurrentUserData(std::string_view userData) {
  mCurrentUserData.assign(userData.data(), userData.size());
}

void SharedState::SetCurrentUserData(const std::optional<std::string>& userData) {
  if (userData) {
    SetCurrentUserData(std::string_view(*userData));
  } else {
    mCurrentUserData.clear();
  }
}

DateTime SharedState::UtcNow() const {
  if (UtcNowFunction) return UtcNowFunction();
  return DateTime::UtcNow();
}

bool SharedState::CheckStarted(std::string_view) const {
  return HasStarted;
}

const std::shared_ptr<Adapters::LogServiceBase>& SharedState::LogServiceFacade() const {
  static const std::shared_ptr<Adapters::LogServiceBase> none;
  return Settings ? Settings->LogServiceFacade : none;
}

std::string SharedState::GetCurrentGamePhase(GamePhase phase, std::string_view userData) {
  std::string text(GamePhaseName(phase));
  if (text.empty()) text = std::to_string(static_cast<std::int32_t>(phase));
  if (!userData.empty()) {
    text += '-';
    text += userData;
  }
  return text;
}

void SharedState::FillBuilder(Adapters::LogBuilderBase& builder, GamePhase phase, std::string_view userData) const {
  builder.GamePhase = GetCurrentGamePhase(phase, userData);
  if (Settings) builder.AppVersion = Settings->AppVersion;
  builder.MemoryUsageMB = DeviceInfo::CurrentMemoryMB();
  builder.SessionId = SessionId;
  builder.DeviceModel = CachedDeviceModel;
  builder.ClientId = CachedClientId;
  builder.DeviceMemoryMB = CachedDeviceMemoryMB;
  builder.CarrierName = CachedCarrierName;
}

}  // namespace Qavix::Metrics::Analytics
