#pragma once

#include "customization/missions/DailyMissionData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Builds a mission day's list: on the first day the start templates, on later days one template
// from each of the engagement, event and play lists (then from all three together), with a
// parameter of the day's difficulty and a reward bundle of its grade, headed by the complete-all
// mission. Every list it builds or changes is stored at once.
//
// A configuration that cannot be drawn from builds nothing and stores nothing, so the stored list
// stays: a template list used for drawing that is empty, a reward grade without bundles, a
// difficulty level with fewer than three letters, or fewer than one mission a day. Templates
// without parameters are dropped when the configuration arrives.
class DailyMissionFactory {
 public:
  // A uniform whole number in [min, max), as the engine's random source draws it.
  using RandomRange = std::function<int(int, int)>;

  // Draws from the engine's shared random source unless another is given.
  explicit DailyMissionFactory(RandomRange random = {});
  // Replaces the random source (empty: the engine's again).
  void SetRandom(RandomRange random);

  // Replaces the configuration (templates without parameters are left out).
  void Configure(DailyMissionTypeList start, DailyMissionTypeList engagement, DailyMissionTypeList event,
                 DailyMissionTypeList play, DailyMissionTypeRewardList rewards,
                 DailyMissionDifficultyDistribution distribution, int daysToUpdateDifficultyLevel);

  bool CanBuildFirstDay() const;

  // None, and nothing stored, when the configuration cannot build the day.
  std::optional<std::vector<DailyMissionData>> GetFirstDayMissions(int dayId);
  // `newDay` false draws the list of a day already counted again (its stored list was damaged): the difficulty
  // level and its day count stay as they are.
  std::optional<std::vector<DailyMissionData>> CreateMissionsForDay(int dayId, bool newDay = true);
  // Replaces the mission in the list; false, changing nothing, when it is not in the list or the
  // configuration cannot draw a replacement.
  bool SkipSelectedMission(std::vector<DailyMissionData>& missionList, const DailyMissionData& missionDataToSkip);
  static std::optional<std::vector<DailyMissionData>> GetCurrentMissions();

  DailyMissionData CreateEmptyMissionDataFromMissionType(const DailyMissionType& missionType, int index);
  DailyMissionData CreateCompleteAllMission(const std::vector<DailyMissionData>& dailyMissionDatas,
                                            DailyMissionDifficultyLevel difficultyLevel);
  void CreateRewardForDailyMission(DailyMissionData& dailyMissionData);
  const std::vector<DailyMissionTypeReward>& GetRewardGroup(const std::string& difficulty) const;
  static DailyMissionReward CreateEmptyMissionRewardFromSingleReward(const DailyMissionTypeSingleReward& singleReward);

  DailyMissionTypeList GetMissionTypeListForIndex(int index) const;
  // The list must not be empty.
  const DailyMissionType& GetMissionTypeFromList(const DailyMissionTypeList& missionList,
                                                 DailyMissionDifficultyLevel preferredDifficultyLevel, int& index);
  int GetDifficultyAcceptedIndex(const DailyMissionType& missionType,
                                 DailyMissionDifficultyLevel preferredDifficultyLevel);
  std::string RandomDifficultyForPreferredLevel(DailyMissionDifficultyLevel preferredDifficultyLevel);
  bool ShouldFlipToNextParameter();
  static bool DoesMissionCodeAllowed(const DailyMissionType& dailyMissionType);
  static bool DoesWDCMissionAllowed(const DailyMissionType& dailyMissionType, int index);

  void UpdateDifficultyLevelValues() const;
  static void ResetDifficultyOnce();
  static std::string GetDifficultyString(DailyMissionDifficultyLevel difficultyLevel);
  static void SendNonCompleteMissionsEvents();
  // Each reward as amount-type[-key], joined by ":" (2-Hint:1-Deck-k).
  static std::string GetAnalyticsRewardString(const DailyMissionData& dailyMissionData);

  // Generated missions per day, without the complete-all mission; set by the coordinator.
  int DailyMissionAmount = 0;
  DailyMissionTypeList StartMissionTypeList, EngagementMissionTypeList, EventMissionTypeList, PlayMissionTypeList;
  DailyMissionTypeRewardList RewardList;
  DailyMissionDifficultyDistribution DifficultyDistribution;

 private:
  bool CanBuildRegularDay() const;
  bool CanSkip() const;
  bool RewardsUsable() const;
  bool DistributionUsable() const;
  const std::vector<std::string>& LettersOf(DailyMissionDifficultyLevel level) const;
  void Store(int dayId, const std::vector<DailyMissionData>& missions);
  static void ReportCreated(const DailyMissionData& mission, int dayId);

  RandomRange _random;
  std::vector<DailyMissionTypeReward> _alreadyGivenRewards;
  int DaysToUpdateDifficultyLevel = 0;
};
