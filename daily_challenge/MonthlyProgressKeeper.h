#pragma once

#include "core/game/CurrentGameScore.h"
#include "daily_challenge/MonthlyProgress.h"

#include <optional>

// The progress of the three playable months: the current month (the server clock's month when data
// last arrived), the one before and the one before that. All three exist or none does; each record
// holds exactly one day entry per day of its month, so a day of a kept month always has an entry.
class MonthlyProgressKeeper {
 public:
  // Loads the stored records at once.
  MonthlyProgressKeeper();

  std::optional<MonthlyProgress> CurrentMonth;
  std::optional<MonthlyProgress> PreviousMonth;
  std::optional<MonthlyProgress> PrePreviousMonth;

  // The kept record of that month, compared current first; null otherwise.
  MonthlyProgress* GetMonthlyProgressFromMonthId(int monthId);
  const MonthlyProgress* GetMonthlyProgressFromMonthId(int monthId) const;
  // False also when the day's month is not kept.
  bool GetDailyProgressFromDayId(int dayId) const;
  // The record of the active daily-challenge day, or of the board's seed while no day is active.
  const MonthlyProgress* GetLastPlayedMonthlyProgress() const;
  // The day's month is not older than the oldest visible month; there is no upper bound.
  bool IsDayIdInRange(int dayId) const;
  // Marks the day solved; true when it was not solved before (then "DailyChallengeTrophyWon" has
  // been posted with the record). False, changing nothing, for a solved day or a month not kept.
  bool GameWon(int monthId, int dayOfMonth);
  std::optional<CurrentGameScore> GetDailyStats(int monthId, int dayOfMonth) const;
  // False when the day has no record.
  bool SetDailyStats(int monthId, int dayOfMonth, int duration, int score, int moveCount);
  // The day to play next after a won special-event day; 0 when none is left.
  int GetClosestDayId(int playedDayId, int todayDayId) const;
  // The first unsolved day from the first day forward, or the last unsolved from the last day
  // backward; 0 when every day is solved.
  static int GetClosestDayIdFromMonth(const MonthlyProgress& record, bool fromFirstDay);
  // Rolls the three records forward to a later current month; an earlier or equal month changes nothing.
  void RecordNewMonthId(int monthId);
  // An unsolved month with the coordinator's present trophy limits.
  static MonthlyProgress CreateEmptyMonthlyProgress(int monthId);
  void ReadMonthlyProgressData();
  void Save() const;

 private:
  void CreateAllEmpty(int monthId);
};
