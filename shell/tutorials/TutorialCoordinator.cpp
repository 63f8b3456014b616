/*
 * Finds a tutorial by type in the scene's list and starts it unless one is running. Nothing is
 * stored about the running tutorial: the IsActive flags of the listed tutorials are read afresh on
 * each question. The popup hand-overs go straight on to TutorialStarters.
 */
#include "shell/tutorials/TutorialCoordinator.h"

#include "core/board/Board.h"
#include "core/log/Logger.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "shell/tutorials/TutorialBase.h"
#include "shell/tutorials/TutorialStarters.h"

#include <string>

Engine::Handle<TutorialCoordinator>& TutorialCoordinator::Cached() {
  static Engine::Handle<TutorialCoordinator> cached;
  return cached;
}

// Found through the board's tag, not by type. Without a board the handle stays empty, and the next
// call searches again.
TutorialCoordinator* TutorialCoordinator::MainCoordinator() {
  if (TutorialCoordinator* c = Cached().Get()) { return c; }
  Engine::GameObject* board = Engine::GameObject::FindWithTag(Board::Tag);
  Cached() = board != nullptr ? board->GetComponent<TutorialCoordinator>() : nullptr;
  return Cached().Get();
}

void TutorialCoordinator::DescribeReferences(Engine::References& refs) {
  refs.Required("_tutorials", _tutorials);
}

void TutorialCoordinator::OnDestroy() {
  // Leaves the cache alone when it holds a different coordinator.
  if (Cached().Get() == this) { Cached().Reset(); }
}

bool TutorialCoordinator::AnyRunning() {
  const TutorialCoordinator* coordinator = MainCoordinator();
  return coordinator && coordinator->IsAnyTutorialActive();
}

bool TutorialCoordinator::IsAnyTutorialActive() const {
  for (TutorialBase* t : _tutorials) {
    if (t != nullptr && t->IsActive) { return true; }
  }
  return false;
}

void TutorialCoordinator::CustomizationPopupAccepted() {
  TutorialStarters::CustomizationPopupAccepted();
}

void TutorialCoordinator::MissionsPopupAccepted() {
  TutorialStarters::MissionsPopupAccepted();
}

// A request made while a tutorial runs is logged and dropped, not queued, so the caller has to ask
// again. If two entries share a type, the first in the list is started.
void TutorialCoordinator::StartTutorial(TutorialType type) {
  const std::string name(ToString(type));
  if (IsAnyTutorialActive()) {
    Logger::Info(name + " Tutorial can't start, another tutorial in progress ");
    return;
  }
  for (TutorialBase* t : _tutorials) {
    if (t != nullptr && t->Type() == type) {
      t->StartTutorial();
      return;
    }
  }
  Logger::Info(name + " tutorial can't start, tutorial reference missing");
}
