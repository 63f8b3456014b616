#pragma once

// The 32 object layers and their names. Layer 0 is "Default" and 5 is "UI"; scenes name the others
// (the game names "Board"). Cameras cull by a mask with one bit per layer.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
 public:
  static constexpr uint32_t Everything = 0xFFFFFFFFu;
  static constexpr uint32_t Nothing = 0u;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  static constexpr uint32_t Bit(int layer) { return (layer >= 0 && layer < 32) ? (1u << layer) : 0u; }
};

}  // namespace Engine
