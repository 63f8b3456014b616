#pragma once

#include <vector>

// Ads watched for one past day, and whether they have unlocked it.
struct RewardedAdDay {
  int DayId = 0;
  int WatchCount = 0;
  bool IsUnlocked = false;

  friend bool operator==(const RewardedAdDay&, const RewardedAdDay&) = default;
};

// Past days unlocked with rewarded ads. UnlockedGameCount belongs to the real day CurrentDayId and
// starts again on the next one; day entries are kept for good.
struct RewardedAdInfo {
  int CurrentDayId = 0;
  int UnlockedGameCount = 0;
  std::vector<RewardedAdDay> Days;

  friend bool operator==(const RewardedAdInfo&, const RewardedAdInfo&) = default;
};
