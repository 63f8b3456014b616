#include "shell/tutorials/TutorialStep.h"

#include "core/log/Logger.h"

void TutorialStep::Play() {
  Logger::Info(StepName + " Started");
  if (OnStepActivated) { OnStepActivated(); }
}

void TutorialStep::Complete() {
  if (_completed) { return; }
  _completed = true;
  Logger::Info(StepName + " Completed");
  // A copy: the tear-down starts the next step, which may replace the queue this step lives in.
  std::function<void()> deactivated = OnStepDeactivated;
  if (deactivated) { deactivated(); }
}
