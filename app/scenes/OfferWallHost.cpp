#include "app/scenes/OfferWallHost.h"

#include "ads/offers/ExclusiveOfferManager.h"
#include "ads/offers/ExclusiveOfferSettingsPanel.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void OfferWallHost::DescribeReferences(Engine::References& refs) {
  refs.Required("panel", panel);
  refs.Required("wall", wall);
  refs.Required("slot", slot);
  refs.Required("holder", holder);
  refs.Required("list", list);
  refs.Required("wallScaler", wallScaler);
  refs.Required("sheetCanvas", sheetCanvas);
}

void OfferWallHost::Awake() {
  _listeners.Add(SolitaireMessengerEvents::SettingsOpen, Callback<>(this, [this] { SetVisible(true); }));
  _listeners.Add(SolitaireMessengerEvents::SettingsClose, Callback<>(this, [this] { SetVisible(false); }));
}

void OfferWallHost::OnDestroy() {
  _listeners.RemoveAll();
}

void OfferWallHost::SetVisible(bool visible) {
  // With no offers configured the sheet keeps its plain layout; configured offers without the
  // server's clock show the wall's completed panel ("available soon") until the clock arrives.
  const ExclusiveOfferManager& offers = ExclusiveOfferManager::Instance();
  const bool configured = offers.Offers() && !offers.Offers()->empty();
  const bool shown = visible && (offers.IsAvailable() || configured);
  if (slot) { slot->GetGameObject()->SetActive(shown); }
  if (wall) { wall->SetActive(shown); }
  FitSlot();
  if (panel) { panel->OnCanvasVisibilityChanged(shown); }
}

void OfferWallHost::LateUpdate() {
  if (slot && slot->GetGameObject()->ActiveSelf()) { FitSlot(); }
}

void OfferWallHost::FitSlot() {
  if (!slot || !holder || !wall) { return; }
  const bool shown = slot->GetGameObject()->ActiveSelf();
  float ratio = 1.0f;
  if (wallScaler && sheetCanvas && sheetCanvas->ScaleFactor() > 0.0f) {
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height())};
    ratio = std::max(wallScaler->ComputeScaleFactor(screen) / sheetCanvas->ScaleFactor(), 0.01f);
  }
  auto* wallRect = wall->GetComponent<Engine::RectTransform>();
  // The wall never takes more than its share of the sheet's height, so the settings rows stay in
  // view beside it (a short landscape window scales the whole wall down).
  // The share is measured at the wall's open height, so a minimised wall keeps the open scale.
  const float openHeight = std::max(panel ? panel->maxSize : 0.0f, wallRect ? wallRect->GetRect().height : 0.0f);
  if (sheetCanvas && sheetCanvas->ScaleFactor() > 0.0f && openHeight > 0.0f) {
    const float sheetHeight = static_cast<float>(Engine::Screen::Height()) / sheetCanvas->ScaleFactor();
    ratio = std::min(ratio, MaxHeightShare * sheetHeight / openHeight);
  }
  const float height = shown && wallRect ? wallRect->GetRect().height * ratio : 0.0f;
  slot->SetOffsetMin({0.0f, -height});
  slot->SetOffsetMax({0.0f, 0.0f});
  holder->SetLocalScale({ratio, ratio, 1.0f});
  holder->SetSizeDelta({slot->GetRect().width / ratio, holder->SizeDelta().y});
  if (list) { list->SetOffsetMax({list->OffsetMax().x, -height}); }
}
