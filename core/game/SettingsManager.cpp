/*
 * Holds the settings in memory as an array of flags, loaded from one stored text on construction
 * and written back whole on each update. Parse and Format translate between the two forms, and a
 * damaged text is replaced before it reaches Parse.
 */
#include "core/game/SettingsManager.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

SettingsManager& SettingsManager::Instance() {
  static SettingsManager instance;
  return instance;
}

SettingsManager::SettingsManager() {
  ReadSettings();
}

bool SettingsManager::GetSetting(Setting setting) const {
  const int index = static_cast<int>(setting);
  // A value outside the enum's range reads as off instead of indexing past the array.
  return index >= 0 && index < SettingCount && _settingsList[static_cast<std::size_t>(index)];
}

void SettingsManager::UpdateSetting(Setting setting, bool newValue) {
  const int index = static_cast<int>(setting);
  if (index < 0 || index >= SettingCount) { return; }
  // Memory and storage are updated before the broadcast, because listeners read the setting back
  // through GetSetting.
  _settingsList[static_cast<std::size_t>(index)] = newValue;
  WriteSettings();
  SolitaireMessenger::Broadcast<Setting, bool>(SolitaireMessengerEvents::SettingUpdated, setting, newValue);
}

void SettingsManager::ReadSettings() {
  const std::string stored = Engine::Preferences::GetString(SolitairePlayerPrefsKeys::Settings, "");
  if (IsDamaged(stored)) {
    Engine::DamagedStoredValue::Report(
        SolitairePlayerPrefsKeys::Settings, stored,
        Engine::DamagedStoredValue::Problem(SolitairePlayerPrefsKeys::Settings, "is not a text of seven 0s and 1s"),
        "the default settings are used");
    _settingsList = {};
    // Writing the defaults over the damaged text keeps the next start from finding it again.
    WriteSettings();
    return;
  }
  _settingsList = Parse(stored);
}

bool SettingsManager::IsDamaged(std::string_view stored) {
  if (stored.empty()) { return false; }
  const bool binary = stored.find_first_not_of("01") == std::string_view::npos;
  const bool anyBinary = stored.find_first_of("01") != std::string_view::npos;
  // "10101010" is too long but all binary, so it is accepted; "null" has no 0 or 1 and is damaged;
  // "1x" is short with one binary digit and passes.
  return (stored.size() > SettingCount && !binary) || !anyBinary;
}

void SettingsManager::WriteSettings() const {
  Engine::Preferences::SetString(SolitairePlayerPrefsKeys::Settings, Format(_settingsList));
}

std::array<bool, SettingsManager::SettingCount> SettingsManager::Parse(std::string_view stored) {
  std::array<bool, SettingCount> settings{};
  // "1x0" gives on, on, off, and the other four stay off.
  for (std::size_t k = 0; k < settings.size() && k < stored.size(); ++k) { settings[k] = stored[k] != '0'; }
  return settings;
}

std::string SettingsManager::Format(const std::array<bool, SettingCount>& settings) {
  std::string text;
  for (bool on : settings) { text += on ? '1' : '0'; }
  return text;
}
