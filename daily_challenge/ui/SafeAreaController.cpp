#include "daily_challenge/ui/SafeAreaController.h"

#include "core/board/SolitaireOrientation.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void SafeAreaController::DescribeReferences(Engine::References& refs) {
  refs.Optional("safeAreaRectTransform", safeAreaRectTransform);
  refs.Required("scalerTransform", scalerTransform);
}

void SafeAreaController::Awake() {
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) { UpdateScale(); }));
}

void SafeAreaController::Start() {
  UpdateScale();
}

void SafeAreaController::OnDestroy() {
  _listeners.RemoveAll();
}

Engine::RectTransform* SafeAreaController::Area() const {
  if (safeAreaRectTransform) { return safeAreaRectTransform; }
  if (!scalerTransform || !scalerTransform->GetGameObject()->Parent()) { return nullptr; }
  return scalerTransform->GetGameObject()->Parent()->GetComponent<Engine::RectTransform>();
}

// A window resize moves the area without an orientation change; the layout follows it.
void SafeAreaController::LateUpdate() {
  Engine::RectTransform* area = Area();
  if (area && area->RectVersion() != _areaVersion) { UpdateScale(); }
}

float SafeAreaController::FitScale(Engine::Vector2 area, Engine::Vector2 reference) {
  if (reference.x <= 0 || reference.y <= 0 || area.x <= 0 || area.y <= 0) { return 1.0f; }
  return std::min({1.0f, area.x / reference.x, area.y / reference.y});
}

void SafeAreaController::UpdateScale() {
  Engine::RectTransform* area = Area();
  if (!area || !scalerTransform) { return; }
  _areaVersion = area->RectVersion();
  const Engine::Vector2 size = area->GetRect().Size();
  _landscape = size.x > size.y && landscapeReferenceSize.x > 0;
  const Engine::Vector2 reference = _landscape ? landscapeReferenceSize : referenceSize;
  scalerTransform->SetSizeDelta(reference);
  for (const Placement& p : placements) {
    if (p.rect) { p.rect->SetAnchoredPosition(_landscape ? p.landscape : p.portrait); }
  }
  const float scale = FitScale(size, reference + margin);
  scalerTransform->GetTransform()->SetLocalScale({scale, scale, 1});
  if (fillArea && scale > 0) {
    const Engine::Vector2 filled{std::max(reference.x, size.x / scale), std::max(reference.y, size.y / scale)};
    scalerTransform->SetSizeDelta(filled);
    const float down = (filled.y - reference.y) * 0.5f;
    for (const Placement& p : placements) {
      if (p.rect) { p.rect->SetAnchoredPosition((_landscape ? p.landscape : p.portrait) - Engine::Vector2{0, down}); }
    }
  }
  _onScaleUpdated.Invoke();
}
