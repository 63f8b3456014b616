#pragma once

#include "engine/render/Sprite.h"

#include <memory>

// The art of the themed deck in use, for the card views and the stock. The deck customization
// implements it and the game scene's builder installs it before the first card is built. With none
// installed, or while no themed deck is chosen, the cards and the stock draw the normal deck. A sprite
// the themed atlas does not hold is null: the normal one stays in its place. Main thread only.
class IDeckArt {
 public:
  virtual ~IDeckArt() = default;

  // A themed deck is chosen (it may still lack some of its art).
  virtual bool IsThemed() const = 0;
  // The face of the card of raw index `index + 1`, and the partial faces a covered face-up card shows.
  virtual Engine::Render::SpritePtr FaceSprite(int index) const = 0;
  virtual Engine::Render::SpritePtr LargeOpenedSprite(int index) const = 0;
  virtual Engine::Render::SpritePtr SmallOpenedSprite(int index) const = 0;
  virtual Engine::Render::SpritePtr BackFaceSprite() const = 0;
  virtual Engine::Render::SpritePtr StockSprite() const = 0;
  // The short backs of covered face-down cards.
  virtual Engine::Render::SpritePtr TabletClosedSprite() const = 0;
  virtual Engine::Render::SpritePtr PhoneClosedSprite() const = 0;

  // The installed art, or null.
  static IDeckArt* Installed();
  // Replaces the installed art (null removes it).
  static void Install(std::shared_ptr<IDeckArt> art);
};
