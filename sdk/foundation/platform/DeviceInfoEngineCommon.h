#pragma once

// Facts every engine-hosted implementation shares: the engine's data folder and a unique identifier
// made once (a random GUID) and kept in the preferences, so it survives restarts and is lost only
// with the app's data.

#include <memory>
#include <string>

#include "sdk/foundation/platform/DeviceInfoBase.h"
#include "sdk/foundation/util/PreferencesBase.h"

namespace Qavix::Core::Platform {

class DeviceInfoEngineCommon : public DeviceInfoBase {
 public:
  static constexpr const char* deviceIdKey = "Qavix_Core_EngineUtil_DeviceInfo_DeviceUniqueIdentifierKey";

  // Keeps the identifier in `preferences` (the engine's preferences when none is given).
  explicit DeviceInfoEngineCommon(std::shared_ptr<Util::PreferencesBase> preferences = nullptr);

  std::string PersistentDataPath() override;
  std::string DeviceUniqueIdentifier() override;

  // A random GUID in the 36-character hyphenated form.
  static std::string NewGuid();

 protected:
  std::shared_ptr<Util::PreferencesBase> _preferences;
};

}  // namespace Qavix::Core::Platform
