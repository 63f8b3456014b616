#pragma once

#include <cstdint>
#include <functional>

// Easy-to-win deals: a supply of hands, each an easy-to-win game dealt from the next seed of the
// list of winnable seeds. When the last hand is dealt a refill timer starts (and a reminder is
// scheduled); once the time limit has passed, whoever looks at the feature grants the next batch of
// hands, or a rewarded video grants it at once. The remote experiment switches the feature on and
// sets the batch, the time limit and the first batch.
//
// Policy:
// - Hands never go below 0. "Never stored" is the key's absence; a stored value, even a negative one
//   from an older build, counts as stored (read as at least 0).
// - A flow is never started with 0 hands, and it ends when the game that takes the last hand is dealt.
// - Without a usable seed list the feature is off; an easy-to-win deal asked for all the same gets an
//   ordinary random seed, so no game is ever saved without a seed.
// - The flow flag is not stored: it ends with the process. Hands, the seed position, the timer start and
//   the backed-up remote values are stored.
class EasyToWinManager {
 public:
  static EasyToWinManager& Instance();

  // The next new game is an easy-to-win game.
  bool IsWinnableHandFlowActive = false;

  bool IsEasyToWinActive();
  void BackupExperimentData();
  // false when no hand is left (nothing started).
  bool StartFlow();
  bool StartFlowFromAd();
  void StopFlow() { IsWinnableHandFlowActive = false; }
  void StartRewardedAdFlow();
  bool CanStartRewardedAdFlow() const;
  bool IsConnectionExist() const;
  int RemainingHandAmount();
  int GetFirstTime();
  int GetReward();
  int GetTimeLimit();
  int RemainingTimeToReward();
  void DidWatchRewardedAd();
  void DidWaitedForTimer();
  // The seed of the next easy-to-win game; takes a hand.
  int GetNextSeed();
  int GetSeedFromLine(int lineNumber) const;
  void StartTimer();
  bool ShouldShowTutorialTooltip();
  void DidShowTutorialTooltip();
  int EasyToWinTimerStartSeconds();
  void SetEasyToWinTimerStartSeconds(int value);

  // Whole seconds since 1 January 1970 UTC; tests set their own clock.
  std::function<std::int64_t()> nowSeconds;

  void ResetForTests() { *this = EasyToWinManager(); }

 private:
  EasyToWinManager() = default;
  int NowSeconds() const;
  void Refill();

  bool _rewardFlowActive = false;
  bool _isExperimentActive = false;
  int _easyToWinTimerStartSeconds = 0;
  int _easyToWinTimeLimit = 0;
};
