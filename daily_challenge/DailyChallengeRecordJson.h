#pragma once

#include "daily_challenge/MonthlyProgress.h"
#include "daily_challenge/RewardedAdInfo.h"
#include "daily_challenge/TimeStampResult.h"
#include "daily_challenge/TrophyMonth.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored daily-challenge records and the time server's reply as JSON: compact, the record
// fields as keys in field order, every list present. Reading maps keys by name: an absent key
// leaves its field 0 or empty, unknown keys are skipped, and a value of the wrong kind (or an
// integer outside the field's range) makes the whole document unreadable. Each record's list must be present, as
// the writer always writes it. Whether the numbers are in their domain is the store's business.
class DailyChallengeRecordJson {
 public:
  // {"monthlyProgresses":[{"monthId":..,"bronzeTrophyLimit":..,"silverTrophyLimit":..,"totalWin":..,
  //  "totalDays":..,"dailyProgress":[..],"dailyStats":[{"Duration":..,"Score":..,"MoveCount":..},..]},..]}
  static std::string WriteMonthlyProgresses(const std::vector<MonthlyProgress>& months);
  static std::optional<std::vector<MonthlyProgress>> ReadMonthlyProgresses(std::string_view text);

  // {"trophyMonths":[{"monthId":..,"bronzeTrophyLimit":..,"silverTrophyLimit":..,"totalWin":..,"totalDays":..},..]}
  static std::string WriteTrophyMonths(const std::vector<TrophyMonth>& months);
  static std::optional<std::vector<TrophyMonth>> ReadTrophyMonths(std::string_view text);

  // {"CurrentDayId":..,"UnlockedGameCount":..,"Days":[{"DayId":..,"WatchCount":..,"IsUnlocked":..},..]}
  static std::string WriteRewardedAdInfo(const RewardedAdInfo& info);
  static std::optional<RewardedAdInfo> ReadRewardedAdInfo(std::string_view text);

  // {"timestamp":..,"special_event":{"id":..,"start":..,"end":..,"next_event_start":..}}
  static std::optional<TimeStampResult> ReadTimeStampResult(std::string_view text);
};
