/*
 * Answers at each game start whether to show an interstitial, pacing by a per-day rule that
 * arrives with the experiments. Start fixes the day index, OnExperimentsAvailable swaps in a whole
 * checked rule list, and ShouldShowInterstitial reads both while moving two counters, starts asked
 * and ads shown, through the current window.
 */
#include "ads/InterstitialFrequencyHelper.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "engine/random/Random.h"
#include "engine/runtime/References.h"
#include "operations/IAdsOperations.h"

void InterstitialFrequencyHelper::DescribeReferences(Engine::References& refs) {
  refs.Optional("RandomSource", RandomSource);
}

void InterstitialFrequencyHelper::Awake() {
  _listeners.Add(SolitaireMessengerEvents::ExperimentsAvailable,
                 Callback<>(this, &InterstitialFrequencyHelper::OnExperimentsAvailable));
}

void InterstitialFrequencyHelper::Start() {
  _installDayCount = IAdsOperations::AdsOperations().GetDistinctDaysSinceInstall();
}

void InterstitialFrequencyHelper::OnDestroy() {
  _listeners.RemoveAll();
}

void InterstitialFrequencyHelper::OnExperimentsAvailable() {
  std::optional<std::string> text = IAdsOperations::AdsOperations().GetVariableValueForExperiment(Experiment, Variable);
  if (!text || text->empty()) { return; }
  std::optional<FrequencyDataWrapper> wrapper = FrequencyDataWrapper::FromJson(*text);
  if (!wrapper) {
    Logger::Error("Interstitial frequency text does not parse; the previous rules stay");
    return;
  }
  // Both numbers are counts: a rule with a negative one is refused with the whole text.
  for (std::size_t day = 0; day < wrapper->frequency.size(); ++day) {
    const FrequencyData& rule = wrapper->frequency[day];
    if (rule.ad < 0 || rule.game < 0) {
      Logger::Error("Interstitial frequency rule of day " + std::to_string(day) +
                    " {\"ad\":" + std::to_string(rule.ad) + ",\"game\":" + std::to_string(rule.game) +
                    "} is refused; the previous rules stay");
      return;
    }
  }
  _frequencyList = std::move(wrapper->frequency);
}

bool InterstitialFrequencyHelper::ShouldShowInterstitial(bool isAdReady) {
  if (!isAdReady) {
    _currentAskedAmount += 1;
    return false;
  }
  // Rules are indexed by day, so a list of 3 covers days 0 to 2 and day 3 has none. The counters
  // still move here.
  if (!_frequencyList || _installDayCount < 0 || static_cast<std::size_t>(_installDayCount) >= _frequencyList->size()) {
    _currentAskedAmount += 1;
    _currentWatchedAmount += 1;
    return true;
  }
  const FrequencyData& rule = (*_frequencyList)[static_cast<std::size_t>(_installDayCount)];
  // At least, not equal: starts without a ready ad advance the count without passing this check,
  // so it can run beyond the window.
  if (_currentAskedAmount >= rule.game) {
    _currentAskedAmount = 0;
    _currentWatchedAmount = 0;
  }
  if (_currentWatchedAmount == rule.ad) {
    _currentAskedAmount += 1;
    return false;
  }
  // The slots left equal the ads still owed, so this start must show one. With ad 1 and game 3,
  // two lost tosses give asked 2 and watched 0, and 2 - 0 == 3 - 1 forces the third start.
  if (_currentAskedAmount - _currentWatchedAmount == rule.game - rule.ad) {
    _currentAskedAmount += 1;
    _currentWatchedAmount += 1;
    return true;
  }
  const float r = RandomSource ? RandomSource() : Engine::Random::Value();
  _currentAskedAmount += 1;
  if (r > 0.5f) {
    _currentWatchedAmount += 1;
    return true;
  }
  return false;
}
