/*
 * Holds the plain value types for daily missions, both the concrete missions of a day and the
 * templates they are built from. A template offers several parameters, each with a difficulty
 * letter; building a mission picks one of them, takes its number as the target step and draws a
 * reward bundle from the group of the same letter. The types hold no references to each other, so
 * a copied mission stands on its own.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The codes that say how a mission's progress is counted.
struct DailyMissionCode {
  // The codes are compared as plain strings with those in the templates and in stored missions, so
  // changing one orphans data that already uses it.
  static constexpr std::string_view CompleteAllMissions = "C";
  static constexpr std::string_view OpenDailyMissions = "O";
  static constexpr std::string_view PlayGame = "P";
  static constexpr std::string_view WinGame = "W";
  static constexpr std::string_view WinGameWithoutShuffle = "WS";
  static constexpr std::string_view WinGameWithoutHint = "WH";
  static constexpr std::string_view WinGameWithoutUndo = "WU";
  static constexpr std::string_view WinGameInRow = "WR";
  static constexpr std::string_view WinGameInRowWithoutShuffle = "WRS";
  static constexpr std::string_view WinGameInRowWithoutHint = "WRH";
  static constexpr std::string_view UseShuffle = "S";
  static constexpr std::string_view UseHint = "H";
  static constexpr std::string_view EarnExclusiveOffer = "EO";
  static constexpr std::string_view IncreaseDeckDurability = "DD";
  static constexpr std::string_view IncreaseBackgroundDurability = "BD";
  static constexpr std::string_view WinDailyChallenge = "WDC";
  static constexpr std::string_view WinDailyChallengeAll = "WDCA";
  static constexpr std::string_view PlayEasyToWin = "PEW";
  static constexpr std::string_view WinEasyToWin = "WEW";

  // Kept by hand: a code added above has to be added here too, or code that walks this array will
  // miss it.
  static constexpr std::string_view All[] = {CompleteAllMissions,
                                             OpenDailyMissions,
                                             PlayGame,
                                             WinGame,
                                             WinGameWithoutShuffle,
                                             WinGameWithoutHint,
                                             WinGameWithoutUndo,
                                             WinGameInRow,
                                             WinGameInRowWithoutShuffle,
                                             WinGameInRowWithoutHint,
                                             UseShuffle,
                                             UseHint,
                                             EarnExclusiveOffer,
                                             IncreaseDeckDurability,
                                             IncreaseBackgroundDurability,
                                             WinDailyChallenge,
                                             WinDailyChallengeAll,
                                             PlayEasyToWin,
                                             WinEasyToWin};
};

// The values must stay consecutive from 0, with VeryHard last: the factory steps to the next level
// by adding one and wraps around after VeryHard.
enum class DailyMissionDifficultyLevel { VeryEasy = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4 };

// The difficulty is a letter from "D" (lowest) to "S", and the parameter is the number of steps
// the mission asks for.
struct DailyMissionParameter {
  std::string difficulty;
  int parameter = 0;
  friend bool operator==(const DailyMissionParameter&, const DailyMissionParameter&) = default;
};

// "Hint", "Shuffle", "Deck" or "Background"; the key names the themed item of the last two.
struct DailyMissionReward {
  std::string type;
  int amount = 0;
  std::string optionalKey;
  // Equality includes the themed key, so two deck rewards of the same amount but for different
  // decks are different rewards.
  friend bool operator==(const DailyMissionReward&, const DailyMissionReward&) = default;
};

// A step count, not a fraction: 2 of 5 is stored as currentStep 2 and targetStep 5.
struct DailyMissionProgress {
  int currentStep = 0;
  int targetStep = 0;
  friend bool operator==(const DailyMissionProgress&, const DailyMissionProgress&) = default;
};

struct DailyMissionData {
  std::string code;
  std::string descriptionKey;
  DailyMissionParameter dailyMissionParameter;
  std::vector<DailyMissionReward> dailyMissionRewards;
  DailyMissionProgress dailyMissionProgress;
  // Separate from completion: a mission can be complete and still wait for its reward to be
  // collected.
  bool isRewardCollected = false;

  // Progress never passes the target; a target of 0 or less counts as reached from the start.
  bool IsComplete() const { return dailyMissionProgress.currentStep >= dailyMissionProgress.targetStep; }
  // The same mission of a day's list, whatever its progress: what a copy posted on the bus is matched by.
  bool SameMission(const DailyMissionData& other) const {
    // Leaves out progress and isRewardCollected, so a copy taken at 1 of 3 still matches the
    // mission at 3 of 3. Two missions of one list that agree in all four fields cannot be told
    // apart here.
    return code == other.code && descriptionKey == other.descriptionKey &&
           dailyMissionParameter == other.dailyMissionParameter && dailyMissionRewards == other.dailyMissionRewards;
  }
  friend bool operator==(const DailyMissionData&, const DailyMissionData&) = default;
};

struct DailyMissionDataWrapper {
  std::vector<DailyMissionData> missions;
};

// Remote templates.
struct DailyMissionTypeParameter {
  std::string difficulty;
  int parameter = 0;
};

// Parameters with the same letter should stand next to each other, since the factory walks only an
// unbroken run of the drawn letter when it chooses among them.
struct DailyMissionType {
  std::string code;
  std::string descriptionKey;
  std::vector<DailyMissionTypeParameter> parameters;
};

struct DailyMissionTypeList {
  std::vector<DailyMissionType> missions;
};

// Has no item key; the key of a themed reward is drawn when the mission is created.
struct DailyMissionTypeSingleReward {
  std::string type;
  int amount = 0;
  friend bool operator==(const DailyMissionTypeSingleReward&, const DailyMissionTypeSingleReward&) = default;
};

// One reward bundle.
struct DailyMissionTypeReward {
  std::vector<DailyMissionTypeSingleReward> rewards;
  friend bool operator==(const DailyMissionTypeReward&, const DailyMissionTypeReward&) = default;
};

// One group of bundles per difficulty letter; a mission draws its bundle from the group named by
// its own letter.
struct DailyMissionTypeRewardList {
  std::vector<DailyMissionTypeReward> D, C, B, A, S;
};

// The difficulty letters to draw from at each level. The factory draws from the first three
// entries, so repeating a letter makes it more likely: "D", "D", "C" gives "D" two times in three.
struct DailyMissionDifficultyDistribution {
  std::vector<std::string> veryEasy, easy, normal, hard, veryHard;
};
