#pragma once

#include "core/cards/IDeckArt.h"

class DeckCustomizationManager;

// The card core's deck art, read from the deck customization as it is at each call: a deck chosen or
// its atlas arrived later is drawn by the next update of the cards.
class DeckCustomizationArt final : public IDeckArt {
 public:
  explicit DeckCustomizationArt(const DeckCustomizationManager& deck) : _deck(deck) {}

  bool IsThemed() const override;
  Engine::Render::SpritePtr FaceSprite(int index) const override;
  Engine::Render::SpritePtr LargeOpenedSprite(int index) const override;
  Engine::Render::SpritePtr SmallOpenedSprite(int index) const override;
  Engine::Render::SpritePtr BackFaceSprite() const override;
  Engine::Render::SpritePtr StockSprite() const override;
  Engine::Render::SpritePtr TabletClosedSprite() const override;
  Engine::Render::SpritePtr PhoneClosedSprite() const override;

 private:
  const DeckCustomizationManager& _deck;
};
