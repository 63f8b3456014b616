#include "shell/tutorials/TutorialBase.h"

#include "core/log/Logger.h"
#include "engine/resources/Localization.h"
#include "shell/tutorials/TutorialCanvas.h"

void TutorialBase::OnTutorialCompleted() {
  Logger::Info(Name() + " Tutorial Completed");
}

void TutorialBase::StartTutorial() {
  // Every step draws on the overlay; a scene without one cannot run a tutorial.
  if (TutorialCanvas::Instance() == nullptr) {
    Logger::Error(Name() + " Tutorial can't start, tutorial overlay missing");
    return;
  }
  Logger::Info(Name() + " Tutorial Started");
  PreCheckConditions();
  AddStepsToQueue(BuildTutorial());
  MoveNext();
}

void TutorialBase::AddStepsToQueue(std::vector<std::shared_ptr<TutorialStep>> steps) {
  _tutorialSteps.clear();
  for (auto& step : steps) {
    if (!step) { continue; }
    std::function<void()> own = step->OnStepDeactivated;
    TutorialStep* raw = step.get();
    step->OnStepDeactivated = [this, own, raw] {
      if (own) { own(); }
      // A tap-to-continue step that ended another way must not be completed again by its control.
      if (raw->TapToContinueEnabled) {
        if (TutorialCanvas* overlay = TutorialCanvas::Instance()) { overlay->DisarmTapToContinue(); }
      }
      MoveNext();
    };
    _tutorialSteps.push_back(std::move(step));
  }
}

void TutorialBase::MoveNext() {
  if (_tutorialSteps.empty()) {
    // The completed step stays alive until the call that completed it has returned.
    std::shared_ptr<TutorialStep> last = std::move(_current);
    OnTutorialCompleted();
    IsActive = false;
    return;
  }
  std::shared_ptr<TutorialStep> previous = std::move(_current);
  _current = _tutorialSteps.front();
  _tutorialSteps.pop_front();
  std::shared_ptr<TutorialStep> step = _current;
  step->Play();
  // A step that completed inside its own set-up has already moved the tutorial on.
  if (_current != step) { return; }
  if (step->TapToContinueEnabled) {
    if (TutorialCanvas* overlay = TutorialCanvas::Instance()) {
      std::weak_ptr<TutorialStep> weak = step;
      overlay->EnableTapToContinue(Engine::Localization::Translate(TapToContinueTerm), [weak] {
        if (auto s = weak.lock()) { s->Complete(); }
      });
    }
  }
  IsActive = true;
}
