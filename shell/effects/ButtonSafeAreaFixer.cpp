/*
 * Moves the button up by the canvas's bottom inset when it wakes; each further call would add the
 * inset again.
 */
#include "shell/effects/ButtonSafeAreaFixer.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/SafeAreaCanvas.h"

void ButtonSafeAreaFixer::DescribeReferences(Engine::References& refs) {
  refs.Required("_safeAreaCanvas", _safeAreaCanvas);
}

void ButtonSafeAreaFixer::Awake() {
  if (!_safeAreaCanvas) { return; }
  auto* scaler = _safeAreaCanvas->GetComponent<Engine::UI::CanvasScaler>();
  // Converts canvas units to position units: an inset of 34 at scale 2 lifts by 68.
  float scale = scaler ? scaler->ScaleFactor() : 1.0f;
  Engine::Transform* transform = GetTransform();
  Engine::Vector3 p = transform->Position();
  transform->SetPosition({p.x, p.y + _safeAreaCanvas->Bottom() * scale, p.z});
}
