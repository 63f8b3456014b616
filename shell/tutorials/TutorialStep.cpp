#include "shell/tutorials/TutorialStep.h"

#include "core/log/Logger.h"

std::shared_ptr<TutorialStep> TutorialStep::Make(std::string name, std::function<void()> setUp,
                                                 std::function<void()> tearDown) {
  auto step = std::make_shared<TutorialStep>();
  step->StepName = std::move(name);
  step->OnStepActivated = std::move(setUp);
  step->OnStepDeactivated = std::move(tearDown);
  return step;
}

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
