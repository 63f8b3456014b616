/*
 * Finds sprite atlases by name, trying the in-memory map, then the search folders, then painting
 * by GameArt, whose result is saved in the cache folder for the next run. Sprites and window icons
 * are taken from these atlases, so a request for either can trigger the load or the painting.
 */
#include "core/art/ArtLibrary.h"

#include "core/art/GameArt.h"
#include "core/log/Logger.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/PrivateFiles.h"
#include "engine/render/RawImageFile.h"
#include "engine/resources/AssetsFolder.h"

#include <algorithm>
#include <system_error>

ArtLibrary& ArtLibrary::Instance() {
  static ArtLibrary library;
  return library;
}

ArtLibrary::ArtLibrary() {
  // An installed game has its painted atlases beside its assets; the build tree it came from may be
  // gone, or hold art of another version, so only a game that runs from a build tree reads that one.
  const std::filesystem::path& assets = Engine::AssetsFolder::Find();
  if (assets != Engine::AssetsFolder::SourceTree()) {
    _folders.push_back(assets / "art");
  } else {
#ifdef RUZARUVI_ART_DIR
    _folders.emplace_back(RUZARUVI_ART_DIR);
#endif
  }
  const std::filesystem::path& cache = Engine::DataFolders::Current().cache;
  if (!cache.empty()) {
    // The version in the folder name keeps art cached under another version from being read:
    // version 7 uses art-v7. Without a cache folder _writeFolder stays empty, and painted atlases
    // are not saved.
    _writeFolder = cache / ("art-v" + std::to_string(GameArt::ArtVersion));
    _folders.push_back(_writeFolder);
  }
}

void ArtLibrary::SetFolders(std::vector<std::filesystem::path> search, std::filesystem::path write) {
  // Atlases already in _atlases stay as they are; the new folders count for names not loaded yet.
  _folders = std::move(search);
  _writeFolder = std::move(write);
}

std::optional<Engine::Render::SpriteAtlas> ArtLibrary::Load(const std::string& name) const {
  for (const std::filesystem::path& folder : _folders) {
    // Folder order outranks format: a .png in the first folder wins over a raw file in the second.
    // A file that fails to load is passed over for the next candidate, and when none is left
    // GetAtlas paints the atlas.
    for (const char* extension : {Engine::Render::RawImageFile::Extension, ".png"}) {
      std::filesystem::path image = folder / (name + extension);
      std::error_code ec;
      if (!std::filesystem::exists(image, ec)) { continue; }
      if (auto atlas = Engine::Render::SpriteAtlas::Load(image.string(), (folder / (name + ".json")).string())) {
        Logger::Info("Art: " + name + " read from " + image.string());
        return atlas;
      }
    }
  }
  return std::nullopt;
}

const Engine::Render::SpriteAtlas* ArtLibrary::GetAtlas(const std::string& name) {
  if (auto it = _atlases.find(name); it != _atlases.end()) { return it->second.get(); }
  std::optional<Engine::Render::SpriteAtlas> atlas = Load(name);
  if (!atlas) {
    atlas = GameArt::Build(name);
    // A name GameArt cannot build is not remembered, so asking again repeats the folder search.
    if (!atlas) { return nullptr; }
    Logger::Info("Art: " + name + " painted, no folder holds it");
    if (!_writeFolder.empty()) {
      // Best effort: a cache folder that cannot be written only means painting again next time.
      std::error_code ec;
      if (Engine::PrivateFiles::CreateFolders(_writeFolder, ec)) {
        const std::filesystem::path image = _writeFolder / (name + Engine::Render::RawImageFile::Extension);
        const std::filesystem::path entries = _writeFolder / (name + ".json");
        atlas->Save(image.string(), entries.string());
        // The cache is the player's, like every file the app makes.
        for (const auto& file : {image, entries}) {
          std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                       std::filesystem::perm_options::replace, ec);
        }
      }
    }
  }
  // The map owns the atlases through unique_ptr, so returned pointers stay valid when later
  // entries are added.
  return _atlases.emplace(name, std::make_unique<Engine::Render::SpriteAtlas>(std::move(*atlas))).first->second.get();
}

Engine::Render::SpritePtr ArtLibrary::GetSprite(const std::string& atlas, const std::string& sprite) {
  const Engine::Render::SpriteAtlas* a = GetAtlas(atlas);
  return a != nullptr ? a->GetSprite(sprite) : nullptr;
}

void ArtLibrary::BuildAll() {
  for (const std::string& name : GameArt::AtlasNames()) { GetAtlas(name); }
}

Engine::Render::Surface ArtLibrary::WindowIcon() {
  const Engine::Render::SpriteAtlas* cards = GetAtlas("Cards");
  // Without the card atlas the icon is painted from an empty surface.
  return cards ? GameArt::PaintIcon(*cards, GameArt::IconSize) : GameArt::PaintIcon(Engine::Render::Surface());
}

std::vector<Engine::Render::Surface> ArtLibrary::WindowIcons() {
  std::vector<Engine::Render::Surface> icons;
  const Engine::Render::SpriteAtlas* cards = GetAtlas("Cards");
  for (int size : GameArt::IconSizes) {
    icons.push_back(cards ? GameArt::PaintIcon(*cards, size) : GameArt::PaintIcon(Engine::Render::Surface(), size));
  }
  return icons;
}
