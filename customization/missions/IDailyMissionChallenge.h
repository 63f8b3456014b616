#pragma once

#include <cstdint>
#include <memory>

// What the missions take from the daily challenge: the server time their day runs on, and the
// challenge counts that the "win daily challenges" missions are drawn and measured by. The running
// game installs the daily challenge's side when it builds its scene; until then, as without a daily
// challenge, the time reads 0, there is no challenge and no special event. Main thread only.
class IDailyMissionChallenge {
 public:
  virtual ~IDailyMissionChallenge() = default;

  // Unix seconds of the server time, running on from its last answer.
  virtual std::int64_t CurrentTimeStamp() = 0;
  virtual bool IsSpecialEventActive() = 0;
  // The days of the special event (or of the month) and the solved ones among them.
  virtual int TotalChallengeCount() = 0;
  virtual int SolvedChallengeCount() = 0;
  virtual int RemainingChallengeCount() = 0;

  // The installed side, or null.
  static IDailyMissionChallenge* Installed();
  static void Install(std::shared_ptr<IDailyMissionChallenge> challenge);
};
