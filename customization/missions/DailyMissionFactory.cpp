/*
 * Builds the daily mission lists from configured templates and replaces single missions when one
 * is skipped. Configure has to supply the templates, reward groups and letter distribution first;
 * each building method checks them and returns without changing anything if they are unusable.
 * Templates are drawn at random, filtered by the codes in the persistent store and by difficulty,
 * then turned into missions with a target and a reward bundle. Finished lists go to the store,
 * which also holds the difficulty level that steers the next draws, and created, skipped and
 * unfinished missions are reported to analytics.
 */
#include "customization/missions/DailyMissionFactory.h"

#include "core/log/Logger.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "customization/missions/IDailyMissionChallenge.h"
#include "customization/missions/IDailyMissionCustomization.h"
#include "engine/random/Random.h"
#include "operations/QTrackEvents.h"

#include <algorithm>
#include <utility>

namespace {

// Counts the first draw too, so a bundle is redrawn at most 11 times.
constexpr int RewardDraws = 12;
// Comes on top of the first draw, so a skip makes at most 11 template draws.
constexpr int SkipRedraws = 10;

// A template without parameters would give a mission with a target of 0, which counts as complete
// from the start.
void DropTemplatesWithoutParameters(DailyMissionTypeList& list) {
  std::erase_if(list.missions, [](const DailyMissionType& type) {
    if (!type.parameters.empty()) { return false; }
    Logger::Error("DM mission template without parameters left out: " + type.code);
    return true;
  });
}

// Looked up at each use and may be null; the callers then count no challenges and no special
// event.
IDailyMissionChallenge* Daily() {
  return IDailyMissionChallenge::Installed();
}

}  // namespace

DailyMissionFactory::DailyMissionFactory(RandomRange random) {
  SetRandom(std::move(random));
}

// The function must return values from min up to but not including max, because results are used
// directly as indexes, as in _random(0, size). An empty function selects the engine's generator.
void DailyMissionFactory::SetRandom(RandomRange random) {
  _random = std::move(random);
  if (!_random) {
    _random = [](int min, int max) { return Engine::Random::Range(min, max); };
  }
}

// Replaces the whole configuration. Only templates without parameters are filtered here; gaps in
// the rewards or the distribution are found by the CanBuild and CanSkip checks when a list is
// needed.
void DailyMissionFactory::Configure(DailyMissionTypeList start, DailyMissionTypeList engagement,
                                    DailyMissionTypeList event, DailyMissionTypeList play,
                                    DailyMissionTypeRewardList rewards, DailyMissionDifficultyDistribution distribution,
                                    int daysToUpdateDifficultyLevel) {
  StartMissionTypeList = std::move(start);
  EngagementMissionTypeList = std::move(engagement);
  EventMissionTypeList = std::move(event);
  PlayMissionTypeList = std::move(play);
  for (DailyMissionTypeList* list :
       {&StartMissionTypeList, &EngagementMissionTypeList, &EventMissionTypeList, &PlayMissionTypeList}) {
    DropTemplatesWithoutParameters(*list);
  }
  RewardList = std::move(rewards);
  DifficultyDistribution = std::move(distribution);
  DaysToUpdateDifficultyLevel = daysToUpdateDifficultyLevel;
}

// All five groups must be filled, because an empty one would leave a mission without a reward.
bool DailyMissionFactory::RewardsUsable() const {
  return !RewardList.D.empty() && !RewardList.C.empty() && !RewardList.B.empty() && !RewardList.A.empty() &&
         !RewardList.S.empty();
}

// Three letters are needed because RandomDifficultyForPreferredLevel draws an index from 0 to 2;
// further entries are never drawn.
bool DailyMissionFactory::DistributionUsable() const {
  for (const auto* letters :
       {&DifficultyDistribution.veryEasy, &DifficultyDistribution.easy, &DifficultyDistribution.normal,
        &DifficultyDistribution.hard, &DifficultyDistribution.veryHard}) {
    if (letters->size() < 3) { return false; }
  }
  return true;
}

bool DailyMissionFactory::CanBuildFirstDay() const {
  return !StartMissionTypeList.missions.empty() && RewardsUsable();
}

// Checks just the lists that will be used: with an amount of 2, an empty play list does no harm.
// From 4 on, the merged list is filled because its three sources are.
bool DailyMissionFactory::CanBuildRegularDay() const {
  if (DailyMissionAmount < 1 || !RewardsUsable() || !DistributionUsable()) { return false; }
  // Index 0 to 2 draw from their own list, every further index from the three together.
  const DailyMissionTypeList* lists[] = {&EngagementMissionTypeList, &EventMissionTypeList, &PlayMissionTypeList};
  for (int index = 0; index < std::min(DailyMissionAmount, 3); ++index) {
    if (lists[index]->missions.empty()) { return false; }
  }
  return true;
}

// Index 3 stands for the merged list, so a single filled list is enough for a skip.
bool DailyMissionFactory::CanSkip() const {
  return RewardsUsable() && DistributionUsable() && !GetMissionTypeListForIndex(3).missions.empty();
}

void DailyMissionFactory::ReportCreated(const DailyMissionData& mission, int dayId) {
  QTrackEvents::SendMissionCreatedEvent(mission.descriptionKey, true, GetAnalyticsRewardString(mission), dayId,
                                        mission.dailyMissionProgress.targetStep);
}

// The codes stored here are the ones DoesMissionCodeAllowed refuses, which keeps the next draws
// away from the missions of this list.
void DailyMissionFactory::Store(int dayId, const std::vector<DailyMissionData>& missions) {
  DailyMissionPersistentStore::SetLastRecordedDayId(dayId);
  DailyMissionPersistentStore::SetCurrentMissionList(missions);
  DailyMissionPersistentStore::SetSelectedMissionCodes(missions);
}

// Uses every start template in order with its first parameter, with no random choice of missions;
// only the rewards are drawn. It neither reads nor advances the difficulty level.
std::optional<std::vector<DailyMissionData>> DailyMissionFactory::GetFirstDayMissions(int dayId) {
  if (!CanBuildFirstDay()) {
    Logger::Error("DM first-day configuration unusable; no list built");
    return std::nullopt;
  }
  std::vector<DailyMissionData> missions;
  for (const DailyMissionType& type : StartMissionTypeList.missions) {
    DailyMissionData mission = CreateEmptyMissionDataFromMissionType(type, 0);
    ReportCreated(mission, dayId);
    missions.push_back(std::move(mission));
  }
  // Built from the list before it is inserted, so it does not count itself: three start missions
  // give a target of 3 in a list of four.
  missions.insert(missions.begin(), CreateCompleteAllMission(missions, DailyMissionDifficultyLevel::VeryEasy));
  // Must come before Store, which overwrites the old list and the day id that these events report.
  SendNonCompleteMissionsEvents();
  Store(dayId, missions);
  _alreadyGivenRewards.clear();
  return missions;
}

// With newDay false the list is rebuilt within the same day: the recorded day id stays and the
// difficulty does not advance.
std::optional<std::vector<DailyMissionData>> DailyMissionFactory::CreateMissionsForDay(int dayId, bool newDay) {
  if (!CanBuildRegularDay()) {
    Logger::Error("DM regular-day configuration unusable; no list built");
    return std::nullopt;
  }
  // Has to precede reading the level, so that the one-time reset already applies to this list.
  if (newDay) { ResetDifficultyOnce(); }
  Logger::Info("CreateMissionsForDay Called");
  const DailyMissionDifficultyLevel level = DailyMissionPersistentStore::GetCurrentDifficultyLevel();
  std::vector<DailyMissionData> missions;
  for (int i = 0; i < DailyMissionAmount; ++i) {
    // A local copy, because the drawn type is a reference into it and must stay valid until the
    // mission is created.
    const DailyMissionTypeList list = GetMissionTypeListForIndex(i);
    int index = 0;
    const DailyMissionType& type = GetMissionTypeFromList(list, level, index);
    DailyMissionData mission = CreateEmptyMissionDataFromMissionType(type, index);
    ReportCreated(mission, dayId);
    Logger::Info("CreateMissionsForDay Created " + mission.descriptionKey);
    missions.push_back(std::move(mission));
  }
  missions.insert(missions.begin(), CreateCompleteAllMission(missions, level));
  Logger::Info("CreateMissionsForDay Created Completed");
  if (newDay) {
    Store(dayId, missions);
    // Runs after the list is built, so a change of level takes effect with the next new day.
    UpdateDifficultyLevelValues();
  } else {
    DailyMissionPersistentStore::SetCurrentMissionList(missions);
    DailyMissionPersistentStore::SetSelectedMissionCodes(missions);
  }
  // Bundles are kept distinct within one list only; the next list may give them again.
  _alreadyGivenRewards.clear();
  Logger::Info("CreateMissionsForDay Called Completed");
  return missions;
}

// Replaces the mission in its place in the list, so the other rows keep their positions. Returns
// false and changes nothing if the mission is not in the list or the configuration cannot supply a
// replacement.
bool DailyMissionFactory::SkipSelectedMission(std::vector<DailyMissionData>& missionList,
                                              const DailyMissionData& missionDataToSkip) {
  const auto skipped = std::find_if(missionList.begin(), missionList.end(), [&](const DailyMissionData& mission) {
    return mission.SameMission(missionDataToSkip);
  });
  if (skipped == missionList.end() || !CanSkip()) { return false; }
  const DailyMissionDifficultyLevel level = DailyMissionPersistentStore::GetCurrentDifficultyLevel();
  const DailyMissionTypeList all = GetMissionTypeListForIndex(3);
  int index = 0;
  const DailyMissionType* type = &GetMissionTypeFromList(all, level, index);
  // The draw already refuses stored codes, so the same code turns up mainly when it ran out of
  // tries and fell back. After the last redraw it is accepted anyway. Each draw also sets index,
  // which always belongs to the current type.
  for (int again = 0; again < SkipRedraws && type->code == skipped->code; ++again) {
    type = &GetMissionTypeFromList(all, level, index);
  }
  DailyMissionData replacement = CreateEmptyMissionDataFromMissionType(*type, index);
  // Copied before the slot is overwritten, since the events below report the old mission's
  // progress and rewards.
  const DailyMissionData old = *skipped;
  *skipped = replacement;
  DailyMissionPersistentStore::SetCurrentMissionList(missionList);
  DailyMissionPersistentStore::SetSelectedMissionCodes(missionList);

  const int dayId = DailyMissionPersistentStore::GetLastRecordedDayId();
  QTrackEvents::SendMissionCreatedEvent(replacement.descriptionKey, false, GetAnalyticsRewardString(replacement), dayId,
                                        replacement.dailyMissionProgress.targetStep);
  QTrackEvents::SendMissionNonCompleteEvent(old.descriptionKey, old.dailyMissionProgress.currentStep, true, dayId,
                                            old.dailyMissionProgress.targetStep);
  QTrackEvents::SendMissionSkippedEvent(old.descriptionKey, replacement.descriptionKey, GetAnalyticsRewardString(old),
                                        dayId, old.dailyMissionProgress.targetStep);
  return true;
}

std::optional<std::vector<DailyMissionData>> DailyMissionFactory::GetCurrentMissions() {
  return DailyMissionPersistentStore::GetCurrentMissionList();
}

DailyMissionData DailyMissionFactory::CreateEmptyMissionDataFromMissionType(const DailyMissionType& missionType,
                                                                            int index) {
  DailyMissionData mission;
  mission.code = missionType.code;
  mission.descriptionKey = missionType.descriptionKey;
  // An index outside the parameters falls back to the first one rather than failing.
  if (index < 0 || static_cast<std::size_t>(index) >= missionType.parameters.size()) { index = 0; }
  if (!missionType.parameters.empty()) {
    const DailyMissionTypeParameter& parameter = missionType.parameters[static_cast<std::size_t>(index)];
    mission.dailyMissionParameter.difficulty = parameter.difficulty;
    mission.dailyMissionParameter.parameter = parameter.parameter;
  }
  // The number of challenges is only known at run time, so it replaces the template's parameter.
  // With 2 of 5 already solved, the mission starts at step 2 with a target of 5.
  if (mission.code == DailyMissionCode::WinDailyChallengeAll) {
    IDailyMissionChallenge* daily = Daily();
    mission.dailyMissionParameter.parameter = daily ? daily->TotalChallengeCount() : 0;
    mission.dailyMissionProgress.currentStep = daily ? daily->SolvedChallengeCount() : 0;
  }
  // Must follow the override above to pick up the replaced parameter.
  mission.dailyMissionProgress.targetStep = mission.dailyMissionParameter.parameter;
  CreateRewardForDailyMission(mission);
  return mission;
}

DailyMissionData DailyMissionFactory::CreateCompleteAllMission(const std::vector<DailyMissionData>& dailyMissionDatas,
                                                               DailyMissionDifficultyLevel difficultyLevel) {
  DailyMissionData mission;
  mission.code = std::string(DailyMissionCode::CompleteAllMissions);
  mission.descriptionKey = std::string("CompleteAllMissions");
  // The level's letter decides the reward group, so this mission's reward grows with the level and
  // not with the difficulty of the missions it counts.
  mission.dailyMissionParameter.difficulty = GetDifficultyString(difficultyLevel);
  mission.dailyMissionParameter.parameter = static_cast<int>(dailyMissionDatas.size());
  mission.dailyMissionProgress.targetStep = mission.dailyMissionParameter.parameter;
  CreateRewardForDailyMission(mission);
  return mission;
}

// Needs the difficulty letter to be set already. Draws a bundle that has not been given in this
// list yet; if 12 draws find none, as in a group with a single bundle already given, the last one
// is repeated.
void DailyMissionFactory::CreateRewardForDailyMission(DailyMissionData& dailyMissionData) {
  const std::vector<DailyMissionTypeReward>& group = GetRewardGroup(dailyMissionData.dailyMissionParameter.difficulty);
  if (group.empty()) { return; }
  const int size = static_cast<int>(group.size());
  const DailyMissionTypeReward* bundle = &group[static_cast<std::size_t>(_random(0, size))];
  for (int draw = 1; draw < RewardDraws && std::find(_alreadyGivenRewards.begin(), _alreadyGivenRewards.end(),
                                                     *bundle) != _alreadyGivenRewards.end();
       ++draw) {
    bundle = &group[static_cast<std::size_t>(_random(0, size))];
  }
  _alreadyGivenRewards.push_back(*bundle);
  IDailyMissionCustomization* customization = IDailyMissionCustomization::Installed();
  for (const DailyMissionTypeSingleReward& single : bundle->rewards) {
    DailyMissionReward reward = CreateEmptyMissionRewardFromSingleReward(single);
    // Themed rewards get a random item here; without an installed customization the key stays
    // empty.
    if (customization && reward.type == "Deck") { reward.optionalKey = customization->GetRandomDeckKey(); }
    if (customization && reward.type == "Background") { reward.optionalKey = customization->GetRandomBackgroundKey(); }
    dailyMissionData.dailyMissionRewards.push_back(std::move(reward));
  }
}

// An unknown or empty letter is treated as "D".
const std::vector<DailyMissionTypeReward>& DailyMissionFactory::GetRewardGroup(const std::string& difficulty) const {
  if (difficulty == "S") { return RewardList.S; }
  if (difficulty == "A") { return RewardList.A; }
  if (difficulty == "B") { return RewardList.B; }
  if (difficulty == "C") { return RewardList.C; }
  return RewardList.D;
}

DailyMissionReward DailyMissionFactory::CreateEmptyMissionRewardFromSingleReward(
    const DailyMissionTypeSingleReward& singleReward) {
  DailyMissionReward reward;
  reward.type = singleReward.type;
  reward.amount = singleReward.amount;
  return reward;
}

// Returns a copy, so callers must keep it alive while they hold a type drawn from it. Every index
// other than 0 to 2 gives all three lists joined together.
DailyMissionTypeList DailyMissionFactory::GetMissionTypeListForIndex(int index) const {
  switch (index) {
    case 0:
      return EngagementMissionTypeList;
    case 1:
      return EventMissionTypeList;
    case 2:
      return PlayMissionTypeList;
    default:
      break;
  }
  DailyMissionTypeList all = EngagementMissionTypeList;
  all.missions.insert(all.missions.end(), EventMissionTypeList.missions.begin(), EventMissionTypeList.missions.end());
  all.missions.insert(all.missions.end(), PlayMissionTypeList.missions.begin(), PlayMissionTypeList.missions.end());
  return all;
}

// Needs a list that is not empty and returns a reference into it. Draws with repetition, up to ten
// times the list's size, so 7 templates get 70 tries. If none passes, the last one drawn is
// returned with index 0 although it met no rule, so a list can always be filled.
const DailyMissionType& DailyMissionFactory::GetMissionTypeFromList(
    const DailyMissionTypeList& missionList, DailyMissionDifficultyLevel preferredDifficultyLevel, int& index) {
  const int size = static_cast<int>(missionList.missions.size());
  const int tries = 10 * size;
  const DailyMissionType* drawn = &missionList.missions.front();
  for (int i = 0; i < tries; ++i) {
    if (i == 100 || i == 1000 || i == 10000) { Logger::Info("Daily mission try amount: " + std::to_string(i)); }
    drawn = &missionList.missions[static_cast<std::size_t>(_random(0, size))];
    if (!DoesMissionCodeAllowed(*drawn)) { continue; }
    // Each try draws a new difficulty letter, so a template refused once may pass later.
    const int accepted = GetDifficultyAcceptedIndex(*drawn, preferredDifficultyLevel);
    if (accepted != -1 && DoesWDCMissionAllowed(*drawn, accepted)) {
      index = accepted;
      return *drawn;
    }
  }
  index = 0;
  return *drawn;
}

// Returns -1 if no parameter has the drawn letter. Otherwise it starts at the first match and
// moves along the adjacent ones on a coin flip: for D, C, C, C and the letter C, index 1 comes up
// half the time, 2 and 3 a quarter each.
int DailyMissionFactory::GetDifficultyAcceptedIndex(const DailyMissionType& missionType,
                                                    DailyMissionDifficultyLevel preferredDifficultyLevel) {
  const std::string letter = RandomDifficultyForPreferredLevel(preferredDifficultyLevel);
  const std::vector<DailyMissionTypeParameter>& parameters = missionType.parameters;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].difficulty != letter) { continue; }
    for (std::size_t at = i;; ++at) {
      if (at + 1 == parameters.size() || parameters[at + 1].difficulty != letter || !ShouldFlipToNextParameter()) {
        return static_cast<int>(at);
      }
    }
  }
  return -1;
}

const std::vector<std::string>& DailyMissionFactory::LettersOf(DailyMissionDifficultyLevel level) const {
  switch (level) {
    case DailyMissionDifficultyLevel::VeryEasy:
      return DifficultyDistribution.veryEasy;
    case DailyMissionDifficultyLevel::Easy:
      return DifficultyDistribution.easy;
    case DailyMissionDifficultyLevel::Normal:
      return DifficultyDistribution.normal;
    case DailyMissionDifficultyLevel::Hard:
      return DifficultyDistribution.hard;
    case DailyMissionDifficultyLevel::VeryHard:
      return DifficultyDistribution.veryHard;
  }
  // Static because a reference is returned; it serves a level value outside the enum, for which
  // the letter drawn is then "D".
  static const std::vector<std::string> none;
  return none;
}

std::string DailyMissionFactory::RandomDifficultyForPreferredLevel(
    DailyMissionDifficultyLevel preferredDifficultyLevel) {
  const std::vector<std::string>& letters = LettersOf(preferredDifficultyLevel);
  const int drawn = _random(0, 3);
  // Guards against a short list or an injected random function that leaves its range.
  if (drawn < 0 || static_cast<std::size_t>(drawn) >= letters.size()) { return "D"; }
  return letters[static_cast<std::size_t>(drawn)];
}

bool DailyMissionFactory::ShouldFlipToNextParameter() {
  return _random(0, 2) == 1;
}

// Compares with the codes in the store at that moment. They are updated only after a whole list is
// built, so missions drawn earlier for the same list are not considered.
bool DailyMissionFactory::DoesMissionCodeAllowed(const DailyMissionType& dailyMissionType) {
  const std::vector<std::string> codes = DailyMissionPersistentStore::GetSelectedMissionCodes();
  return std::find(codes.begin(), codes.end(), dailyMissionType.code) == codes.end();
}

// Refuses challenge missions that could not be finished: all challenges only during the special
// event, and a fixed number only while enough remain. Asking for 3 with 2 remaining is refused;
// other codes always pass.
bool DailyMissionFactory::DoesWDCMissionAllowed(const DailyMissionType& dailyMissionType, int index) {
  IDailyMissionChallenge* daily = Daily();
  if (dailyMissionType.code == DailyMissionCode::WinDailyChallengeAll) {
    return daily && daily->IsSpecialEventActive();
  }
  if (dailyMissionType.code == DailyMissionCode::WinDailyChallenge) {
    if (dailyMissionType.parameters.empty()) { return false; }
    const std::size_t at = index < 0 ? 0 : static_cast<std::size_t>(index);
    const int needed = dailyMissionType.parameters[std::min(at, dailyMissionType.parameters.size() - 1)].parameter;
    return (daily ? daily->RemainingChallengeCount() : 0) >= needed;
  }
  return true;
}

// Moves to the next level once the stored day count reaches DaysToUpdateDifficultyLevel, and
// restarts the count. After VeryHard it begins again: (4 + 1) % 5 = 0, which is VeryEasy.
void DailyMissionFactory::UpdateDifficultyLevelValues() const {
  DailyMissionPersistentStore::UpdateTotalDaysInCurrentDifficultyLevel();
  if (DailyMissionPersistentStore::GetTotalDaysInCurrentDifficultyLevel() < DaysToUpdateDifficultyLevel) { return; }
  DailyMissionPersistentStore::ResetTotalDaysInCurrentDifficultyLevel();
  const int next = (static_cast<int>(DailyMissionPersistentStore::GetCurrentDifficultyLevel()) + 1) %
                   (static_cast<int>(DailyMissionDifficultyLevel::VeryHard) + 1);
  DailyMissionPersistentStore::SetCurrentDifficultyLevel(static_cast<DailyMissionDifficultyLevel>(next));
}

// The stored flag makes this happen a single time; later new days keep the level they have
// reached.
void DailyMissionFactory::ResetDifficultyOnce() {
  if (DailyMissionPersistentStore::GetDifficultyResetOnce()) { return; }
  DailyMissionPersistentStore::SetCurrentDifficultyLevel(DailyMissionDifficultyLevel::VeryEasy);
  DailyMissionPersistentStore::SetDifficultyResetOnce();
}

// The default covers VeryEasy as well as values outside the enum.
std::string DailyMissionFactory::GetDifficultyString(DailyMissionDifficultyLevel difficultyLevel) {
  switch (difficultyLevel) {
    case DailyMissionDifficultyLevel::Easy:
      return "C";
    case DailyMissionDifficultyLevel::Normal:
      return "B";
    case DailyMissionDifficultyLevel::Hard:
      return "A";
    case DailyMissionDifficultyLevel::VeryHard:
      return "S";
    default:
      return "D";
  }
}

void DailyMissionFactory::SendNonCompleteMissionsEvents() {
  const std::optional<std::vector<DailyMissionData>> stored = DailyMissionPersistentStore::GetCurrentMissionList();
  if (!stored) { return; }
  const int dayId = DailyMissionPersistentStore::GetLastRecordedDayId();
  for (const DailyMissionData& mission : *stored) {
    // The test is on collection, so a mission that was completed but never collected is reported
    // too.
    if (mission.isRewardCollected) { continue; }
    QTrackEvents::SendMissionNonCompleteEvent(mission.descriptionKey, mission.dailyMissionProgress.currentStep, false,
                                              dayId, mission.dailyMissionProgress.targetStep);
  }
}

// Two hints and one deck with the key "Ocean" give "2-Hint:1-Deck-Ocean"; a mission without
// rewards gives an empty string.
std::string DailyMissionFactory::GetAnalyticsRewardString(const DailyMissionData& dailyMissionData) {
  std::string text;
  for (const DailyMissionReward& reward : dailyMissionData.dailyMissionRewards) {
    if (!text.empty()) { text += ":"; }
    text += std::to_string(reward.amount) + "-" + reward.type;
    if (!reward.optionalKey.empty()) { text += "-" + reward.optionalKey; }
  }
  return text;
}
