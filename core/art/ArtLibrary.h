#pragma once

// The game's atlases, made on first use and kept for the run (main thread). An atlas comes from the
// first folder that holds it as "NAME.rzpx" (raw pixels, read at once) or "NAME.png", with
// "NAME.json": the one the build painted the art into (for an installed game, "art" in its installed
// assets folder, where the installation put what the build painted), then "art-vN" in the cache folder
// (N: GameArt::ArtVersion). Only when neither has it is it painted, and then written to the cache
// folder so the next start loads it. A file that cannot be read is painted over, never trusted.

#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ArtLibrary {
 public:
  static ArtLibrary& Instance();

  // "Cards", "CardFaces", "UI" or "Backgrounds"; null for any other name.
  const Engine::Render::SpriteAtlas* GetAtlas(const std::string& name);
  // A sprite of one of those atlases; null when either is unknown.
  Engine::Render::SpritePtr GetSprite(const std::string& atlas, const std::string& sprite);
  // Makes all four now.
  void BuildAll();

  // The window icon (GameArt::IconSize square, from the card back).
  Engine::Render::Surface WindowIcon();
  // The window icon in each of GameArt::IconSizes, smallest first.
  std::vector<Engine::Render::Surface> WindowIcons();

  // Folders searched for painted atlases, in order, and the one painted atlases are written to
  // (none: not written). By default the build's folder (the installed one for an installed game) and
  // the cache's "art-vN" (when data folders are set), which is also the one written to.
  void SetFolders(std::vector<std::filesystem::path> search, std::filesystem::path write);
  const std::vector<std::filesystem::path>& Folders() const { return _folders; }
  // Forgets the atlases made so far (tests).
  void Clear() { _atlases.clear(); }

 private:
  ArtLibrary();
  std::optional<Engine::Render::SpriteAtlas> Load(const std::string& name) const;

  std::vector<std::filesystem::path> _folders;
  std::filesystem::path _writeFolder;
  std::map<std::string, std::unique_ptr<Engine::Render::SpriteAtlas>> _atlases;
};
