#include "operations/AnalyticsPersistentStore.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"

void AnalyticsPersistentStore::SetCurrentGameEasyToWin(bool isEasyToWin) {
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::AttributionCurrentGameEasyToWin, isEasyToWin ? 1 : 0);
}

bool AnalyticsPersistentStore::IsDeviceMappingCompleted() {
  return Engine::Preferences::GetInt(SNUIDDeviceMappingCompletedKey, 0) == 1;
}

void AnalyticsPersistentStore::SetDeviceMappingCompleted() {
  Engine::Preferences::SetInt(SNUIDDeviceMappingCompletedKey, 1);
}
