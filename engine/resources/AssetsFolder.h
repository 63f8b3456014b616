#pragma once

// Where the game's read-only files (settings.json, localisation tables, text resources) are. An installed
// game keeps them in share/ruzaruvi/ beside the bin/ folder of its binary, so the binary finds them relative
// to itself wherever the installation is moved; a binary in a build tree falls back to the assets/ folder
// of the source tree it was built from.

#include <filesystem>

namespace Engine {

class AssetsFolder {
 public:
  // The folder for the running binary, looked up once.
  static const std::filesystem::path& Find();
  // The folder for a binary at `executable`: its installed folder when that holds the settings, else the
  // source tree's.
  static std::filesystem::path For(const std::filesystem::path& executable);
  // The installed folder for a binary at `executable` ("<prefix>/bin/x" -> "<prefix>/share/ruzaruvi").
  static std::filesystem::path InstalledFor(const std::filesystem::path& executable);
  static std::filesystem::path SourceTree();
};

}  // namespace Engine
