#pragma once

// The badge on the toolbar's settings button while optional new terms or privacy terms have not
// been seen: shown on "TosPpOptionalRequired" when a stored version is below the required one,
// cleared (and the required versions stored) when the settings sheet opens.
//
// Preference keys written here: "TosPpOptionalSettingsTosClicked", "TosPpOptionalSettingsPpClicked"
// (ints, the versions for which the badge was cleared; absent reads 0).

#include "core/board/BusListeners.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

class SettingsWarningView : public Engine::Component {
 public:
  SettingsWarningView() = default;
  SettingsWarningView(const SettingsWarningView& other);

  Engine::GameObject* _accessoryView = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnTosPpOptionalRequired(int tos, int pp);
  void OnSettingsOpen();
  // This view's position in the local space of `rect`.
  Engine::Vector2 GetRelativeAnchoredPosition(Engine::RectTransform& rect) const;

 private:
  bool _activated = false;
  int _tosVersion = 0;
  int _ppVersion = 0;
  BusListeners _listeners;
};
