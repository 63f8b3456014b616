/*
 * Keeps one animation speed worked out from two settings and answers names and durations from it.
 * The constructor reads the settings and then listens for changes; a change to either setting
 * works the speed out again.
 */
#include "core/game/SettingAnimationHelper.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SettingsManager.h"

SettingAnimationHelper& SettingAnimationHelper::Instance() {
  static SettingAnimationHelper instance;
  return instance;
}

SettingAnimationHelper::SettingAnimationHelper() {
  // Broadcasts tell only of changes, so without this first read the default Slow would stand until
  // one arrived.
  UpdateCurrentAnimationSetting();
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::SettingUpdated,
                                  Callback(this, &SettingAnimationHelper::OnSettingUpdated));
}

std::string SettingAnimationHelper::GetAnimationSettingString() const {
  switch (_currentAnimationSetting) {
    case AnimationSetting::Slow:
      return "Slow";
    case AnimationSetting::Fast:
      return "Fast";
    case AnimationSetting::Off:
      return "Off";
  }
  // Reached only if the field holds none of the three named values; the duration methods fall back
  // to their Slow numbers in the same way.
  return "Slow";
}

float SettingAnimationHelper::GetTargetAnimationDuration() const {
  switch (_currentAnimationSetting) {
    case AnimationSetting::Slow:
      return 0.12f;
    case AnimationSetting::Fast:
      return 0.066f;
    case AnimationSetting::Off:
      return 0.0f;
  }
  return 0.12f;
}

float SettingAnimationHelper::GetOpenCardAnimationDuration() const {
  switch (_currentAnimationSetting) {
    case AnimationSetting::Slow:
      return 0.066f;
    case AnimationSetting::Fast:
      return 0.033f;
    case AnimationSetting::Off:
      return 0.0f;
  }
  return 0.066f;
}

void SettingAnimationHelper::UpdateCurrentAnimationSetting() {
  const SettingsManager& settings = SettingsManager::Instance();
  if (settings.GetSetting(Setting::NoAnimations)) {
    _currentAnimationSetting = AnimationSetting::Off;
  } else if (settings.GetSetting(Setting::FastAnimations)) {
    _currentAnimationSetting = AnimationSetting::Fast;
  } else {
    _currentAnimationSetting = AnimationSetting::Slow;
  }
}

void SettingAnimationHelper::OnSettingUpdated(Setting setting, bool) {
  // The new value alone does not decide the speed, so both settings are read again: with both on,
  // switching NoAnimations off leads to Fast, not Slow.
  if (setting == Setting::NoAnimations || setting == Setting::FastAnimations) { UpdateCurrentAnimationSetting(); }
}
