#pragma once

#include "core/game/CurrentGameScore.h"

#include <vector>

// One month of daily-challenge progress. Trophy limits are fixed when the record is made and never
// follow later remote changes. Both day lists hold one entry per day of the month, index 0 = day 1.
struct MonthlyProgress {
  int monthId = 0;
  int bronzeTrophyLimit = 0;
  int silverTrophyLimit = 0;
  int totalWin = 0;
  int totalDays = 0;
  std::vector<bool> dailyProgress;
  std::vector<CurrentGameScore> dailyStats;

  int Month() const { return monthId % 100; }
  int Year() const { return monthId / 100; }

  friend bool operator==(const MonthlyProgress&, const MonthlyProgress&) = default;
};
