#include "shell/toolbar/ToolbarPopupPlacement.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/SafeAreaCanvas.h"

namespace ToolbarPopupPlacement {

void LiftAboveBottomInset(Engine::GameObject* bubble, SafeAreaCanvas* safeAreaCanvas) {
  if (!bubble || !safeAreaCanvas) { return; }
  auto* scaler = safeAreaCanvas->GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
  float factor = scaler ? scaler->ScaleFactor() : 1.0f;
  Engine::Transform* t = bubble->GetTransform();
  Engine::Vector3 p = t->Position();
  t->SetPosition({p.x, p.y + safeAreaCanvas->Bottom() * factor, p.z});
}

void PointArrowAt(Engine::RectTransform* arrow, Engine::RectTransform* anchor) {
  if (!arrow || !anchor) { return; }
  Engine::Transform* t = arrow->GetGameObject()->GetTransform();
  Engine::Vector3 p = t->Position();
  t->SetPosition({anchor->GetGameObject()->GetTransform()->Position().x, p.y, p.z});
}

void FitWidth(Engine::GameObject* container, Engine::GameObject* bubble, float margin) {
  auto* outer = container ? container->GetComponent<Engine::RectTransform>() : nullptr;
  auto* inner = bubble ? bubble->GetComponent<Engine::RectTransform>() : nullptr;
  if (!outer || !inner) { return; }
  float width = outer->GetRect().width;
  if (width < inner->SizeDelta().x) { inner->SetSizeDelta({width - margin, inner->SizeDelta().y}); }
}

}  // namespace ToolbarPopupPlacement
