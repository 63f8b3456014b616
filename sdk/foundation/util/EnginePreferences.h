#pragma once

// The SDK's preferences over the engine's persistent key-value store (integers, floats and texts).
// 64-bit integers and doubles are stored as texts in the invariant form (shortest round-trip digits),
// written and read the same way whatever the device language, so a change of language never loses a
// stored value. An empty key is a precondition failure: getters give their default and writes are
// skipped. Used on the main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/foundation/util/PreferencesBase.h"

namespace Engine {
class PreferencesStore;
}

namespace Qavix::Core::Util {

class EnginePreferences : public PreferencesBase {
 public:
  // Over the preferences store of the running application.
  EnginePreferences() = default;
  // Over a given store (tests, tools).
  explicit EnginePreferences(Engine::PreferencesStore& store) : _store(&store) {}

  using PreferencesBase::GetDouble;
  using PreferencesBase::GetFloat;
  using PreferencesBase::GetInt;
  using PreferencesBase::GetLong;
  using PreferencesBase::GetString;

  bool IsChanged() const override { return _isChanged; }
  int32_t GetInt(std::string_view key, int32_t defaultVal) override;
  int64_t GetLong(std::string_view key, int64_t defaultVal) override;
  float GetFloat(std::string_view key, float defaultVal) override;
  double GetDouble(std::string_view key, double defaultVal) override;
  std::string GetString(std::string_view key, std::string_view defaultVal) override;
  void SetInt(std::string_view key, int32_t val) override;
  void SetLong(std::string_view key, int64_t val) override;
  void SetFloat(std::string_view key, float val) override;
  void SetDouble(std::string_view key, double val) override;
  void SetString(std::string_view key, std::string_view val) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;

 private:
  Engine::PreferencesStore* _store = nullptr;
  bool _isChanged = false;
};

}  // namespace Qavix::Core::Util
