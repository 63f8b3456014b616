#pragma once

// Starts feature tutorials by type, one at a time. It lives on the board's object; the tutorials it
// can start are listed by the scene.

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "shell/tutorials/TutorialType.h"
#include "ui/TutorialRequests.h"

#include <vector>

class TutorialBase;

class TutorialCoordinator : public TutorialRequests {
 public:
  static TutorialCoordinator* MainCoordinator();

  // Scene data.
  std::vector<TutorialBase*> _tutorials;

  void StartTutorial(TutorialType type);
  bool IsAnyTutorialActive() const override;
  // The first-time popups' hand-over, as TutorialStarters schedules it.
  void CustomizationPopupAccepted() override;
  void MissionsPopupAccepted() override;
  void DescribeReferences(Engine::References& refs) override;
  void OnDestroy() override;

 private:
  // Whether the scene's coordinator runs a tutorial (false when there is none).
  static bool AnyRunning();

  static Engine::Handle<TutorialCoordinator>& Cached();
};
