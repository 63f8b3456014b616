#pragma once

#include "core/game/Setting.h"

#include <array>
#include <string>
#include <string_view>

// Keeps the seven settings, stored under "Settings" as one character per setting in the order of
// Setting: '1' on, '0' off. Reading counts every character other than '0' as on and leaves
// missing characters off; characters beyond the seventh are ignored. Every change is written at
// once and announced with "SettingUpdated" (Setting, bool), also when the value did not change.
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
  SettingsManager();
  void WriteSettings() const;

  std::array<bool, SettingCount> _settingsList{};
};
