/*
 * Keeps one atlas per known name, painting it the first time it is asked for. Both GetSprite and
 * BuildAll go through GetAtlas, so an atlas is never painted twice.
 */
#include "engine/art/ArtLibrary.h"

#include "engine/art/GameArt.h"

namespace Engine::Art {

ArtLibrary& ArtLibrary::Instance() {
  static ArtLibrary library;
  return library;
}

const Render::SpriteAtlas* ArtLibrary::GetAtlas(const std::string& name) {
  // The map owns each atlas through a unique_ptr and nothing removes entries, so returned pointers
  // stay valid as more atlases are added.
  if (auto it = _atlases.find(name); it != _atlases.end()) { return it->second.get(); }
  std::unique_ptr<Render::SpriteAtlas> atlas;
  if (name == "Cards") {
    atlas = std::make_unique<Render::SpriteAtlas>(GameArt::BuildCards());
  } else if (name == "CardFaces") {
    atlas = std::make_unique<Render::SpriteAtlas>(GameArt::BuildCardFaces());
  } else if (name == "UI") {
    atlas = std::make_unique<Render::SpriteAtlas>(GameArt::BuildUi());
  } else if (name == "Backgrounds") {
    atlas = std::make_unique<Render::SpriteAtlas>(GameArt::BuildBackgrounds());
  } else {
    // Unknown names are not stored, so the map never holds a null atlas.
    return nullptr;
  }
  return _atlases.emplace(name, std::move(atlas)).first->second.get();
}

Render::SpritePtr ArtLibrary::GetSprite(const std::string& atlas, const std::string& sprite) {
  const Render::SpriteAtlas* a = GetAtlas(atlas);
  return a != nullptr ? a->GetSprite(sprite) : nullptr;
}

void ArtLibrary::BuildAll() {
  for (const char* name : {"Cards", "CardFaces", "UI", "Backgrounds"}) { GetAtlas(name); }
}

}  // namespace Engine::Art
