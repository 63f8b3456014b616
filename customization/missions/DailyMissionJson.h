#pragma once

#include "customization/missions/DailyMissionData.h"

#include <optional>
#include <string>
#include <string_view>

// The missions' JSON: the stored list (compact, record fields as keys in field order) and the
// remote templates, bundles and distribution. Reading maps keys by name: an absent key leaves its
// field empty or 0, unknown keys are skipped, and a value of the wrong kind makes the whole text
// unreadable (none), so a damaged configuration is refused as a whole rather than half used.
class DailyMissionJson {
 public:
  // {"missions":[{"code","descriptionKey","dailyMissionParameter":{"difficulty","parameter"},
  //   "dailyMissionRewards":[{"type","amount","optionalKey"},..],"dailyMissionProgress":{"currentStep",
  //   "targetStep"},"isRewardCollected"},..]}
  static std::string WriteMissionList(const DailyMissionDataWrapper& list);
  static std::optional<DailyMissionDataWrapper> ReadMissionList(std::string_view text);

  // {"missions":[{"code","descriptionKey","parameters":[{"difficulty","parameter"},..]},..]}
  static std::optional<DailyMissionTypeList> ReadTypeList(std::string_view text);
  // {"D":[{"rewards":[{"type","amount"},..]},..],"C":[..],"B":[..],"A":[..],"S":[..]}
  static std::optional<DailyMissionTypeRewardList> ReadRewardList(std::string_view text);
  // {"veryEasy":[letters],"easy":[..],"normal":[..],"hard":[..],"veryHard":[..]}
  static std::optional<DailyMissionDifficultyDistribution> ReadDistribution(std::string_view text);
};
