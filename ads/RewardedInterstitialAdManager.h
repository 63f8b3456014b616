#pragma once

#include "core/board/BusListeners.h"

#include <optional>

// Decides when a ready interstitial may stand in for a rewarded video that is not loaded: with the
// experiment "RewardedInterstitial" enabled, once its "count" of tries has been made and its
// "interval" of seconds has passed since the first of them. A shown rewarded video or rewarded
// interstitial resets the tries and the next try starts a new clock. Made on first use; when the
// experiments are already in it reads them once, else on every "ExperimentsAvailable". Time is the
// frame clock's unscaled time, so headless runs replay exactly.
class RewardedInterstitialAdManager {
 public:
  static constexpr const char* Experiment = "RewardedInterstitial";

  static RewardedInterstitialAdManager& Instance();

  // Counts one try, then answers.
  bool IsRewardedInterstitialAllowed();
  void RewardedTried();
  bool IsTryCountSufficient() const { return _tryCount >= _count; }
  bool IsIntervalSufficient() const;
  bool IsExperimentAvailable() const { return _experimentAvailable; }
  // If allowed, resets the tries and answers true.
  bool ShouldShowRewardedInterstitial();
  void DidShowRewarded() { _tryCount = 0; }
  void RewardedInterstitialAllowed() { _tryCount = 0; }
  void ResetTryCount() { _tryCount = 0; }

  // Back to the state at first use (tests).
  void Reset();

 private:
  RewardedInterstitialAdManager();
  void ReadExperiment();

  BusListeners _listeners;
  int _tryCount = 0;
  std::optional<double> _firstTryTime;
  bool _experimentAvailable = false;
  int _count = 0;
  int _interval = 0;
};
