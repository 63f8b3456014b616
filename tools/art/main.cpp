// Paints the game's atlases into a folder as NAME.rzpx (the pixels the game reads at start) and
// NAME.json, plus NAME.png to look at, so the game loads them instead of painting them; and the game's
// icon in every size of GameArt::IconSizes as icons/hicolor/NxN/apps/ruzaruvi.png, the layout of the
// desktop's icon theme that `cmake --install` copies. The build runs it; `ruzaruvi_art DIR` by hand does
// the same.

#include "core/art/GameArt.h"
#include "engine/render/PngFile.h"
#include "engine/render/RawImageFile.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

bool WriteIcons(const Engine::Render::SpriteAtlas& cards, const std::filesystem::path& theme) {
  for (int size : GameArt::IconSizes) {
    const std::string side = std::to_string(size);
    std::filesystem::path folder = theme / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (ec ||
        !Engine::Render::PngFile::Save(GameArt::PaintIcon(cards, size), (folder / "ruzaruvi.png").string(), &error)) {
      std::fprintf(stderr, "ruzaruvi_art: icon %s: %s\n", side.c_str(), ec ? ec.message().c_str() : error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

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
    if (name == "Cards" && !WriteIcons(*atlas, folder / "icons" / "hicolor")) { return 1; }
  }
  return 0;
}
