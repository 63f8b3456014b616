#pragma once

class ISolitaireStopwatchSubscriber {
 public:
  virtual ~ISolitaireStopwatchSubscriber() = default;
  // `time`: whole seconds counted since the stopwatch was last started.
  virtual void Tick(int time) = 0;
};
