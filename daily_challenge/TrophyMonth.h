#pragma once

// One month's trophy standing: bronze from bronzeTrophyLimit wins, silver from silverTrophyLimit,
// gold when every day of the month is won.
struct TrophyMonth {
  int monthId = 0;
  int bronzeTrophyLimit = 0;
  int silverTrophyLimit = 0;
  int totalWin = 0;
  int totalDays = 0;

  friend bool operator==(const TrophyMonth&, const TrophyMonth&) = default;
};
