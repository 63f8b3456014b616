// Paints the game's atlases into a folder as NAME.rzpx (the pixels the game reads at start) and
// NAME.json, plus NAME.png to look at, so the game loads them instead of painting them. The build runs
// it; `ruzaruvi_art DIR` by hand does the same.

#include "core/art/GameArt.h"
#include "engine/render/RawImageFile.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ruzaruvi_art FOLDER\n");
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "ruzaruvi_art: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  for (const std::string& name : GameArt::AtlasNames()) {
    std::optional<Engine::Render::SpriteAtlas> atlas = GameArt::Build(name);
    std::string error;
    // Written under temporary names and renamed, so a stopped build never leaves half a file.
    const std::string raw = Engine::Render::RawImageFile::Extension;
    std::filesystem::path pixels = folder / (name + raw), json = folder / (name + ".json");
    std::filesystem::path pixelsPart = folder / (name + ".part" + raw), jsonPart = folder / (name + ".json.part");
    if (!atlas || !atlas->Save(pixelsPart.string(), jsonPart.string(), &error) ||
        !atlas->Save((folder / (name + ".png")).string(), jsonPart.string(), &error)) {
      std::fprintf(stderr, "ruzaruvi_art: %s: %s\n", name.c_str(), error.c_str());
      return 1;
    }
    std::filesystem::rename(pixelsPart, pixels, ec);
    if (!ec) { std::filesystem::rename(jsonPart, json, ec); }
    if (ec) {
      std::fprintf(stderr, "ruzaruvi_art: %s: %s\n", name.c_str(), ec.message().c_str());
      return 1;
    }
  }
  return 0;
}
