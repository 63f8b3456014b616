#pragma once

// The preferences an earlier version of the app left behind. On Android they are shared-preferences
// files of the application, reached through the bridge to Android classes. The desktop reports Android
// and takes that path too: the executable installs SharedPreferencesFolder, the files' stand-in in the
// data folder. Without a bridge (tools, tests that install none) the other platform's path runs, where
// the old keys sit in the game's own preference store.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// One shared-preferences file, opened by name.
class IAndroidSharedPreferences {
 public:
  virtual ~IAndroidSharedPreferences() = default;
  virtual bool Contains(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
};

// The current activity's shared-preferences files.
class IAndroidPreferencesBridge {
 public:
  static constexpr int PrivateMode = 0;
  virtual ~IAndroidPreferencesBridge() = default;
  // A missing file opens empty, as Android's does.
  virtual std::unique_ptr<IAndroidSharedPreferences> GetSharedPreferences(const std::string& name, int mode) = 0;
};

class LegacyPreferences {
 public:
  // None until one is installed.
  static std::shared_ptr<IAndroidPreferencesBridge> AndroidBridge();
  static void InstallAndroidBridge(std::shared_ptr<IAndroidPreferencesBridge> bridge);
};

}  // namespace Engine
