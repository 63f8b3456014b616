#pragma once

// The records the sampler hands to its handlers. A handler reads the question's arguments and may
// change Tracked, which starts at the sampler's default.

#include <optional>
#include <string>

#include "sdk/services/analytics/GamePhase.h"
#include "sdk/services/analytics/HooksEventArgs.h"

namespace Qavix::Metrics::Analytics {

struct SamplerBaseEventArgs {
  bool Tracked = true;
};

struct GameLanguageSamplerEventArgs : SamplerBaseEventArgs {};
struct LevelUpSamplerEventArgs : SamplerBaseEventArgs {};
struct FtueCompletedSamplerEventArgs : SamplerBaseEventArgs {};
struct TutorialCompletedSamplerEventArgs : SamplerBaseEventArgs {
  OptText TutorialName{};
};
struct CountSamplerEventArgs : SamplerBaseEventArgs {
  std::string Counter{};
  Analytics::Parameters Parameters{};
};
struct GameActionSamplerEventArgs : SamplerBaseEventArgs {
  std::string GameAction{};
  Analytics::Parameters Parameters{};
};
struct LocalNotificationSamplerEventArgs : SamplerBaseEventArgs {
  std::string TemplateName{};
};
struct PushNotificationSamplerEventArgs : SamplerBaseEventArgs {};
struct GameEconomyActionSamplerEventArgs : SamplerBaseEventArgs {
  std::string Currency{};
  std::string CategoryAndFeaturePath{};
};
struct TrackFrameTimeSamplerEventArgs : SamplerBaseEventArgs {
  Analytics::GamePhase GamePhase{};
  std::string UserData{};
};
struct RecordedEventSamplerEventArgs : SamplerBaseEventArgs {
  Analytics::GamePhase GamePhase{};
  std::string UserData{};
  std::string EventName{};
};

}  // namespace Qavix::Metrics::Analytics
