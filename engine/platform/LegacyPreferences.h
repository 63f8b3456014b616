#pragma once

// The preferences an earlier version of the app left behind. On Android they are shared-preferences
// files of the application, reached through the bridge to Android classes; the desktop has no such
// bridge and takes the other platform's path, where the old keys sit in the game's own preference
// store. Tests install a bridge of their own.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// One shared-preferences file, opened by name.
class IAndroidSharedPreferences {
 public:
  virtual ~IAndroidSharedPreferences() = default;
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
  // None on the desktop.
  static std::shared_ptr<IAndroidPreferencesBridge> AndroidBridge();
  static void InstallAndroidBridge(std::shared_ptr<IAndroidPreferencesBridge> bridge);
};

}  // namespace Engine
