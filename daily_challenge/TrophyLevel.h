#pragma once

#include "daily_challenge/TrophyMonth.h"

// The highest trophy a month has reached: gold when every day is won, else silver or bronze from
// the month's own limits. A limit of 0 or less was never configured and is never reached.
enum class TrophyLevel { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

inline TrophyLevel GetTrophyLevel(const TrophyMonth& month) {
  if (month.totalDays > 0 && month.totalWin >= month.totalDays) { return TrophyLevel::Gold; }
  if (month.silverTrophyLimit > 0 && month.totalWin >= month.silverTrophyLimit) { return TrophyLevel::Silver; }
  if (month.bronzeTrophyLimit > 0 && month.totalWin >= month.bronzeTrophyLimit) { return TrophyLevel::Bronze; }
  return TrophyLevel::None;
}
