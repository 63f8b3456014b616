#pragma once

// The desktop's stand-in for the bridge to Android's shared-preferences files: a folder holding each file
// as Android keeps it, NAME.xml in the shared-preferences form
//   <map><int name="KEY" value="3" /><long name="KEY" value="9" /><string name="KEY">TEXT</string></map>
// (also <boolean> and <float>, read as their texts). A file that is missing, unreadable or not in that
// form opens empty, as a file never written does on Android; an entry of another type than the one asked
// for, or one whose number does not parse, reads as the default. Read once, when opened; never written.

#include "engine/platform/LegacyPreferences.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class SharedPreferencesFolder : public IAndroidPreferencesBridge {
 public:
  explicit SharedPreferencesFolder(std::filesystem::path folder);
  std::unique_ptr<IAndroidSharedPreferences> GetSharedPreferences(const std::string& name, int mode) override;

 private:
  std::filesystem::path _folder;
};

}  // namespace Engine
