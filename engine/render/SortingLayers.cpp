/*
 * Turns a layer name into its drawing position through one shared list, where a new name is
 * appended and keeps its index.
 */
#include "engine/render/SortingLayers.h"

#include <vector>

namespace Engine::Render {

int SortingLayers::IndexOf(std::string_view name) {
  static std::vector<std::string> layers{Default, Card, Lifted};
  for (size_t k = 0; k < layers.size(); ++k) {
    if (layers[k] == name) { return static_cast<int>(k); }
  }
  layers.emplace_back(name);
  return static_cast<int>(layers.size() - 1);
}

}  // namespace Engine::Render
