#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <vector>

// The daily challenge's scene component on the object tagged "MainBoard". Day ids are integers
// yyyymmdd; a daily-challenge game's seed is the negated day id.
class DailyChallengeCoordinator : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainBoard";

  static DailyChallengeCoordinator* MainCoordinator();

  // The negated id of the active day; asked by the game engine it first posts
  // "DailyMissionDailyChallengeGameStarted".
  int GetSeedForCurrentGame(bool askedByEngine);
  // The 52 raw indices of the day's deal, position 0 dealt first. Without the monthly lists
  // (none have arrived yet) it is the stored "DailyChallengeBackupList"; a list that does not
  // parse gives what parsed of it, which the caller checks.
  std::vector<int> GetDeckFromSeed(int seed);
  // The calendar screen is not part of the game scene yet: nothing opens.
  void OpenCalendarPanel() {}

 private:
  static Engine::Handle<DailyChallengeCoordinator>& Cached();

  int _activeDayId = 0;
};
