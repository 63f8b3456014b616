#pragma once

// Where the desktop stand-ins of the platform SDKs keep their files: the folder a test set, else the
// running app's data folder (where prefs.json lives). An app whose preferences live in memory only
// gets no folder, and its stand-ins keep everything in memory too.

#include <filesystem>
#include <optional>

namespace Engine {

std::optional<std::filesystem::path> StandInFolder(const std::optional<std::filesystem::path>& override);

}  // namespace Engine
