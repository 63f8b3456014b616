#pragma once

#include "core/game/AnimationSetting.h"
#include "core/game/Setting.h"

#include <string>

// The card animation speed from the two animation settings: Off when NoAnimations is on, else
// Fast when FastAnimations is on, else Slow. Follows "SettingUpdated" from its first use on.
class SettingAnimationHelper {
 public:
  static SettingAnimationHelper& Instance();

  AnimationSetting CurrentAnimationSetting() const { return _currentAnimationSetting; }
  int GetAnimationSettingIndex() const { return static_cast<int>(_currentAnimationSetting); }
  // "Slow", "Fast" or "Off".
  std::string GetAnimationSettingString() const;
  // Seconds of one card movement: 0.12 slow, 0.066 fast, 0 off.
  float GetTargetAnimationDuration() const;
  // Seconds of each half of an in-game flip: 0.066 slow, 0.033 fast, 0 off.
  float GetOpenCardAnimationDuration() const;

  void UpdateCurrentAnimationSetting();
  void OnSettingUpdated(Setting setting, bool newValue);

 private:
  SettingAnimationHelper();

  AnimationSetting _currentAnimationSetting = AnimationSetting::Slow;
};
