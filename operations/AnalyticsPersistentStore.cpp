/*
 * Keeps launch, game and aid counters, dates, the attribution record and a few flags in the
 * preferences, with no copy in memory. Counters go through Increment and times through SetTime,
 * which both saturate at the 32-bit range. Daily limits come from DayPassedSince, which compares a
 * stored time with the clock from UnixNow. The dates and the open count have to be written by
 * AppOpened before the day and open getters give useful answers.
 */
#include "operations/AnalyticsPersistentStore.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"

#include <chrono>
#include <limits>

namespace {

using Keys = SolitairePlayerPrefsKeys;
using Engine::Preferences;

std::int64_t Now() {
  return AnalyticsPersistentStore::UnixNow()();
}

void SetTime(std::string_view key, std::int64_t time) {
  Preferences::SetInt(key, AnalyticsPersistentStore::Saturated(time));
}

// Floor division, so a time before 1970 still falls on its own day.
std::int64_t UtcDay(std::int64_t time) {
  // Division truncates toward zero, so the remainder decides the correction: -1 gives day 0 with
  // remainder -1 and becomes day -1, while -86400 gives day -1 with remainder 0 and stays.
  std::int64_t day = time / AnalyticsPersistentStore::SecondsPerDay;
  if (time % AnalyticsPersistentStore::SecondsPerDay < 0) { --day; }
  return day;
}

// At least one whole day since the stored time; a stored 0 means never.
bool DayPassedSince(std::string_view key) {
  // Measures elapsed time, not calendar days: 86399 seconds is not yet a day, 86400 is. A stored
  // time ahead of the clock gives zero or a negative quotient, so the day has not passed.
  std::int64_t stored = Preferences::GetInt(key, 0);
  return stored == 0 || (Now() - stored) / AnalyticsPersistentStore::SecondsPerDay >= 1;
}

int Increment(std::string_view key) {
  // The sum is made in 64 bits, so a counter at the 32-bit maximum stays there instead of
  // overflowing.
  int n = AnalyticsPersistentStore::Saturated(static_cast<std::int64_t>(Preferences::GetInt(key, 0)) + 1);
  Preferences::SetInt(key, n);
  return n;
}

}  // namespace

// Returns a reference to the one stored clock, so assigning to the result replaces the time for
// every later reading in this class.
std::function<std::int64_t()>& AnalyticsPersistentStore::UnixNow() {
  static std::function<std::int64_t()> now = [] {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
  return now;
}

// For example 3000000000 becomes 2147483647, and values within the range pass unchanged.
int AnalyticsPersistentStore::Saturated(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) { return std::numeric_limits<int>::max(); }
  if (value < std::numeric_limits<int>::min()) { return std::numeric_limits<int>::min(); }
  return static_cast<int>(value);
}

// The first launch writes both dates and leaves the distinct-day count alone. Opening twice on the
// install day and once two days later gives three opens but one distinct day.
void AnalyticsPersistentStore::AppOpened() {
  const std::int64_t now = Now();
  int count = Preferences::GetInt(Keys::AttributionAppOpenCount, 0);
  if (count == 0) {
    SetTime(Keys::AttributionInstallDate, now);
    SetTime(Keys::AttributionLastOpenDate, now);
    Preferences::SetInt(Keys::AttributionAppOpenCount, 1);
    return;
  }
  std::int64_t last = Preferences::GetInt(Keys::AttributionLastOpenDate, 0);
  // Stores from before the last-open date was kept count every earlier launch as its own day.
  if (last == 0) { Preferences::SetInt(Keys::AttributionDistinctOpenDayCount, count); }
  // Any change of UTC day counts, including a clock set back to an earlier day.
  if (UtcDay(now) != UtcDay(last)) {
    SetTime(Keys::AttributionLastOpenDate, now);
    Increment(Keys::AttributionDistinctOpenDayCount);
  }
  Increment(Keys::AttributionAppOpenCount);
}

int AnalyticsPersistentStore::GetAppOpenCount() {
  return Preferences::GetInt(Keys::AttributionAppOpenCount, 0);
}

// Whole 24-hour periods since the first launch, so it can differ from a count of calendar days.
// With no install date stored it counts from 1970.
std::int64_t AnalyticsPersistentStore::GetDaysSinceInstall() {
  return (Now() - Preferences::GetInt(Keys::AttributionInstallDate, 0)) / SecondsPerDay;
}

int AnalyticsPersistentStore::GetDistinctDaysSinceInstall() {
  return Preferences::GetInt(Keys::AttributionDistinctOpenDayCount, 0);
}

void AnalyticsPersistentStore::GameStarted() {
  Increment(Keys::AttributionGameCount);
}

int AnalyticsPersistentStore::GetGameCount() {
  return Preferences::GetInt(Keys::AttributionGameCount, 0);
}

// Like the win, easy-to-win and shuffle counters below, returns the count after raising it, so the
// caller can match it against a milestone without reading again.
int AnalyticsPersistentStore::DidReachCompletionMove() {
  return Increment(Keys::AttributionDidReachCompletionMove);
}

int AnalyticsPersistentStore::GameWon() {
  return Increment(Keys::AttributionWinCount);
}

int AnalyticsPersistentStore::EasyToWin() {
  return Increment(Keys::AttributionEasyToWinCount);
}

int AnalyticsPersistentStore::Shuffle() {
  return Increment(Keys::AttributionShuffleCount);
}

void AnalyticsPersistentStore::SetCurrentGameEasyToWin(bool isEasyToWin) {
  Preferences::SetInt(Keys::AttributionCurrentGameEasyToWin, isEasyToWin ? 1 : 0);
}

bool AnalyticsPersistentStore::IsCurrentGameEasyToWin() {
  return Preferences::GetInt(Keys::AttributionCurrentGameEasyToWin, 0) == 1;
}

bool AnalyticsPersistentStore::IsGameWonDailyNotSent() {
  return DayPassedSince(Keys::AttributionGameWonDaily);
}

void AnalyticsPersistentStore::GameWonDailySent() {
  SetTime(Keys::AttributionGameWonDaily, Now());
}

bool AnalyticsPersistentStore::IsShuffle5DailyNotSent() {
  return DayPassedSince(Keys::AttributionShuffle5Daily);
}

// The window opens with the first shuffle after the previous one has run a full day, not at
// midnight. The result uses the count before raising: 0 to 3 give false, 4 gives true for the
// fifth shuffle, and the sixth gives false again.
bool AnalyticsPersistentStore::CountShuffleDaily() {
  if (DayPassedSince(Keys::AttributionShuffle5DailyCountStartDate)) {
    SetTime(Keys::AttributionShuffle5DailyCountStartDate, Now());
    Preferences::SetInt(Keys::AttributionShuffle5DailyCount, 0);
  }
  int counted = Preferences::GetInt(Keys::AttributionShuffle5DailyCount, 0);
  Preferences::SetInt(Keys::AttributionShuffle5DailyCount, Saturated(static_cast<std::int64_t>(counted) + 1));
  return counted == 4;
}

void AnalyticsPersistentStore::Shuffle5DailySent() {
  SetTime(Keys::AttributionShuffle5Daily, Now());
}

std::string AnalyticsPersistentStore::GetRecordedAppVersion() {
  return Preferences::GetString(Keys::AttributionAppVersion);
}

void AnalyticsPersistentStore::RecordAppVersion(const std::string& version) {
  Preferences::SetString(Keys::AttributionAppVersion, version);
}

void AnalyticsPersistentStore::SaveAttribution(const Engine::AttributionRecord& attribution) {
  Preferences::SetString(AttributedObjectTrackerKey, attribution.trackerName);
  Preferences::SetString(AttributedObjectTokenKey, attribution.trackerToken);
  Preferences::SetString(AttributedObjectNetworkKey, attribution.network);
  Preferences::SetString(AttributedObjectCampaignKey, attribution.campaign);
  Preferences::SetString(AttributedObjectAdGroupKey, attribution.adGroup);
  Preferences::SetString(AttributedObjectAdIDKey, attribution.adid);
}

Engine::AttributionRecord AnalyticsPersistentStore::GetAttribution() {
  // The values are matched by position, so their order must follow the fields of the record.
  return {Preferences::GetString(AttributedObjectTrackerKey), Preferences::GetString(AttributedObjectTokenKey),
          Preferences::GetString(AttributedObjectNetworkKey), Preferences::GetString(AttributedObjectCampaignKey),
          Preferences::GetString(AttributedObjectAdGroupKey), Preferences::GetString(AttributedObjectAdIDKey)};
}

bool AnalyticsPersistentStore::IsDeviceMappingCompleted() {
  return Preferences::GetInt(SNUIDDeviceMappingCompletedKey, 0) == 1;
}

void AnalyticsPersistentStore::SetDeviceMappingCompleted() {
  Preferences::SetInt(SNUIDDeviceMappingCompletedKey, 1);
}
