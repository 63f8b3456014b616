#include "operations/AnalyticsPersistentStore.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"

void AnalyticsPersistentStore::SetCurrentGameEasyToWin(bool isEasyToWin) {
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::AttributionCurrentGameEasyToWin, isEasyToWin ? 1 : 0);
}
