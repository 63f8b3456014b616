/*
 * Places an anchor against a reference and puts a copy of the box template on the overlay there.
 * The place is handed to the anchor's TutorialInfoAnchor, which keeps it up to date; the copy is
 * keyed by the anchor, so Hide needs the same anchor as Show.
 */
#include "shell/tutorials/TutorialInfoBox.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "shell/tutorials/TutorialInfoAnchor.h"
#include "ui/ITutorialInfoPanel.h"

namespace TutorialInfoBox {

void SetTerm(Engine::GameObject* infoTemplate, std::string_view term) {
  if (infoTemplate == nullptr) { return; }
  if (auto* panel = infoTemplate->GetComponent<ITutorialInfoPanel>()) { panel->SetTranslation(term); }
}

void MoveAnchor(Engine::RectTransform* anchor, const Engine::RectTransform* reference, float distance) {
  if (anchor == nullptr || reference == nullptr) { return; }
  TutorialInfoAnchor::Of(*anchor).FollowAt(reference, distance);
}

void KeepClearOf(Engine::RectTransform* anchor, const Engine::RectTransform* reference, float margin) {
  if (anchor == nullptr || reference == nullptr) { return; }
  TutorialInfoAnchor::Of(*anchor).KeepClearOf(reference, margin);
}

// The term goes onto the template first, so that the copy is made from the translated template. If
// the anchor already has a box, the template's text changes but the box shown does not.
void Show(Engine::GameObject* infoTemplate, Engine::RectTransform* anchor, std::string_view term) {
  SetTerm(infoTemplate, term);
  if (TutorialCanvas* overlay = TutorialCanvas::Instance()) { overlay->AddItem(anchor, infoTemplate); }
}

// Takes the box away; the anchor keeps its position and its rule.
void Hide(Engine::RectTransform* anchor) {
  if (TutorialCanvas* overlay = TutorialCanvas::Instance()) { overlay->RemoveItem(anchor); }
}

}  // namespace TutorialInfoBox
