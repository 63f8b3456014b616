#include "engine/platform/StandInFiles.h"

#include "engine/runtime/Application.h"

namespace Engine {

std::optional<std::filesystem::path> StandInFolder(const std::optional<std::filesystem::path>& override) {
  if (override) { return override; }
  if (Application::HasCurrent() && !Application::Current().Options().preferencesFolder.empty()) {
    return Application::Current().Options().preferencesFolder;
  }
  return std::nullopt;
}

}  // namespace Engine
