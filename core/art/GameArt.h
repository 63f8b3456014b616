#pragma once

// The game's own pictures, painted from shapes and the DejaVu fonts; nothing is loaded from
// elsewhere. Four atlases:
//   "Cards"       card fronts (big and small layouts), the back, the partial backs and faces
//                 shown when cards overlap, empty-place pictures, the stock pictures and the hint
//                 frame. Cards are 240 × 360 pixels at 800 pixels per unit: 0.3 × 0.45 world units.
//   "CardFaces"   52 complete faces "face_1" .. "face_52" by raw index (rank and suit painted).
//   "UI"          plain and rounded shapes for sliced images, controls, the tutorial hand, particle
//                 shapes and the button icons ("icon_...").
//   "Backgrounds" the default table, portrait and landscape.
// Painting takes a while, so the build paints them once (tools/art) and ArtLibrary loads the files.
// ArtVersion changes whenever a picture changes, so files painted by an older build are not used.

#include "engine/render/SpriteAtlas.h"

#include <string>
#include <vector>

class GameArt {
 public:
  static constexpr int CardWidth = 240;
  static constexpr int CardHeight = 360;
  static constexpr float CardPixelsPerUnit = 800.0f;
  static constexpr int ArtVersion = 2;
  static constexpr int IconSize = 64;
  // The sizes the window and the desktop's launchers are given the icon in.
  static constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

  static std::vector<std::string> AtlasNames();
  // Paints the named atlas; nothing for an unknown name.
  static std::optional<Engine::Render::SpriteAtlas> Build(const std::string& name);

  static Engine::Render::SpriteAtlas BuildCardFaces();
  static Engine::Render::SpriteAtlas BuildUi();

  // One complete face (raw index 1..52: spades, clubs, hearts, diamonds, Ace to King each).
  static Engine::Render::Surface PaintFace(int rawIndex);
  // The window icon: the card back, centred in a square of `size` pixels.
  static Engine::Render::Surface PaintIcon(const Engine::Render::Surface& back, int size = IconSize);
  // The same from the "back" sprite of the Cards atlas (an empty square without one).
  static Engine::Render::Surface PaintIcon(const Engine::Render::SpriteAtlas& cards, int size);

 private:
  static Engine::Render::SpriteAtlas BuildCards();
  static Engine::Render::SpriteAtlas BuildBackgrounds();
};
