#include "shell/tutorials/TutorialInfoBox.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "ui/ITutorialInfoPanel.h"

namespace TutorialInfoBox {

void SetTerm(Engine::GameObject* infoTemplate, std::string_view term) {
  if (infoTemplate == nullptr) { return; }
  if (auto* panel = infoTemplate->GetComponent<ITutorialInfoPanel>()) { panel->SetTranslation(term); }
}

void MoveAnchor(Engine::RectTransform* anchor, const Engine::RectTransform* reference, float distance) {
  if (anchor == nullptr || reference == nullptr) { return; }
  TutorialCanvas* overlay = TutorialCanvas::Instance();
  const float scale = overlay != nullptr ? overlay->GetScaleFactor() : 1.0f;
  Engine::Vector3 own = anchor->Position();
  anchor->SetPosition({own.x, reference->WorldRect().Center().y + scale * distance, own.z});
}

void KeepClearOf(Engine::RectTransform* anchor, const Engine::RectTransform* reference, float margin) {
  if (anchor == nullptr || reference == nullptr) { return; }
  const Engine::Rect box = anchor->WorldRect();
  const Engine::Rect target = reference->WorldRect();
  const bool overlaps = box.x < target.x + target.width && target.x < box.x + box.width &&
                        box.y < target.y + target.height && target.y < box.y + box.height;
  if (!overlaps) { return; }
  TutorialCanvas* overlay = TutorialCanvas::Instance();
  const float gap = (overlay != nullptr ? overlay->GetScaleFactor() : 1.0f) * margin;
  const Engine::Vector3 own = anchor->Position();
  // The pivot's height above the box's lower edge, kept as the box moves.
  const float lift = own.y - box.y;
  float bottom = target.y - gap - box.height;
  Engine::GameObject* parent = anchor->GetGameObject()->Parent();
  const auto* bounds = parent != nullptr ? parent->GetComponent<Engine::RectTransform>() : nullptr;
  if (bounds != nullptr && bottom < bounds->WorldRect().y) { bottom = target.y + target.height + gap; }
  anchor->SetPosition({own.x, bottom + lift, own.z});
}

void Show(Engine::GameObject* infoTemplate, Engine::RectTransform* anchor, std::string_view term) {
  SetTerm(infoTemplate, term);
  if (TutorialCanvas* overlay = TutorialCanvas::Instance()) { overlay->AddItem(anchor, infoTemplate); }
}

void Hide(Engine::RectTransform* anchor) {
  if (TutorialCanvas* overlay = TutorialCanvas::Instance()) { overlay->RemoveItem(anchor); }
}

}  // namespace TutorialInfoBox
