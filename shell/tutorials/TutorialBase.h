#pragma once

// A feature tutorial: a queue of steps made afresh on every start. Completing a step tears it down
// and sets the next one up in the same call; after the last one the tutorial completes. A tutorial
// keeps no progress: its starter stores that it was shown.

#include "core/platform/IBackButtonHandler.h"
#include "engine/runtime/Component.h"
#include "shell/tutorials/TutorialStep.h"
#include "shell/tutorials/TutorialType.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class TutorialBase : public Engine::Component, public IBackButtonHandler {
 public:
  bool IsActive = false;

  virtual TutorialType Type() const = 0;
  virtual std::string Name() const = 0;
  virtual void PreCheckConditions() {}
  virtual std::vector<std::shared_ptr<TutorialStep>> BuildTutorial() = 0;
  virtual void OnTutorialCompleted();
  // The back key does nothing while a tutorial holds it.
  void HandleBackButton() override {}

  void StartTutorial();
  void MoveNext();

  // The step being shown, if any.
  TutorialStep* CurrentStep() const { return _current.get(); }

 private:
  static constexpr const char* TapToContinueTerm = "WinOffer_TapToContinue";
  void AddStepsToQueue(std::vector<std::shared_ptr<TutorialStep>> steps);

  std::deque<std::shared_ptr<TutorialStep>> _tutorialSteps;
  std::shared_ptr<TutorialStep> _current;
};
