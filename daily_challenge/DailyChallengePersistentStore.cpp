/*
 * Reads and writes the daily challenge's records in the preferences, and mends what it reads. Each
 * JSON getter takes the same path: ReadRecord fetches and parses the text, entries that cannot be
 * placed are dropped, the remaining numbers are checked against their ranges, and ReportFaults
 * stores the mended record if anything was reported. The setters write what they are given without
 * checking it, so bad numbers are met only at the next read. No state is held between calls; all
 * of it lives in the preferences.
 */
#include "daily_challenge/DailyChallengePersistentStore.h"

#include "core/game/MonthIdHelper.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengeRecordJson.h"
#include "daily_challenge/TrophyKeeper.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/StoredRangeFaults.h"

#include <limits>
#include <string>
#include <string_view>

namespace {

using Keys = SolitairePlayerPrefsKeys;

// The most wins a trophy can ask for: every day of the longest month.
constexpr int MostDays = 31;

using Faults = Engine::StoredRangeFaults;

// The parser passed in decides the return type, which must be an optional so that both "no text"
// and "not readable" can come back as nullopt. Only the second case is reported and removes the
// key; an empty text is simply a record not yet made.
template <typename Read>
auto ReadRecord(std::string_view key, Read read) -> decltype(read(std::string_view{})) {
  const std::string text = Engine::Preferences::GetString(key, "");
  if (text.empty()) { return std::nullopt; }
  auto record = read(text);
  if (!record) {
    Engine::DamagedStoredValue::ReportAndRemove(key, text, "is not readable", "a fresh record is started");
  }
  return record;
}

// A record that read but held values outside their domain: said once with the text kept aside, and the record
// with its fallbacks stored at once, so the rest of it is kept and the next start has nothing to say.
void ReportFaults(std::string_view key, const std::string& text, const Faults& faults, const std::string& sound) {
  // The old text goes to Report before SetString replaces it under the same key; the other way
  // round, a failure in between could lose the original. When Report returns false, the stored
  // text is left untouched.
  if (faults.Report(key, text, "the rest of the record is kept")) { Engine::Preferences::SetString(key, sound); }
}

// The trophy limits a month's record would get if made now.
void CheckLimits(int monthId, int& bronze, int& silver, Faults& faults, const std::string& of) {
  // Leaves early so that a sound record does not cost the making of a new month. Past this point
  // each limit is judged alone: with bronze 40 and silver 20, only bronze takes the new month's
  // limit and silver stays 20.
  if (bronze >= 0 && bronze <= MostDays && silver >= 0 && silver <= MostDays) { return; }
  const TrophyMonth fresh = TrophyKeeper::CreateEmptyTrophyMonth(monthId);
  faults.Check(bronze, 0, MostDays, fresh.bronzeTrophyLimit, "bronzeTrophyLimit", of);
  faults.Check(silver, 0, MostDays, fresh.silverTrophyLimit, "silverTrophyLimit", of);
}

// Needs a valid month id, because the day count that all other checks lean on comes from it; the
// callers therefore run KeepPlaceable first.
void CheckMonth(MonthlyProgress& month, Faults& faults) {
  const int days = MonthIdHelper::GetDaysInMonthForMonthId(month.monthId);
  const std::string of = " of " + std::to_string(month.monthId);
  const auto count = static_cast<std::size_t>(days);
  if (month.dailyProgress.size() != count || (!month.dailyStats.empty() && month.dailyStats.size() != count)) {
    faults.Add(std::to_string(month.dailyProgress.size()) + " days" + of + " (fitted to " + std::to_string(days) + ")");
  }
  // Lists are cut or filled at the end, so the days that stay keep their index: 28 entries in a
  // 30-day month gain two unsolved days, 29 and 30.
  month.dailyProgress.resize(count, false);
  // An absent list of stats is completed as the month is loaded, not reported.
  if (!month.dailyStats.empty()) { month.dailyStats.resize(count); }
  // Lowest, highest and fallback are all the month's length, so any other stored value is a fault
  // and becomes that length.
  faults.Check(month.totalDays, days, days, days, "totalDays", of);
  int solved = 0;
  for (bool day : month.dailyProgress) { solved += day ? 1 : 0; }
  // Solved days are counted after the list was fitted, so entries cut off do not count and the
  // fallback cannot exceed the month. A stored 45 with 12 days marked becomes 12, while a number
  // from 0 to the month's length is kept even if it differs from the marks.
  faults.Check(month.totalWin, 0, days, solved, "totalWin", of);
  CheckLimits(month.monthId, month.bronzeTrophyLimit, month.silverTrophyLimit, faults, of);
  for (std::size_t day = 0; day < month.dailyStats.size(); ++day) {
    CurrentGameScore& stats = month.dailyStats[day];
    // Builds the day id for the message: index 4 of month 202403 gives 20240305.
    const std::string ofDay = " of " + std::to_string(month.monthId * 100 + static_cast<int>(day) + 1);
    faults.Check(stats.Duration, 0, std::numeric_limits<int>::max(), 0, "Duration", ofDay);
    faults.Check(stats.Score, 0, std::numeric_limits<int>::max(), 0, "Score", ofDay);
    faults.Check(stats.MoveCount, 0, std::numeric_limits<int>::max(), 0, "MoveCount", ofDay);
  }
}

// Entries whose month id is no month, or that break the order the writer keeps (`newestFirst` for the three
// monthly records, oldest first for the trophies), cannot be placed and are left out.
template <typename Month>
void KeepPlaceable(std::vector<Month>& months, bool newestFirst, Faults& faults) {
  std::vector<Month> kept;
  for (Month& month : months) {
    // Each entry is compared with the last one kept, not the last one seen, so one misplaced entry
    // does not take its followers with it. Newest first, 202403, 202405, 202402 keeps the first
    // and the last. The difference must be above 0, so a repeated month is left out too.
    const bool ordered =
        kept.empty() || (newestFirst ? MonthIdHelper::Subtract(kept.back().monthId, month.monthId) > 0
                                     : MonthIdHelper::Subtract(month.monthId, kept.back().monthId) > 0);
    if (!MonthIdHelper::IsValidMonthId(month.monthId) || !ordered) {
      faults.Add("monthId " + std::to_string(month.monthId) + " (left out)");
      continue;
    }
    kept.push_back(std::move(month));
  }
  months = std::move(kept);
}

}  // namespace

void DailyChallengePersistentStore::SetCurrentMonthId(int monthId) {
  Engine::Preferences::SetInt(Keys::DailyChallengeCurrentMonthId, monthId);
}

int DailyChallengePersistentStore::GetCurrentMonthId() {
  // 0 has to pass the test because it is also the value for "no month yet"; otherwise a stored 0
  // would be reported as damaged.
  return Engine::DamagedStoredValue::ReadInt(
      Keys::DailyChallengeCurrentMonthId, 0,
      [](int monthId) { return monthId == 0 || MonthIdHelper::IsValidMonthId(monthId); }, "is not a month (yyyymm)");
}

void DailyChallengePersistentStore::SetMonthlyProgress(const MonthlyProgress& current, const MonthlyProgress& previous,
                                                       const MonthlyProgress& prePrevious) {
  // The order newest to oldest is part of the format: GetMonthlyProgress drops entries that break
  // it, and MonthlyProgressKeeper takes the first one as its current month.
  const std::string json = DailyChallengeRecordJson::WriteMonthlyProgresses({current, previous, prePrevious});
  Engine::Preferences::SetString(Keys::DailyChallengeMonthlyProgress, json);
  Logger::Info("DC Monthly Progress: " + json);
}

std::optional<std::vector<MonthlyProgress>> DailyChallengePersistentStore::GetMonthlyProgress() {
  std::optional<std::vector<MonthlyProgress>> months =
      ReadRecord(Keys::DailyChallengeMonthlyProgress, DailyChallengeRecordJson::ReadMonthlyProgresses);
  if (!months) { return std::nullopt; }
  Faults faults;
  // Entries may all be left out here, so the result can be an empty list as well as nullopt, and
  // callers must allow for both.
  KeepPlaceable(*months, true, faults);
  for (MonthlyProgress& month : *months) { CheckMonth(month, faults); }
  // The text is fetched again because ReadRecord hands back only the parsed months, and the report
  // needs the stored form as it was before mending.
  ReportFaults(Keys::DailyChallengeMonthlyProgress, Engine::Preferences::GetString(Keys::DailyChallengeMonthlyProgress),
               faults, DailyChallengeRecordJson::WriteMonthlyProgresses(*months));
  return months;
}

void DailyChallengePersistentStore::SetTrophyProgress(const std::vector<TrophyMonth>& months) {
  const std::string json = DailyChallengeRecordJson::WriteTrophyMonths(months);
  Engine::Preferences::SetString(Keys::DailyChallengeTrophyProgress, json);
  Logger::Info("DC Trophy Months: " + json);
}

std::optional<std::vector<TrophyMonth>> DailyChallengePersistentStore::GetTrophyProgress() {
  std::optional<std::vector<TrophyMonth>> months =
      ReadRecord(Keys::DailyChallengeTrophyProgress, DailyChallengeRecordJson::ReadTrophyMonths);
  if (!months) { return std::nullopt; }
  Faults faults;
  KeepPlaceable(*months, false, faults);
  for (TrophyMonth& month : *months) {
    const int days = MonthIdHelper::GetDaysInMonthForMonthId(month.monthId);
    const std::string of = " of " + std::to_string(month.monthId);
    faults.Check(month.totalDays, days, days, days, "totalDays", of);
    // A trophy month has no list of days to count from, so wins out of range fall back to 0 here,
    // unlike in CheckMonth.
    faults.Check(month.totalWin, 0, days, 0, "totalWin", of);
    CheckLimits(month.monthId, month.bronzeTrophyLimit, month.silverTrophyLimit, faults, of);
  }
  ReportFaults(Keys::DailyChallengeTrophyProgress, Engine::Preferences::GetString(Keys::DailyChallengeTrophyProgress),
               faults, DailyChallengeRecordJson::WriteTrophyMonths(*months));
  return months;
}

void DailyChallengePersistentStore::SetDailyChallengeRewardedAdInfo(const RewardedAdInfo& info) {
  Engine::Preferences::SetString(Keys::DailyChallengeRewardedAdInfo,
                                 DailyChallengeRecordJson::WriteRewardedAdInfo(info));
}

std::optional<RewardedAdInfo> DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo() {
  std::optional<RewardedAdInfo> info =
      ReadRecord(Keys::DailyChallengeRewardedAdInfo, DailyChallengeRecordJson::ReadRewardedAdInfo);
  if (!info) { return std::nullopt; }
  Faults faults;
  // A day id of 0 stands for no day and is accepted. For any other invalid id the range 0 to 0
  // makes the check report it and set it to 0.
  if (info->CurrentDayId != 0 && !MonthIdHelper::IsValidDayId(info->CurrentDayId)) {
    // A counter that belongs to no real day starts again, as on a new day.
    faults.Check(info->CurrentDayId, 0, 0, 0, "CurrentDayId");
    // Cleared before its own check below, so a negative count that came with a bad day id is not
    // reported a second time.
    info->UnlockedGameCount = 0;
  }
  faults.Check(info->UnlockedGameCount, 0, std::numeric_limits<int>::max(), 0, "UnlockedGameCount");
  std::vector<RewardedAdDay> days;
  for (RewardedAdDay& day : info->Days) {
    // Only the id decides whether a day stays; a bad WatchCount is mended to 0 and the day is kept
    // with its unlock.
    if (!MonthIdHelper::IsValidDayId(day.DayId)) {
      faults.Add("DayId " + std::to_string(day.DayId) + " (left out)");
      continue;
    }
    faults.Check(day.WatchCount, 0, std::numeric_limits<int>::max(), 0, "WatchCount",
                 " of " + std::to_string(day.DayId));
    days.push_back(day);
  }
  info->Days = std::move(days);
  ReportFaults(Keys::DailyChallengeRewardedAdInfo, Engine::Preferences::GetString(Keys::DailyChallengeRewardedAdInfo),
               faults, DailyChallengeRecordJson::WriteRewardedAdInfo(*info));
  return info;
}

void DailyChallengePersistentStore::SetLastEventPopUpShowedSpecialEventTimeStamp(int startTimeStamp) {
  Engine::Preferences::SetInt(Keys::DailyChallengeSpecialEventLastPopUpShowedTimeStamp, startTimeStamp);
}

int DailyChallengePersistentStore::GetLastEventPopUpShowedSpecialEventTimeStamp() {
  return Engine::Preferences::GetInt(Keys::DailyChallengeSpecialEventLastPopUpShowedTimeStamp, -1);
}

void DailyChallengePersistentStore::SetNewItemAvailableInTrophyRoom(bool available) {
  Engine::Preferences::SetInt(Keys::DailyChallengeNewItemAvailableInTrophyRoom, available ? 1 : 0);
}

bool DailyChallengePersistentStore::GetNewItemAvailableInTrophyRoom() {
  // Only a stored 1 reads as true; any other number counts as false and is not reported.
  return Engine::Preferences::GetInt(Keys::DailyChallengeNewItemAvailableInTrophyRoom, 0) == 1;
}
