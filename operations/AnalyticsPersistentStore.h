#pragma once

// The attribution counters and dates, the stored attribution and two flags of the operations
// layer, all kept in the preferences. Times are whole seconds since 1970-01-01 UTC, computed in
// 64 bits; the preference store keeps 32-bit integers, so a stored time saturates at the ends of
// that range rather than wrapping into the past.

#include "engine/platform/AttributionSdk.h"

#include <cstdint>
#include <functional>
#include <string>

class AnalyticsPersistentStore {
 public:
  static constexpr const char* SNUIDDeviceMappingCompletedKey = "SNUIDDeviceMappingCompleted";
  static constexpr const char* AttributedObjectTrackerKey = "AttributedObjectTrackerKey";
  static constexpr const char* AttributedObjectTokenKey = "AttributedObjectTokenKey";
  static constexpr const char* AttributedObjectNetworkKey = "AttributedObjectNetworkKey";
  static constexpr const char* AttributedObjectCampaignKey = "AttributedObjectCampaignKey";
  static constexpr const char* AttributedObjectAdGroupKey = "AttributedObjectAdGroupKey";
  static constexpr const char* AttributedObjectAdIDKey = "AttributedObjectAdIDKey";
  static constexpr std::int64_t SecondsPerDay = 86400;

  // Counts a launch and the distinct UTC days the app was opened on after the install day.
  static void AppOpened();
  static int GetAppOpenCount();
  static std::int64_t GetDaysSinceInstall();
  static int GetDistinctDaysSinceInstall();

  static void GameStarted();
  static int GetGameCount();
  static int DidReachCompletionMove();
  static int GameWon();
  static int EasyToWin();
  static int Shuffle();

  // Stores 1 or 0 under "AttributionCurrentGameEasyToWin", read later by the attribution
  // milestones.
  static void SetCurrentGameEasyToWin(bool isEasyToWin);
  static bool IsCurrentGameEasyToWin();

  static bool IsGameWonDailyNotSent();
  static void GameWonDailySent();
  static bool IsShuffle5DailyNotSent();
  // Counts a shuffle in the current one-day window; true on the fifth.
  static bool CountShuffleDaily();
  static void Shuffle5DailySent();

  static std::string GetRecordedAppVersion();
  static void RecordAppVersion(const std::string& version);

  static void SaveAttribution(const Engine::AttributionRecord& attribution);
  static Engine::AttributionRecord GetAttribution();

  // The mapping of the player id to the device is queued once per installation.
  static bool IsDeviceMappingCompleted();
  static void SetDeviceMappingCompleted();

  // Now, in whole seconds since 1970-01-01 UTC; tests set their own clock.
  static std::function<std::int64_t()>& UnixNow();
  // The value as the preference store keeps it: clamped to the 32-bit range.
  static int Saturated(std::int64_t value);
};
