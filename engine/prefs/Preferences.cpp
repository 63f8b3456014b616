/*
 * Forwards each static call to the preferences store of the current application, keeping no state
 * of its own. An application must therefore be current before any of these calls is made.
 */
#include "engine/prefs/Preferences.h"

#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Application.h"

namespace Engine {

static PreferencesStore& Store() {
  // Looked up anew on every call rather than cached, so calls follow whichever application is
  // current at that moment.
  return Application::Current().Preferences();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int value) {
  Store().SetInt(key, value);
}

void Preferences::SetIntForNextSave(std::string_view key, int value) {
  Store().SetIntForNextSave(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
bool Preferences::HasKey(std::string_view key) {
  return Store().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
}
void Preferences::DeleteAll() {
  Store().DeleteAll();
}
bool Preferences::Save() {
  // The store's own result is passed on, so callers can tell whether the save succeeded.
  return Store().Save();
}

}  // namespace Engine
