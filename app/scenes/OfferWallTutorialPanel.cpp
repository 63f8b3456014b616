/*
 * Passes tutorial calls through to the wall's settings panel. When the panel handle is empty the
 * calls do nothing or answer null or false, and a wall showing its completed panel also has no
 * scroll rect to give.
 */
#include "app/scenes/OfferWallTutorialPanel.h"

#include "ads/offers/ExclusiveOfferSettingsPanel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"

Engine::RectTransform* OfferWallTutorialPanel::PanelRectTransform() {
  return panel ? panel->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

Engine::UI::ScrollRect* OfferWallTutorialPanel::ListScrollRect() {
  // The completed panel replaces the list: nothing to swipe.
  if (!panel || !panel->Scroller || panel->IsCompletedShown()) { return nullptr; }
  return panel->Scroller->GetScrollRect();
}

void OfferWallTutorialPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("panel", panel);
}

void OfferWallTutorialPanel::JumpToFirstOffer() {
  if (panel && panel->Scroller) { panel->Scroller->JumpToDataIndex(0); }
}

// A missing wall counts as not minimised.
bool OfferWallTutorialPanel::IsMinimized() const {
  return panel && panel->IsMinimized();
}

void OfferWallTutorialPanel::ForceSetPanelSize(bool maximized, bool skipAnimation) {
  if (panel) { panel->ForceSetPanelSize(maximized, skipAnimation); }
}

// Without a wall the reference is to this component's own event, so it must not be kept after this
// component is gone.
Engine::UI::UIEvent<bool>& OfferWallTutorialPanel::OnResize() {
  return panel ? panel->OnResize : _noResize;
}

void OfferWallTutorialPanel::SetTutorialMode(bool on) {
  if (panel) { panel->isTutorialMode = on; }
}
