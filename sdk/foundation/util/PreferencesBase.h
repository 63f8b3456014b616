#pragma once

// Shared behaviour of the preference stores: the one-argument getters use the defaults 0 and the
// empty text, flags are stored as the integers 1 and 0, and doubles go through single precision unless
// a store keeps them better (both stores here do).

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/foundation/util/IPreferences.h"

namespace Qavix::Core::Util {

class PreferencesBase : public IPreferences {
 public:
  virtual bool IsChanged() const = 0;

  int32_t GetInt(std::string_view key) override { return GetInt(key, 0); }
  int64_t GetLong(std::string_view key) override { return GetLong(key, 0); }
  float GetFloat(std::string_view key) override { return GetFloat(key, 0.0f); }
  std::string GetString(std::string_view key) override { return GetString(key, std::string_view()); }
  double GetDouble(std::string_view key) { return GetDouble(key, 0.0); }

  int32_t GetInt(std::string_view key, int32_t defaultVal) override = 0;
  int64_t GetLong(std::string_view key, int64_t defaultVal) override = 0;
  float GetFloat(std::string_view key, float defaultVal) override = 0;
  std::string GetString(std::string_view key, std::string_view defaultVal) override = 0;
  virtual double GetDouble(std::string_view key, double defaultVal) {
    return GetFloat(key, static_cast<float>(defaultVal));
  }
  virtual void SetDouble(std::string_view key, double val) { SetFloat(key, static_cast<float>(val)); }

  virtual bool GetBool(std::string_view key, bool defaultVal) { return GetInt(key, defaultVal ? 1 : 0) != 0; }
  virtual void SetBool(std::string_view key, bool val) { SetInt(key, val ? 1 : 0); }
};

}  // namespace Qavix::Core::Util
