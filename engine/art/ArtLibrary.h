#pragma once

// The generated atlases, built on first use and kept for the run (main thread).

#include "engine/render/SpriteAtlas.h"

#include <map>
#include <memory>
#include <string>

namespace Engine::Art {

class ArtLibrary {
 public:
  static ArtLibrary& Instance();

  // "Cards", "CardFaces", "UI" or "Backgrounds"; null for any other name.
  const Render::SpriteAtlas* GetAtlas(const std::string& name);
  // A sprite of one of those atlases; null when either is unknown.
  Render::SpritePtr GetSprite(const std::string& atlas, const std::string& sprite);
  // Builds all four now (at start-up, so no frame waits for painting later).
  void BuildAll();

 private:
  ArtLibrary() = default;
  std::map<std::string, std::unique_ptr<Render::SpriteAtlas>> _atlases;
};

}  // namespace Engine::Art
