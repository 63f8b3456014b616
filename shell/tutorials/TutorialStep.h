#pragma once

#include <functional>
#include <string>

// One step of a feature tutorial: its set-up highlights a control and listens for its use; its
// tear-down removes both and ends with the tutorial's advance to the next step.
class TutorialStep {
 public:
  std::function<void()> OnStepActivated;
  std::function<void()> OnStepDeactivated;
  std::string StepName;
  bool TapToContinueEnabled = false;

  void Play();
  // Runs once: a second completion (a late tap after another path ended the step) does nothing.
  void Complete();
  bool IsCompleted() const { return _completed; }

 private:
  bool _completed = false;
};
