/*
 * Fades a full-screen preview in and out and fills it with a background and sample cards whose art
 * may arrive later. Show and Hide both raise a request number, and an answer that carries an older
 * number is dropped. Fade serves both directions: its end either marks the preview open or
 * deactivates the object. Use broadcasts the shown type and key, then hides the preview.
 */
#include "customization/BackgroundPreviewPanel.h"

#include "core/art/ArtLibrary.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {
// Ace of spades, king of hearts, queen of diamonds and the back: the sample of the pending deck.
constexpr int SampleRawIndices[] = {1, 39, 51, 0};
}  // namespace

void BackgroundPreviewPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("_background", _background);
  refs.Required("_cards", _cards);
  refs.Required("_title", _title);
  refs.Required("_canvasGroup", _canvasGroup);
  refs.Required("_backButtonHandler", _backButtonHandler);
}

void BackgroundPreviewPanel::Awake() {
  if (_canvasGroup) { _canvasGroup->SetAlpha(0); }
}

bool BackgroundPreviewPanel::IsShown() const {
  return GetGameObject()->ActiveSelf() && !_closing;
}

void BackgroundPreviewPanel::Show(BackgroundType type, const std::string& key) {
  _type = type;
  _key = key;
  GetGameObject()->SetActive(true);
  // Clearing both flags before the fade makes Touched ignore touches until the fade-in ends, and
  // makes a preview reopened while fading out count as shown again.
  _isOpen = false;
  _closing = false;
  if (_canvasGroup) { _canvasGroup->SetAlpha(0); }
  Fade(1);
  // A second Show without a Hide between them must not register the panel twice.
  if (!_registered && _backButtonHandler) {
    _backButtonHandler->Register(this);
    _registered = true;
  }
  if (_title) { _title->SetText(key.empty() ? "Default" : key); }
  // If Show runs as request 4 and again as request 5, late art for 4 no longer matches _request
  // and cannot replace the newer picture.
  const int request = ++_request;
  auto apply = [this, request](Engine::Render::SpritePtr sprite) {
    if (request == _request && _background) { _background->SetSprite(sprite); }
  };
  if (type == BackgroundType::Default) {
    apply(ArtLibrary::Instance().GetSprite("Backgrounds", "table_default"));
  } else {
    BackgroundCustomizationManager::Instance().GetBackgroundSprite(key, apply);
  }
  // The sample cards wear the deck the screen has chosen, themed or normal.
  const DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator();
  const bool themed = deck && deck->WaitingThemed && !deck->WaitingKey.empty();
  auto sample = [this](std::size_t slot, Engine::Render::SpritePtr sprite) {
    if (slot < _cards.size() && _cards[slot]) { _cards[slot]->SetSprite(sprite); }
  };
  for (std::size_t slot = 0; slot < _cards.size() && slot < std::size(SampleRawIndices); ++slot) {
    const int raw = SampleRawIndices[slot];
    auto& art = ArtLibrary::Instance();
    // The normal card is set first, so the slot has a picture while the themed atlas loads and
    // keeps it if the atlas or the sprite is missing.
    sample(slot, raw == 0 ? art.GetSprite("Cards", "back") : art.GetSprite("CardFaces", "face_" + std::to_string(raw)));
    if (!themed) { continue; }
    DeckCustomizationManager& manager = DeckCustomizationManager::Instance();
    manager.GetDeckAtlas(
        deck->WaitingKey + manager.VariantName(), [this, request, slot, raw, sample](Engine::ContentAtlas atlas) {
          if (request != _request || !atlas) { return; }
          // Themed atlases number the faces from 0, so raw index 39 asks for "38"; the back, raw
          // 0, has its own index.
          auto sprite = atlas->GetSprite(std::to_string(raw == 0 ? DeckCustomizationManager::BackFaceIndex : raw - 1));
          if (sprite) { sample(slot, sprite); }
        });
  }
}

void BackgroundPreviewPanel::Hide() {
  // Raised ahead of the early return, so pending art is dropped even when the object is already
  // inactive.
  ++_request;
  if (_registered && _backButtonHandler) { _backButtonHandler->Unregister(this); }
  _registered = false;
  _isOpen = false;
  if (!GetGameObject()->ActiveSelf()) { return; }
  _closing = true;
  Fade(0);
}

void BackgroundPreviewPanel::Touched() {
  if (_isOpen) { Hide(); }
}

void BackgroundPreviewPanel::Fade(float alpha) {
  // Ends the fade still running, so that two tweens never drive the alpha against each other.
  _tweener.Kill();
  auto done = [this, alpha] {
    if (alpha > 0) {
      _isOpen = true;
    } else {
      GetGameObject()->SetActive(false);
    }
  };
  // Without a canvas group there is nothing to animate; the end state is applied at once, so
  // opening and closing still work.
  if (!_canvasGroup) {
    done();
    return;
  }
  _tweener = Engine::Tweens::Fade(*_canvasGroup, alpha, _animationDuration).OnComplete(done).SetLink(this);
}

void BackgroundPreviewPanel::Use() {
  SolitaireMessenger::Broadcast<BackgroundType, std::string>(
      SolitaireMessengerEvents::BackgroundCustomizationBackgroundUseTapped, _type, _key);
  Hide();
}
