#pragma once

#include "daily_challenge/TrophyMonth.h"

#include <vector>

// The trophy standing of every month since the daily challenge was first used: one entry per
// consecutive month from two months before the first recorded month up to the current month, oldest
// first; empty before the first month is recorded.
class TrophyKeeper {
 public:
  // Loads the stored list at once.
  TrophyKeeper();

  const std::vector<TrophyMonth>& TrophyMonths() const { return _trophyMonths; }
  // The first entry of that month, or null.
  TrophyMonth* GetTrophyMonthFromMonthId(int monthId);
  // Counts one more won day in the month; a month without an entry is left alone.
  void GameWon(int monthId);
  // Appends every month after the last entry up to the new month; an earlier month changes nothing.
  void RecordNewMonthId(int monthId);
  static TrophyMonth CreateEmptyTrophyMonth(int monthId);
  void ReadTrophyData();
  void Save() const;

 private:
  std::vector<TrophyMonth> _trophyMonths;
};
