#include "app/scenes/OfferWallHost.h"

#include "ads/offers/ExclusiveOfferSettingsPanel.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"

void OfferWallHost::Awake() {
  _listeners.Add(SolitaireMessengerEvents::SettingsOpen, Callback<>(this, [this] { SetVisible(true); }));
  _listeners.Add(SolitaireMessengerEvents::SettingsClose, Callback<>(this, [this] { SetVisible(false); }));
}

void OfferWallHost::OnDestroy() {
  _listeners.RemoveAll();
}

void OfferWallHost::SetVisible(bool visible) {
  if (wall) { wall->SetActive(visible); }
  if (panel) { panel->OnCanvasVisibilityChanged(visible); }
}
