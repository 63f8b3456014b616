/*
 * Supplies the data path and the stored device identifier to the engine-hosted classes derived
 * from it. The identifier is created on the first request, not at construction.
 */
#include "sdk/foundation/platform/DeviceInfoEngineCommon.h"

#include <cstdio>
#include <random>

#include "engine/platform/DataFolders.h"
#include "sdk/foundation/util/EnginePreferences.h"

namespace Qavix::Core::Platform {

DeviceInfoEngineCommon::DeviceInfoEngineCommon(std::shared_ptr<Util::PreferencesBase> preferences)
    : _preferences(preferences ? std::move(preferences) : std::make_shared<Util::EnginePreferences>()) {}

std::string DeviceInfoEngineCommon::PersistentDataPath() {
  return Engine::DataFolders::Current().data.string();
}

std::string DeviceInfoEngineCommon::NewGuid() {
  std::random_device device;
  std::uniform_int_distribution<unsigned> byte(0, 255);
  unsigned char b[16];
  // Each of the 16 bytes is drawn separately from the random device.
  for (auto& v : b) v = static_cast<unsigned char>(byte(device));
  // Keeps the low four bits and fixes the high ones: 0xAB becomes 0x4B.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant 1
  // 32 hex digits, 4 hyphens and the terminator make 37.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

std::string DeviceInfoEngineCommon::DeviceUniqueIdentifier() {
  if (_preferences->HasKey(deviceIdKey)) return _preferences->GetString(deviceIdKey);
  std::string id = NewGuid();
  _preferences->SetString(deviceIdKey, id);
  // Saved before it is returned, so the next start finds the same id.
  _preferences->Save();
  return id;
}

}  // namespace Qavix::Core::Platform
