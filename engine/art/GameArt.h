#pragma once

// The game's own pictures, painted at start-up from shapes and the DejaVu fonts; nothing is
// loaded from elsewhere. Four atlases:
//   "Cards"       card fronts (big and small layouts), the back, the partial backs and faces
//                 shown when cards overlap, empty-place pictures, the stock pictures and the hint
//                 frame. Cards are 240 × 360 pixels at 800 pixels per unit: 0.3 × 0.45 world units.
//   "CardFaces"   52 complete faces "face_1" .. "face_52" by raw index (rank and suit painted).
//   "UI"          plain and rounded shapes for sliced images, controls, the tutorial hand, particle
//                 shapes and the button icons ("icon_...").
//   "Backgrounds" the default table, portrait and landscape.

#include "engine/render/SpriteAtlas.h"

namespace Engine::Art {

class GameArt {
 public:
  static constexpr int CardWidth = 240;
  static constexpr int CardHeight = 360;
  static constexpr float CardPixelsPerUnit = 800.0f;

  static Render::SpriteAtlas BuildCards();
  static Render::SpriteAtlas BuildCardFaces();
  static Render::SpriteAtlas BuildUi();
  static Render::SpriteAtlas BuildBackgrounds();

  // One complete face (raw index 1..52: spades, clubs, hearts, diamonds, Ace to King each).
  static Render::Surface PaintFace(int rawIndex);
};

}  // namespace Engine::Art
