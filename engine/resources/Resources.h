#pragma once

// Named text resources from the assets folder of the current Application. A name is a relative path
// without extension ("buildConfig", "Solitaire/EasySeeds"); the file may have the extension .txt, .json or
// none. Names that are absolute or climb out of the folder ("..") are refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
 public:
  static std::optional<std::string> LoadText(std::string_view name);
  static std::optional<std::filesystem::path> Locate(std::string_view name);
  static bool IsSafeName(std::string_view name);
};

}  // namespace Engine
