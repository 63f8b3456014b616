#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

// Whether the menu promotes the sibling game Brindlow: the experiment "Ruzaruvi2BrindlowCrossPromo"
// as of its last reply, kept in the preference "BrindlowCrossPromoActive" (int, 1 or 0; absent
// reads 0) so the menu can be laid out at start before this run's reply. A change therefore
// reaches the menu at the next launch. On the object tagged "MainBoard".
class BrindlowCrossPromoCoordinator : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainBoard";
  static constexpr const char* Experiment = "Ruzaruvi2BrindlowCrossPromo";

  static BrindlowCrossPromoCoordinator* MainCoordinator();
  static bool IsActive();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnExperimentsAvailable();

  BusListeners _listeners;
};
