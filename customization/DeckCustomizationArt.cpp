/*
 * Looks up card sprites in the deck customization for the card core. Nothing is cached here: each
 * method reads the referenced DeckCustomizationManager when it is called, so that manager must
 * outlive this object.
 */
#include "customization/DeckCustomizationArt.h"

#include "customization/DeckCustomizationManager.h"

#include <vector>

namespace {
// The sprite at a card's index; null when the atlas has none.
Engine::Render::SpritePtr At(const std::vector<Engine::Render::SpritePtr>& sprites, int index) {
  // The bounds test turns an index outside the list into null: with 52 sprites loaded, 0 to 51
  // give a sprite, while -1 and 52 give null. An empty list gives null for every index.
  return index >= 0 && static_cast<std::size_t>(index) < sprites.size() ? sprites[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}
}  // namespace

bool DeckCustomizationArt::IsThemed() const {
  return _deck.deckType == DeckType::Themed;
}

Engine::Render::SpritePtr DeckCustomizationArt::FaceSprite(int index) const {
  return At(_deck.FaceSprites, index);
}

Engine::Render::SpritePtr DeckCustomizationArt::LargeOpenedSprite(int index) const {
  return At(_deck.LargeOpenedSprites, index);
}

Engine::Render::SpritePtr DeckCustomizationArt::SmallOpenedSprite(int index) const {
  return At(_deck.SmallOpenedSprites, index);
}

Engine::Render::SpritePtr DeckCustomizationArt::BackFaceSprite() const {
  return _deck.BackFaceSprite;
}

Engine::Render::SpritePtr DeckCustomizationArt::StockSprite() const {
  return _deck.StockSprite;
}

Engine::Render::SpritePtr DeckCustomizationArt::TabletClosedSprite() const {
  return _deck.TabletClosed;
}

Engine::Render::SpritePtr DeckCustomizationArt::PhoneClosedSprite() const {
  return _deck.PhoneClosed;
}
