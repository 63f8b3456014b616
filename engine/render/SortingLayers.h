#pragma once

// The sorting layers of world drawing, back to front: "Default", "Card", then "Lifted". Other names
// are added behind the known ones on first use, so an unknown layer still sorts consistently.
// "Lifted" is for what the player holds (a dragged card): it is drawn over the screen-space canvases
// of a sorting order below LiftedOverCanvasOrder (the bars of the game screen, even see-through ones)
// and under those at or above it (full screens and popups).

#include <string>
#include <string_view>

namespace Engine::Render {

struct SortingLayers {
  static constexpr const char* Default = "Default";
  static constexpr const char* Card = "Card";
  static constexpr const char* Lifted = "Lifted";
  static constexpr int LiftedOverCanvasOrder = 20;
  // Position of the layer in the drawing order (0 is drawn first).
  static int IndexOf(std::string_view name);
};

}  // namespace Engine::Render
