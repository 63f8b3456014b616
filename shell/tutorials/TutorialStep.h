#pragma once

#include <functional>
#include <memory>
#include <string>

// One step of a feature tutorial: its set-up highlights a control and listens for its use; its
// tear-down removes both and ends with the tutorial's advance to the next step.
class TutorialStep {
 public:
  std::function<void()> OnStepActivated;
  std::function<void()> OnStepDeactivated;
  std::string StepName;
  bool TapToContinueEnabled = false;

  static std::shared_ptr<TutorialStep> Make(std::string name, std::function<void()> setUp,
                                            std::function<void()> tearDown = {});

  void Play();
  // Runs once: a second completion (a late tap after another path ended the step) does nothing.
  void Complete();
  bool IsCompleted() const { return _completed; }

 private:
  bool _completed = false;
};
