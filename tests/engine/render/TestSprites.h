#pragma once

// Small painted sprites for the drawing tests, in the shapes the game's art uses (a card back with
// a white border around blue, a rounded cut-out shape, a plain white square with borders).

#include "engine/art/ArtPainter.h"
#include "engine/render/Sprite.h"

namespace Engine::Render::TestSprites {

inline SpritePtr Card(bool back) {
  Surface s(240, 360, 0);
  Art::ArtPainter p(s);
  p.FillRoundedRect(0.5f, 0.5f, 239, 359, 18, Rgba8{255, 255, 255, 255});
  if (back) { p.FillRoundedRect(12, 12, 216, 336, 10, Rgba8{34, 78, 160, 255}); }
  s.Touch();
  return std::make_shared<Sprite>(back ? "back" : "front_big", std::make_shared<const Surface>(std::move(s)),
                                  RectI{0, 0, 240, 360}, SpriteBorder{}, 0.5f, 0.5f, 800.0f);
}

inline SpritePtr Cutout() {
  Surface s(64, 64, 0);
  Art::ArtPainter p(s);
  p.FillRoundedRect(0.5f, 0.5f, 63, 63, 14, Rgba8{255, 255, 255, 255});
  s.Touch();
  return std::make_shared<Sprite>("cutout", std::make_shared<const Surface>(std::move(s)), RectI{0, 0, 64, 64},
                                  SpriteBorder{22, 22, 22, 22});
}

inline SpritePtr White() {
  return std::make_shared<Sprite>("white", std::make_shared<const Surface>(Surface(8, 8, 0xFFFFFFFFu)),
                                  RectI{0, 0, 8, 8}, SpriteBorder{2, 2, 2, 2});
}

}  // namespace Engine::Render::TestSprites
