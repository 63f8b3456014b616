#pragma once

// Settings of the build: service addresses, app ids, keys, feature switches.
//
// Sources, later ones winning: assets/settings.json (a flat JSON object; numbers and booleans are kept as
// their JSON text), then environment variables RUZARUVI_<KEY> (the key upper-cased, every character that is
// not a letter or digit turned into '_'), then `--set key=value`. Secrets are never committed with real
// values; deployments pass them through the environment. Values are never logged. Process-wide, thread-safe.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Settings {
 public:
  // Replaces all settings. `overrides` are "key=value" texts; false with `error` for a bad file or override. A file
  // that is empty, not JSON, or JSON other than an object ("null", "[]") is refused alike, naming the file; a path
  // with no file (or an empty path) means no settings from a file.
  static bool Load(const std::string& settingsJsonPath, const std::vector<std::string>& overrides, std::string& error);
  static bool LoadFromText(std::string_view json, const std::vector<std::string>& overrides, std::string& error);

  static std::string Get(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static bool Has(std::string_view key);
  static void Set(std::string_view key, std::string_view value);
  static void Clear();
  static std::string EnvironmentName(std::string_view key);
};

}  // namespace Engine
