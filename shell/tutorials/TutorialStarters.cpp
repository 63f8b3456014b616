/*
 * Starts a tutorial one frame after its popup was accepted, through a routine run by the main
 * coordinator; without a coordinator nothing is scheduled and the shown flag stays as it was.
 */
#include "shell/tutorials/TutorialStarters.h"

#include "core/bus/SolitaireTaskQueue.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Routine.h"
#include "shell/tutorials/TutorialCoordinator.h"

#include <string>

namespace {
// The key is taken by value, so the suspended routine owns its copy across the frame.
Engine::Routine NextFrameStart(TutorialType type, std::string shownKey, bool endPopupTurn) {
  co_yield Engine::NextFrame{};
  // The popup's turn in the queue ends before the tutorial starts.
  if (endPopupTurn) {
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
  }
  Engine::Preferences::SetInt(shownKey, 1);
  if (TutorialCoordinator* coordinator = TutorialCoordinator::MainCoordinator()) { coordinator->StartTutorial(type); }
}

void Schedule(TutorialType type, const char* shownKey, bool endPopupTurn) {
  TutorialCoordinator* coordinator = TutorialCoordinator::MainCoordinator();
  if (coordinator == nullptr) { return; }
  coordinator->StartRoutine(NextFrameStart(type, shownKey, endPopupTurn));
}
}  // namespace

void TutorialStarters::CustomizationPopupAccepted() {
  Schedule(TutorialType::Customization, CustomizationShownKey, true);
}

void TutorialStarters::MissionsPopupAccepted() {
  Schedule(TutorialType::Missions, MissionsShownKey, false);
}
