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
// names no day, or a list that does not read, is reported once (DamagedStoredValue), kept aside and
// removed: it reads as absent, and the other keys stay as they were.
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
