/*
 * Keeps a copy of the draw-three setting, read once on construction and again whenever a broadcast
 * names that setting.
 */
#include "core/game/SettingDraw3CardHelper.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SettingsManager.h"

SettingDraw3CardHelper& SettingDraw3CardHelper::Instance() {
  static SettingDraw3CardHelper instance;
  return instance;
}

SettingDraw3CardHelper::SettingDraw3CardHelper() {
  Update3CardSettingState();
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::SettingUpdated,
                                  Callback(this, &SettingDraw3CardHelper::OnSettingUpdated));
}

void SettingDraw3CardHelper::Update3CardSettingState() {
  _is3CardActive = SettingsManager::Instance().GetSetting(Setting::Draw3Card);
}

void SettingDraw3CardHelper::OnSettingUpdated(Setting setting, bool) {
  // The copy is refreshed from SettingsManager, which stores a new value before it broadcasts, so
  // the read already sees the change.
  if (setting == Setting::Draw3Card) { Update3CardSettingState(); }
}
