#pragma once

// The records the hooks hand to their handlers; each keeps the values it was raised with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/analytics/AnalyticsTime.h"
#include "sdk/services/analytics/CodeFlowState.h"
#include "sdk/services/analytics/GamePhase.h"
#include "sdk/services/analytics/TransactionInfo.h"
#include "sdk/services/common/Snid.h"

namespace Qavix::Metrics::Analytics {

using Parameters = std::vector<std::optional<std::string>>;
using OptText = std::optional<std::string>;

struct HooksBaseEventArgs {};

struct AppStartedEventArgs : HooksBaseEventArgs {};
struct AppShutdownEventArgs : HooksBaseEventArgs {};
struct AppPausedEventArgs : HooksBaseEventArgs {};
struct AppResumedEventArgs : HooksBaseEventArgs {};
struct UserAuthenticatedEventArgs : HooksBaseEventArgs {
  Qavix::Core::Util::Snid Snid{};
};
struct SetGameLanguageEventArgs : HooksBaseEventArgs {
  std::string InGameLanguage;
};
struct StartInteractiveEventArgs : HooksBaseEventArgs {
  std::string UserData;
};
struct StopInteractiveEventArgs : HooksBaseEventArgs {};
struct HeartBeatEventArgs : HooksBaseEventArgs {};
struct TrackFrameTimeEventArgs : HooksBaseEventArgs {
  Analytics::GamePhase GamePhase{};
  std::string UserData;
  double FrameTimeInMs = 0;
};
struct RecordedEventArgs : HooksBaseEventArgs {
  Analytics::GamePhase GamePhase{};
  std::string UserData;
  std::string EventName;
  std::string EventUserData;
  TimeSpan Duration{};
  bool Discarded = false;
};
struct DiscardedRecordedEventArgs : RecordedEventArgs {};
struct CodeFlowEventArgs : HooksBaseEventArgs {
  Analytics::GamePhase GamePhase{};
  std::string UserData;
  std::string CodeFlowName;
  std::string CodeFlowUserData;
  CodeFlowState State{};
  OptText CodeFlowInfo;
};
struct MissingCodeFlowEventArgs : CodeFlowEventArgs {};
struct SuccessfulPurchaseEventArgs : HooksBaseEventArgs {
  Analytics::TransactionInfo TransactionInfo;
  std::string LocalCurrency;
  double PriceInLocalCurrency = 0;
  std::string GameCurrency;
  double AmountOfGameCurrencyPurchased = 0;
  double PriceInUSD = 0;
};
struct RenewSessionEventArgs : HooksBaseEventArgs {
  bool IsOffline = false;
};
struct CrashEventArgs : HooksBaseEventArgs {
  std::string CrashInfo;
};
struct LevelUpEventArgs : HooksBaseEventArgs {
  std::string Level;
};
struct FtueCompletedEventArgs : HooksBaseEventArgs {};
struct TutorialCompletedEventArgs : HooksBaseEventArgs {
  OptText TutorialName;
};
struct UserRegisteredEventArgs : HooksBaseEventArgs {
  Qavix::Core::Util::Snid Snid{};
};
struct CountEventArgs : HooksBaseEventArgs {
  std::string Counter;
  std::int32_t Value = 0;
  Analytics::Parameters Parameters;
};
struct GameActionEventArgs : HooksBaseEventArgs {
  std::string GameAction;
  std::int32_t Value = 0;
  Analytics::Parameters Parameters;
};
struct LocalNotificationScheduledEventArgs : HooksBaseEventArgs {
  std::string TemplateName;
  std::string NotificationId;
  Qavix::Core::Util::DateTime UtcDeliveryTime;
};
struct LocalNotificationCanceledEventArgs : HooksBaseEventArgs {
  std::string TemplateName;
  std::string NotificationId;
};
struct LocalNotificationClickedEventArgs : HooksBaseEventArgs {
  std::string TemplateName;
  std::string NotificationId;
};
struct PushNotificationClickedEventArgs : HooksBaseEventArgs {
  std::string SendKey;
};
struct GameEconomyActionEventArgs : HooksBaseEventArgs {
  std::string Currency;
  std::string CategoryAndFeaturePath;
  Analytics::GameEconomy GameEconomy{};
  double Amount = 0;
  double BalanceAfter = 0;
  std::optional<double> PaidAmountIfMixedSpend;
};

}  // namespace Qavix::Metrics::Analytics
