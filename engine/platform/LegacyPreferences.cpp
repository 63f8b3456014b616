/*
 * Holds one process-wide bridge pointer; a caller's copy keeps its bridge alive even after another
 * is installed.
 */
#include "engine/platform/LegacyPreferences.h"

namespace Engine {

namespace {

std::shared_ptr<IAndroidPreferencesBridge>& Bridge() {
  static std::shared_ptr<IAndroidPreferencesBridge> bridge;
  return bridge;
}

}  // namespace

std::shared_ptr<IAndroidPreferencesBridge> LegacyPreferences::AndroidBridge() {
  return Bridge();
}

void LegacyPreferences::InstallAndroidBridge(std::shared_ptr<IAndroidPreferencesBridge> bridge) {
  Bridge() = std::move(bridge);
}

}  // namespace Engine
