/*
 * Reads the game's ids, the attribution token and the service address from the build settings,
 * with built-in defaults for all but the address.
 */
#include "operations/AppSettings.h"

#include "core/build/BuildInfo.h"
#include "engine/platform/Settings.h"

std::string AppSettings::AppId() {
  return Engine::Settings::Get(AppIdKey, "7318642");
}

std::string AppSettings::AppIdDev() {
  return Engine::Settings::Get(AppIdDevKey, "8261397");
}

std::string AppSettings::AttributionAppToken() {
  return Engine::Settings::Get(AttributionAppTokenKey, "w3nq7tbx2rld");
}

std::string AppSettings::GetAppId() {
  return BuildInfo::isProductionBuild() ? AppId() : AppIdDev();
}

std::string AppSettings::ServiceBaseAddress() {
  // An unset address stays empty rather than becoming "/", so callers can still recognise it as
  // missing.
  std::string base = Engine::Settings::Get(ServiceBaseKey);
  // The service client joins relative paths to the base, which must end in "/".
  if (!base.empty() && base.back() != '/') { base += '/'; }
  return base;
}
