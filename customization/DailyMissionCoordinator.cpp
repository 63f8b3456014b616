#include "customization/DailyMissionCoordinator.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"

Engine::Handle<DailyMissionCoordinator>& DailyMissionCoordinator::Cached() {
  static Engine::Handle<DailyMissionCoordinator> cached;
  return cached;
}

DailyMissionCoordinator* DailyMissionCoordinator::MainCoordinator() {
  Engine::Handle<DailyMissionCoordinator>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<DailyMissionCoordinator>() : nullptr;
  }
  return cached.Get();
}

bool DailyMissionCoordinator::DoesFirstTimePopupShown() const {
  return Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::DailyMissionFirstTimePopUpShowed, 0) == 1;
}
