#include "customization/missions/DailyMissionPersistentStore.h"

#include "core/game/MonthIdHelper.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/missions/DailyMissionJson.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

using Keys = SolitairePlayerPrefsKeys;

int DailyMissionPersistentStore::GetLastRecordedDayId() {
  return Engine::DamagedStoredValue::ReadInt(
      Keys::DailyMissionLastRecordedDayId, 0,
      [](int dayId) { return dayId == 0 || MonthIdHelper::IsValidDayId(dayId); }, "is not a day (yyyymmdd)");
}

void DailyMissionPersistentStore::SetLastRecordedDayId(int dayId) {
  Engine::Preferences::SetInt(Keys::DailyMissionLastRecordedDayId, dayId);
}

std::optional<std::vector<DailyMissionData>> DailyMissionPersistentStore::GetCurrentMissionList() {
  const std::string text = Engine::Preferences::GetString(Keys::DailyMissionCurrentMissionList);
  if (text.empty()) { return std::nullopt; }
  std::optional<DailyMissionDataWrapper> list = DailyMissionJson::ReadMissionList(text);
  if (!list) {
    // Only the list goes: the day, the selected codes and the difficulty stay as they were.
    Engine::DamagedStoredValue::Report(
        Keys::DailyMissionCurrentMissionList, text,
        Engine::DamagedStoredValue::Problem(Keys::DailyMissionCurrentMissionList, "is not a readable mission list"),
        "the day's missions are drawn again");
    Engine::Preferences::DeleteKey(Keys::DailyMissionCurrentMissionList);
    return std::nullopt;
  }
  if (list->missions.empty()) { return std::nullopt; }
  return std::move(list->missions);
}

void DailyMissionPersistentStore::SetCurrentMissionList(const std::vector<DailyMissionData>& missions) {
  const std::string text = DailyMissionJson::WriteMissionList(DailyMissionDataWrapper{missions});
  Engine::Preferences::SetString(Keys::DailyMissionCurrentMissionList, text);
  Logger::Info("DM Mission List: " + text);
}

std::vector<std::string> DailyMissionPersistentStore::GetSelectedMissionCodes() {
  const std::string text = Engine::Preferences::GetString(Keys::DailyMissionSelectedMissionCodes);
  std::vector<std::string> codes;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    codes.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) { break; }
    start = comma + 1;
  }
  return codes;
}

void DailyMissionPersistentStore::SetSelectedMissionCodes(const std::vector<DailyMissionData>& missions) {
  std::string text;
  for (std::size_t i = 0; i < missions.size(); ++i) {
    if (i > 0) { text += ","; }
    text += missions[i].code;
  }
  Engine::Preferences::SetString(Keys::DailyMissionSelectedMissionCodes, text);
}

DailyMissionDifficultyLevel DailyMissionPersistentStore::GetCurrentDifficultyLevel() {
  const int stored = Engine::Preferences::GetInt(Keys::DailyMissionCurrentDifficultyLevel, 0);
  // A value from outside the enumeration starts over at the easiest level.
  if (stored < 0 || stored > static_cast<int>(DailyMissionDifficultyLevel::VeryHard)) {
    return DailyMissionDifficultyLevel::VeryEasy;
  }
  return static_cast<DailyMissionDifficultyLevel>(stored);
}

void DailyMissionPersistentStore::SetCurrentDifficultyLevel(DailyMissionDifficultyLevel level) {
  Engine::Preferences::SetInt(Keys::DailyMissionCurrentDifficultyLevel, static_cast<int>(level));
}

int DailyMissionPersistentStore::GetTotalDaysInCurrentDifficultyLevel() {
  return Engine::Preferences::GetInt(Keys::DailyMissionTotalDaysInCurrentDifficultyLevel, 0);
}

void DailyMissionPersistentStore::UpdateTotalDaysInCurrentDifficultyLevel() {
  Engine::Preferences::SetInt(Keys::DailyMissionTotalDaysInCurrentDifficultyLevel,
                              GetTotalDaysInCurrentDifficultyLevel() + 1);
}

void DailyMissionPersistentStore::ResetTotalDaysInCurrentDifficultyLevel() {
  Engine::Preferences::SetInt(Keys::DailyMissionTotalDaysInCurrentDifficultyLevel, 0);
}

bool DailyMissionPersistentStore::GetDifficultyResetOnce() {
  return Engine::Preferences::GetInt(Keys::DailyMissionDifficultyResetOnce, 0) == 1;
}

void DailyMissionPersistentStore::SetDifficultyResetOnce() {
  Engine::Preferences::SetInt(Keys::DailyMissionDifficultyResetOnce, 1);
}
