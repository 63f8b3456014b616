#pragma once

#include "customization/missions/IDailyMissionChallenge.h"

// The missions' view of the scene's daily challenge coordinator, looked up at every call so that it
// holds no scene object; without a coordinator the time reads 0 and there is no challenge.
class DailyChallengeMissionFacts final : public IDailyMissionChallenge {
 public:
  std::int64_t CurrentTimeStamp() override;
  bool IsSpecialEventActive() override;
  int TotalChallengeCount() override;
  int SolvedChallengeCount() override;
  int RemainingChallengeCount() override;

  // Installs one for the running game.
  static void Install();
};
