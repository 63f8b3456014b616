#include "shell/tutorials/RaycastFilter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "shell/tutorials/TutorialMask.h"

bool RaycastFilter::IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::UI::Canvas* canvas) const {
  if (!IsActiveAndEnabled()) { return true; }
  TutorialCanvas* overlay = TutorialCanvas::Instance();
  if (overlay == nullptr) { return true; }
  const Engine::Camera* camera = canvas != nullptr ? canvas->Projection() : nullptr;
  for (const auto& [rect, mask] : overlay->Masks()) {
    TutorialMask* cutout = mask.Get();
    if (cutout == nullptr || !cutout->IsActiveAndEnabled()) { continue; }
    Engine::RectTransform* target = cutout->Target();
    if (target == nullptr) { continue; }
    if (Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(*target, screenPoint, camera)) { return false; }
  }
  return true;
}
