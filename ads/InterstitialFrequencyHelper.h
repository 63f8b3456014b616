#pragma once

#include "ads/FrequencyData.h"
#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <functional>
#include <optional>
#include <vector>

// Paces the interstitials shown between games. The experiment "Ruzaruvi_InterstitialFrequency"
// (variable "frequency") gives one rule per day since installation: show `ad` interstitials in
// every window of `game` game starts. Inside a window each undecided ready start is a coin toss,
// never above the quota and never so low that the quota can no longer be met; a start without a
// loaded interstitial uses its slot all the same. Without a rule for the day every ready start
// shows one. The counters live for the run; the install day is read once on the start step, so a
// run that crosses midnight keeps its day. A "frequency" text that is empty or does not parse
// keeps the previous rules.
class InterstitialFrequencyHelper : public Engine::Component {
 public:
  static constexpr const char* Experiment = "Ruzaruvi_InterstitialFrequency";
  static constexpr const char* Variable = "frequency";

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Called once per game start with whether an interstitial is loaded; true means show one.
  bool ShouldShowInterstitial(bool isAdReady);

  // The coin: uniform in [0, 1]. The engine's seedable random source unless a test sets another.
  std::function<float()> RandomSource;

  // For tests and the debug screens.
  const std::optional<std::vector<FrequencyData>>& FrequencyList() const { return _frequencyList; }
  int CurrentAskedAmount() const { return _currentAskedAmount; }
  int CurrentWatchedAmount() const { return _currentWatchedAmount; }

 private:
  void OnExperimentsAvailable();

  BusListeners _listeners;
  std::optional<std::vector<FrequencyData>> _frequencyList;
  int _installDayCount = 0;
  int _currentAskedAmount = 0;
  int _currentWatchedAmount = 0;
};
