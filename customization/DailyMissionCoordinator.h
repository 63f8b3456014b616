#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

// The daily missions' scene component on the object tagged "MainBoard". Only the first-time pop-up
// flag is kept so far: the missions themselves are not built yet.
class DailyMissionCoordinator : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainBoard";

  static DailyMissionCoordinator* MainCoordinator();

  // The missions' first-time pop-up has been shown ("DailyMissionFirstTimePopUpShowed" holds 1).
  bool DoesFirstTimePopupShown() const;

 private:
  static Engine::Handle<DailyMissionCoordinator>& Cached();
};
