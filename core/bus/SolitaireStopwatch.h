#pragma once

#include "core/bus/ISolitaireStopwatchSubscriber.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <set>
#include <vector>

// The game clock. It counts playing time in frame time and, whenever the count of whole seconds
// changes, ticks its subscribers with the new count (a frame that spans several seconds gives one
// tick). It counts only while running and while no overlay holds a blocker; overlays add and
// remove theirs through "StopwatchAddBlocker" / "StopwatchRemoveBlocker". Main thread only.
class SolitaireStopwatch : public Engine::Component {
 public:
  enum class StopwatchBlocker : int {
    Settings = 0,
    DailyChallenge = 1,
    ToolbarAction = 2,
    ToolbarTooltip = 3,
  };

  static constexpr const char* Tag = "MainStopwatch";

  // The stopwatch on the object tagged "MainStopwatch", looked up again once the cached one is gone.
  static SolitaireStopwatch* MainStopwatch();

  void StartTimer();
  void StopTimer();
  void PauseTimer();
  void ResumeTimer();
  void AddBlocker(StopwatchBlocker blocker);
  void RemoveBlocker(StopwatchBlocker blocker);
  void AddSubscriber(ISolitaireStopwatchSubscriber* subscriber);
  void RemoveSubscriber(ISolitaireStopwatchSubscriber* subscriber);

  // Counts one frame of `frameTime` seconds.
  void Advance(float frameTime);

  float CountedTime() const { return _time; }
  bool IsRunning() const { return _shouldRun && _blockers.empty(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Engine::Handle<SolitaireStopwatch>& Cached();

  float _time = 0.0f;
  bool _shouldRun = false;
  std::vector<ISolitaireStopwatchSubscriber*> _subscribers;
  std::set<StopwatchBlocker> _blockers;
  bool _listening = false;
};
