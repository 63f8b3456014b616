#pragma once

#include "customization/missions/DailyMissionData.h"

#include <optional>
#include <string>
#include <vector>

// The missions' state in the preferences:
//   "DailyMissionLastRecordedDayId"                 int, yyyymmdd of the stored list's mission day; 0: none yet
//   "DailyMissionCurrentMissionList"                string, the whole list as JSON, complete-all mission first
//   "DailyMissionSelectedMissionCodes"              string, the list's codes in order joined by ","
//   "DailyMissionCurrentDifficultyLevel"            int, DailyMissionDifficultyLevel
//   "DailyMissionTotalDaysInCurrentDifficultyLevel" int, regular days built at that level
//   "DailyMissionDifficultyResetOnce"               int, 1 once the level was reset before the first regular day
// Every write of the list also logs it, so a player's report shows what the day offered. A day id that
// names no day, a level or day count outside its domain, a list that does not read, or codes that are
// not mission codes are reported once (DamagedStoredValue), kept aside and removed: each reads as
// absent, and the other keys stay as they were. A list whose counts are outside their domain (a step,
// a target, a number or an amount below 0 or beyond 9999, a step beyond its target) is reported and
// kept aside the same way, each such count is read as its fallback, and the mended list is stored.
class DailyMissionPersistentStore {
 public:
  static int GetLastRecordedDayId();
  static void SetLastRecordedDayId(int dayId);
  // None when nothing is stored, the text does not read, or it holds no mission.
  static std::optional<std::vector<DailyMissionData>> GetCurrentMissionList();
  static void SetCurrentMissionList(const std::vector<DailyMissionData>& missions);
  // The stored text split at ","; an absent text reads as one empty code.
  static std::vector<std::string> GetSelectedMissionCodes();
  static void SetSelectedMissionCodes(const std::vector<DailyMissionData>& missions);
  static DailyMissionDifficultyLevel GetCurrentDifficultyLevel();
  static void SetCurrentDifficultyLevel(DailyMissionDifficultyLevel level);
  static int GetTotalDaysInCurrentDifficultyLevel();
  static void UpdateTotalDaysInCurrentDifficultyLevel();
  static void ResetTotalDaysInCurrentDifficultyLevel();
  static bool GetDifficultyResetOnce();
  static void SetDifficultyResetOnce();
};
