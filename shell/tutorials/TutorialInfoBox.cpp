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

void Show(Engine::GameObject* infoTemplate, Engine::RectTransform* anchor, std::string_view term) {
  SetTerm(infoTemplate, term);
  if (TutorialCanvas* overlay = TutorialCanvas::Instance()) { overlay->AddItem(anchor, infoTemplate); }
}

void Hide(Engine::RectTransform* anchor) {
  if (TutorialCanvas* overlay = TutorialCanvas::Instance()) { overlay->RemoveItem(anchor); }
}

}  // namespace TutorialInfoBox
