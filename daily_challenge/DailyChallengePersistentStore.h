#pragma once

#include "daily_challenge/MonthlyProgress.h"
#include "daily_challenge/RewardedAdInfo.h"
#include "daily_challenge/TrophyMonth.h"

#include <optional>
#include <vector>

// The daily challenge's records in the preferences:
//   "DailyChallengeCurrentMonthId"                       int, month id of the current month record (absent: 0)
//   "DailyChallengeMonthlyProgress"                      JSON of the current, previous and pre-previous month
//   "DailyChallengeTrophyProgress"                       JSON of every trophy month, oldest first
//   "DailyChallengeRewardedAdInfo"                       JSON of the rewarded-ad unlocks
//   "DailyChallengeSpecialEventLastPopUpShowedTimeStamp" int, start second of the event the calendar last
//                                                        announced (absent: -1)
//   "DailyChallengeNewItemAvailableInTrophyRoom"         int 1 or 0
// An absent or empty record reads as none. A stored record that cannot be read also reads as none,
// but it is first reported and its text kept aside in the data folder (DamagedStoredValue), so the
// fresh record that its owner then writes does not destroy the only copy; the key is removed, so it
// is said once. A record that reads but holds numbers outside their domain (a day count that is
// not the month's, wins below 0 or beyond the month, limits beyond a month, negative stats, a month
// or day id that is none) is reported and kept aside the same way, each such number is read as its
// fallback (wins as the days marked solved, limits as a new month's, the rest as 0, an entry of no
// month or day left out), and the record so mended is stored at once: the rest of it is kept.
class DailyChallengePersistentStore {
 public:
  static void SetCurrentMonthId(int monthId);
  static int GetCurrentMonthId();

  static void SetMonthlyProgress(const MonthlyProgress& current, const MonthlyProgress& previous,
                                 const MonthlyProgress& prePrevious);
  static std::optional<std::vector<MonthlyProgress>> GetMonthlyProgress();

  static void SetTrophyProgress(const std::vector<TrophyMonth>& months);
  static std::optional<std::vector<TrophyMonth>> GetTrophyProgress();

  static void SetDailyChallengeRewardedAdInfo(const RewardedAdInfo& info);
  static std::optional<RewardedAdInfo> GetDailyChallengeRewardedAdInfo();

  static void SetLastEventPopUpShowedSpecialEventTimeStamp(int startTimeStamp);
  static int GetLastEventPopUpShowedSpecialEventTimeStamp();

  static void SetNewItemAvailableInTrophyRoom(bool available);
  static bool GetNewItemAvailableInTrophyRoom();
};
