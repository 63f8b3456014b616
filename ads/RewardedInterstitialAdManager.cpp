/*
 * Counts tries for a rewarded video and allows an interstitial in its place once enough tries and
 * enough seconds have gathered. Reset picks one of two ways to the settings: an immediate read or
 * a listener. Clearing the try count is enough to restart the clock, because RewardedTried stamps
 * the time whenever it counts from 0.
 */
#include "ads/RewardedInterstitialAdManager.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/Time.h"
#include "operations/IAdsOperations.h"

#include <cmath>
#include <string>

namespace {
// Reads a leading integer, so "12s" gives 12; missing, non-numeric or out-of-range text gives 0,
// which as a count or interval demands nothing.
int ReadInt(const char* variable) {
  std::optional<std::string> text = IAdsOperations::AdsOperations().GetVariableValueForExperiment(
      RewardedInterstitialAdManager::Experiment, variable);
  if (!text) { return 0; }
  try {
    return std::stoi(*text);
  } catch (const std::exception&) { return 0; }
}
}  // namespace

RewardedInterstitialAdManager& RewardedInterstitialAdManager::Instance() {
  static RewardedInterstitialAdManager instance;
  return instance;
}

RewardedInterstitialAdManager::RewardedInterstitialAdManager() {
  Reset();
}

void RewardedInterstitialAdManager::Reset() {
  // Dropped first, so repeated resets do not pile up listeners.
  _listeners.RemoveAll();
  _tryCount = 0;
  _firstTryTime.reset();
  _experimentAvailable = false;
  _count = 0;
  _interval = 0;
  if (IAdsOperations::AdsOperations().AreExperimentsAvailable()) {
    ReadExperiment();
  } else {
    _listeners.Add(SolitaireMessengerEvents::ExperimentsAvailable,
                   Callback<>(this, &RewardedInterstitialAdManager::ReadExperiment));
  }
}

void RewardedInterstitialAdManager::ReadExperiment() {
  _experimentAvailable = IAdsOperations::AdsOperations().IsExperimentEnabled(Experiment);
  _count = ReadInt("count");
  _interval = ReadInt("interval");
}

void RewardedInterstitialAdManager::RewardedTried() {
  if (_tryCount == 0) { _firstTryTime = Engine::Time::UnscaledTime(); }
  _tryCount += 1;
}

bool RewardedInterstitialAdManager::IsIntervalSufficient() const {
  if (!_firstTryTime) { return _interval <= 0; }
  // Elapsed time counts in whole seconds: 29.9 is 29 and does not meet an interval of 30.
  const double elapsed = std::floor(static_cast<double>(Engine::Time::UnscaledTime()) - *_firstTryTime);
  return elapsed >= _interval;
}

bool RewardedInterstitialAdManager::IsRewardedInterstitialAllowed() {
  // Counted before the check, so with a count of 3 the third call can already be allowed.
  RewardedTried();
  return _experimentAvailable && IsTryCountSufficient() && IsIntervalSufficient();
}

bool RewardedInterstitialAdManager::ShouldShowRewardedInterstitial() {
  if (!IsRewardedInterstitialAllowed()) { return false; }
  _tryCount = 0;
  return true;
}
