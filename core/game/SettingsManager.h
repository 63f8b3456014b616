#pragma once

#include "core/game/Setting.h"

#include <array>
#include <string>
#include <string_view>

// Keeps the seven settings, stored under "Settings" as one character per setting in the order of
// Setting: '1' on, '0' off. Reading counts every character other than '0' as on and leaves
// missing characters off; characters beyond the seventh are ignored. Every change is written at
// once and announced with "SettingUpdated" (Setting, bool), also when the value did not change.
// A stored text that no version of the game wrote (IsDamaged: longer than seven characters and not
// only 0s and 1s, or without a single 0 or 1, as "null", "{not json" or a number) would turn
// nearly every setting on: it is reported once (DamagedStoredValue), kept aside, and replaced by
// the defaults.
class SettingsManager {
 public:
  static constexpr int SettingCount = 7;

  static SettingsManager& Instance();

  bool GetSetting(Setting setting) const;
  void UpdateSetting(Setting setting, bool newValue);

  // Reads the stored text again (done once on construction).
  void ReadSettings();

  static std::array<bool, SettingCount> Parse(std::string_view stored);
  static std::string Format(const std::array<bool, SettingCount>& settings);

 private:
  static bool IsDamaged(std::string_view stored);
  SettingsManager();
  void WriteSettings() const;

  std::array<bool, SettingCount> _settingsList{};
};
