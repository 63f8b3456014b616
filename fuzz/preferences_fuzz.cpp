// Whatever prefs.json holds, the store opens: it keeps what it can read (a damaged file is moved
// aside), writes back exactly what it kept, and the game's reading of the settings switches stored
// in it answers for any text.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/game/SettingsManager.h"
#include "engine/platform/Debug.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    Engine::Debug::SetConsoleEnabled(false);
    std::string pattern = (fs::temp_directory_path() / "preferences-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) __builtin_trap();
    return fs::path(pattern);
  }();
  return folder;
}

void WriteFile(const std::string& text) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove_all(entry.path(), ec);
  std::ofstream(Folder() / Engine::PreferencesStore::FileName, std::ios::binary) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  WriteFile(text);
  const std::string kept = Engine::PreferencesStore(Folder()).Serialize();
  WriteFile(kept);
  if (Engine::PreferencesStore(Folder()).Serialize() != kept) __builtin_trap();
  (void)SettingsManager::Parse(text);
  return 0;
}
