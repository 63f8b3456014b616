/*
 * Keeps the daily missions' state in the preferences: the last recorded day, the current list, the
 * selected codes, the difficulty level with its day count, and a reset flag. Apart from the flag,
 * values are checked as they are read, because stored text and numbers can be damaged. An
 * unreadable list or code selection is reported and removed, while single counts out of range are
 * mended and the rest of the list is kept. The entries are stored under separate keys, so losing
 * one leaves the others in place. The class holds no state of its own, and each getter reads the
 * preferences afresh.
 */
#include "customization/missions/DailyMissionPersistentStore.h"

#include "core/game/MonthIdHelper.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/missions/DailyMissionJson.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/StoredRangeFaults.h"

#include <algorithm>
#include <iterator>

using Keys = SolitairePlayerPrefsKeys;

namespace {

// Counts a mission can hold: its steps, its number and the amount of a reward.
constexpr int MostSteps = 9999;

// Each count outside its domain is read as its fallback: a target as the mission's number (the count of
// the other missions for the complete-all one), a step as none made, a number or an amount as 0. Says what
// was mended, or nothing.
Engine::StoredRangeFaults MendCounts(std::vector<DailyMissionData>& missions) {
  Engine::StoredRangeFaults faults;
  for (std::size_t i = 0; i < missions.size(); ++i) {
    DailyMissionData& mission = missions[i];
    const std::string of = " of mission " + std::to_string(i) + " (" + mission.code + ")";
    // The order of the three checks matters: the target's fallback comes from the mended
    // parameter, and the step's upper bound is the mended target. With parameter 3, targetStep -5
    // and currentStep 7, the target becomes 3, and the step, now outside 0 to 3, becomes 0.
    faults.Check(mission.dailyMissionParameter.parameter, 0, MostSteps, 0, "parameter", of);
    // In a list of four missions the complete-all one falls back to a target of 3. For the others
    // the fallback is at least 1, since with a target of 0 a mission without any step would
    // already have reached it.
    const int target = mission.code == DailyMissionCode::CompleteAllMissions
                           ? static_cast<int>(missions.size()) - 1
                           : std::max(1, mission.dailyMissionParameter.parameter);
    DailyMissionProgress& progress = mission.dailyMissionProgress;
    faults.Check(progress.targetStep, 0, MostSteps, target, "targetStep", of);
    faults.Check(progress.currentStep, 0, progress.targetStep, 0, "currentStep", of);
    for (DailyMissionReward& reward : mission.dailyMissionRewards) {
      faults.Check(reward.amount, 0, MostSteps, 0, "amount", " of " + reward.type + of);
    }
  }
  return faults;
}

}  // namespace

// 0 stands for no recorded day, so it is accepted beside the valid day ids and is not reported as
// damage.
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
  // A missing list is an ordinary state, so it returns none without a report.
  if (text.empty()) { return std::nullopt; }
  std::optional<DailyMissionDataWrapper> list = DailyMissionJson::ReadMissionList(text);
  if (!list) {
    // Only the list goes: the day, the selected codes and the difficulty stay as they were.
    Engine::DamagedStoredValue::ReportAndRemove(Keys::DailyMissionCurrentMissionList, text,
                                                "is not a readable mission list", "the day's missions are drawn again");
    return std::nullopt;
  }
  // A readable list without missions also counts as none, which spares callers a separate check
  // for an empty day.
  if (list->missions.empty()) { return std::nullopt; }
  // The report gets the text as it was stored. The mended list is then written back, so the same
  // faults are not found and reported again at the next read. The wrapper takes a copy, because
  // the missions are still needed for the return below.
  if (MendCounts(list->missions).Report(Keys::DailyMissionCurrentMissionList, text, "the rest of the list is kept")) {
    Engine::Preferences::SetString(Keys::DailyMissionCurrentMissionList,
                                   DailyMissionJson::WriteMissionList(DailyMissionDataWrapper{list->missions}));
  }
  return std::move(list->missions);
}

void DailyMissionPersistentStore::SetCurrentMissionList(const std::vector<DailyMissionData>& missions) {
  const std::string text = DailyMissionJson::WriteMissionList(DailyMissionDataWrapper{missions});
  Engine::Preferences::SetString(Keys::DailyMissionCurrentMissionList, text);
  Logger::Info("DM Mission List: " + text);
}

// The result has at least one element: empty text gives a single empty code, and "a,b" gives "a"
// and "b".
std::vector<std::string> DailyMissionPersistentStore::GetSelectedMissionCodes() {
  const std::string text = Engine::Preferences::GetString(Keys::DailyMissionSelectedMissionCodes);
  std::vector<std::string> codes;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    codes.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) { break; }
    // After a trailing comma `start` equals the text's length, which substr still accepts; the
    // last code is then empty.
    start = comma + 1;
  }
  const auto known = [](const std::string& code) {
    return std::find(std::begin(DailyMissionCode::All), std::end(DailyMissionCode::All), code) !=
           std::end(DailyMissionCode::All);
  };
  // One unknown code discards the whole selection. Empty text is exempt, as its single empty code
  // just means that nothing was selected.
  if (!text.empty() && !std::all_of(codes.begin(), codes.end(), known)) {
    Engine::DamagedStoredValue::ReportAndRemove(Keys::DailyMissionSelectedMissionCodes, text,
                                                "is not a list of mission codes joined by \",\"",
                                                "no mission is held back from the next draw");
    // The same value that empty text gives, so callers see no difference between a damaged
    // selection and none.
    return {std::string()};
  }
  return codes;
}

// Codes are joined without escaping, so a code must not contain a comma, or it would be split in
// two when read. An empty list stores empty text.
void DailyMissionPersistentStore::SetSelectedMissionCodes(const std::vector<DailyMissionData>& missions) {
  std::string text;
  for (std::size_t i = 0; i < missions.size(); ++i) {
    if (i > 0) { text += ","; }
    text += missions[i].code;
  }
  Engine::Preferences::SetString(Keys::DailyMissionSelectedMissionCodes, text);
}

// The range check makes the cast valid only as long as the levels are numbered without gaps from 0
// and VeryHard is the last; a level added after it would be rejected as damage.
DailyMissionDifficultyLevel DailyMissionPersistentStore::GetCurrentDifficultyLevel() {
  // A value from outside the enumeration starts over at the easiest level.
  return static_cast<DailyMissionDifficultyLevel>(Engine::DamagedStoredValue::ReadInt(
      Keys::DailyMissionCurrentDifficultyLevel, 0,
      [](int level) { return level >= 0 && level <= static_cast<int>(DailyMissionDifficultyLevel::VeryHard); },
      "is not a difficulty level (0 to 4)"));
}

void DailyMissionPersistentStore::SetCurrentDifficultyLevel(DailyMissionDifficultyLevel level) {
  Engine::Preferences::SetInt(Keys::DailyMissionCurrentDifficultyLevel, static_cast<int>(level));
}

int DailyMissionPersistentStore::GetTotalDaysInCurrentDifficultyLevel() {
  return Engine::DamagedStoredValue::ReadInt(
      Keys::DailyMissionTotalDaysInCurrentDifficultyLevel, 0, [](int days) { return days >= 0; }, "is not a count");
}

// Counts on from the checked value: a stored -4 is read as 0, so the new count is 1.
void DailyMissionPersistentStore::UpdateTotalDaysInCurrentDifficultyLevel() {
  Engine::Preferences::SetInt(Keys::DailyMissionTotalDaysInCurrentDifficultyLevel,
                              GetTotalDaysInCurrentDifficultyLevel() + 1);
}

void DailyMissionPersistentStore::ResetTotalDaysInCurrentDifficultyLevel() {
  Engine::Preferences::SetInt(Keys::DailyMissionTotalDaysInCurrentDifficultyLevel, 0);
}

// Only a stored 1 counts as done; a missing value or another number reads as not yet reset.
bool DailyMissionPersistentStore::GetDifficultyResetOnce() {
  return Engine::Preferences::GetInt(Keys::DailyMissionDifficultyResetOnce, 0) == 1;
}

void DailyMissionPersistentStore::SetDifficultyResetOnce() {
  Engine::Preferences::SetInt(Keys::DailyMissionDifficultyResetOnce, 1);
}
