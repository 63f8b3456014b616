#pragma once

// Packs separately painted images into one atlas texture (shelves of decreasing height, one
// pixel of clear gutter so neighbours never bleed into each other when scaled).

#include "engine/render/SpriteAtlas.h"

#include <string>
#include <vector>

namespace Engine::Art {

class AtlasBuilder {
 public:
  explicit AtlasBuilder(int maxWidth = 2048) : _maxWidth(maxWidth) {}

  void Add(std::string name, Render::Surface image, Render::SpriteBorder border = {}, float pixelsPerUnit = 100.0f,
           float pivotX = 0.5f, float pivotY = 0.5f);
  Render::SpriteAtlas Build(std::string atlasName) const;

 private:
  struct Item {
    std::string name;
    Render::Surface image;
    Render::SpriteBorder border;
    float pixelsPerUnit;
    float pivotX;
    float pivotY;
  };
  int _maxWidth;
  std::vector<Item> _items;
};

}  // namespace Engine::Art
