/*
 * Turns a relative resource name into a file under the current Application's assets folder and
 * reads it whole. LoadText goes through Locate, which applies IsSafeName before it looks at the
 * disk; nothing is cached between calls.
 */
#include "engine/resources/Resources.h"

#include "engine/runtime/Application.h"

#include <fstream>
#include <sstream>

namespace Engine {

bool Resources::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return false;
  }
  std::filesystem::path p{std::string(name)};
  // Compared part by part: "a/../b" is refused, while "a..b" passes.
  for (const auto& part : p) {
    if (part == "..") { return false; }
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name) {
  if (!IsSafeName(name)) { return std::nullopt; }
  const std::filesystem::path& root = Application::Current().AssetsFolder();
  // The first match wins: with both buildConfig.txt and buildConfig.json present, "buildConfig"
  // gives the .txt.
  for (const char* ext : {"", ".txt", ".json", ".bytes"}) {
    std::filesystem::path candidate = root / (std::string(name) + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) { return candidate; }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  auto path = Locate(name);
  if (!path) { return std::nullopt; }
  std::ifstream in(*path, std::ios::binary);
  if (!in) { return std::nullopt; }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace Engine
