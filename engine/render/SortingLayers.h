#pragma once

// The sorting layers of world drawing, back to front: "Default" then "Card". Other names are
// added behind the known ones on first use, so an unknown layer still sorts consistently.

#include <string>
#include <string_view>

namespace Engine::Render {

struct SortingLayers {
  static constexpr const char* Default = "Default";
  static constexpr const char* Card = "Card";
  // Position of the layer in the drawing order (0 is drawn first).
  static int IndexOf(std::string_view name);
};

}  // namespace Engine::Render
