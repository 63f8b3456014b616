#pragma once

// The game's access to the preferences store of the current Application (see PreferencesStore).

#include <string>
#include <string_view>

namespace Engine {

class Preferences {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  // A value kept current as time goes by: saved with the next save, starting no autosave of its own.
  static void SetIntForNextSave(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
};

}  // namespace Engine
