#include "customization/BackgroundPreviewPanel.h"

#include "core/art/ArtLibrary.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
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
}

bool BackgroundPreviewPanel::IsShown() const {
  return GetGameObject()->ActiveSelf();
}

void BackgroundPreviewPanel::Show(BackgroundType type, const std::string& key) {
  _type = type;
  _key = key;
  GetGameObject()->SetActive(true);
  if (_title) { _title->SetText(key.empty() ? "Default" : key); }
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
    sample(slot, raw == 0 ? art.GetSprite("Cards", "back") : art.GetSprite("CardFaces", "face_" + std::to_string(raw)));
    if (!themed) { continue; }
    DeckCustomizationManager& manager = DeckCustomizationManager::Instance();
    manager.GetDeckAtlas(
        deck->WaitingKey + manager.VariantName(), [this, request, slot, raw, sample](Engine::ContentAtlas atlas) {
          if (request != _request || !atlas) { return; }
          auto sprite = atlas->GetSprite(std::to_string(raw == 0 ? DeckCustomizationManager::BackFaceIndex : raw - 1));
          if (sprite) { sample(slot, sprite); }
        });
  }
}

void BackgroundPreviewPanel::Hide() {
  ++_request;
  GetGameObject()->SetActive(false);
}

void BackgroundPreviewPanel::Use() {
  SolitaireMessenger::Broadcast<BackgroundType, std::string>(
      SolitaireMessengerEvents::BackgroundCustomizationBackgroundUseTapped, _type, _key);
  Hide();
}
