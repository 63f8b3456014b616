/*
 * Serves each call from one of two backends: the store given at construction or, when _store is
 * null, the engine's static Preferences functions. Calls that take a key go through KeyOk first,
 * so a refused key never reaches a backend. 64-bit integers and doubles travel as text through
 * GetString and SetString. A write or delete that passes the key check raises _isChanged, and Save
 * lowers it again.
 */
#include "sdk/foundation/util/EnginePreferences.h"

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/NumberText.h"

namespace Qavix::Core::Util {
namespace {

bool KeyOk(std::string_view key) {
  return Preconditions::NotNullOrEmpty(key, "key");
}

}  // namespace

int32_t EnginePreferences::GetInt(std::string_view key, int32_t defaultVal) {
  if (!KeyOk(key)) return defaultVal;
  return _store ? _store->GetInt(key, defaultVal) : Engine::Preferences::GetInt(key, defaultVal);
}

float EnginePreferences::GetFloat(std::string_view key, float defaultVal) {
  if (!KeyOk(key)) return defaultVal;
  return _store ? _store->GetFloat(key, defaultVal) : Engine::Preferences::GetFloat(key, defaultVal);
}

std::string EnginePreferences::GetString(std::string_view key, std::string_view defaultVal) {
  if (!KeyOk(key)) return std::string(defaultVal);
  return _store ? _store->GetString(key, defaultVal) : Engine::Preferences::GetString(key, defaultVal);
}

int64_t EnginePreferences::GetLong(std::string_view key, int64_t defaultVal) {
  if (!KeyOk(key)) return defaultVal;
  // The default goes in as text too, so a missing key parses back to it. value_or covers the other
  // case, a stored text such as "abc" that is not a whole 64-bit number.
  std::string text = GetString(key, std::to_string(defaultVal));
  return NumberText::ParseInt64(text).value_or(defaultVal);
}

double EnginePreferences::GetDouble(std::string_view key, double defaultVal) {
  if (!KeyOk(key)) return defaultVal;
  // The default must survive being printed and parsed again when the key is missing, which needs
  // the round-trip digits; a text cut to 15 digits could come back as a neighbouring double.
  std::string text = GetString(key, NumberText::RoundTrip(defaultVal));
  return NumberText::ParseDouble(text).value_or(defaultVal);
}

void EnginePreferences::SetInt(std::string_view key, int32_t val) {
  if (!KeyOk(key)) return;
  if (_store) {
    _store->SetInt(key, val);
  } else {
    Engine::Preferences::SetInt(key, val);
  }
  // Raised without comparing old and new values, so storing an equal value also counts as a
  // change.
  _isChanged = true;
}

void EnginePreferences::SetFloat(std::string_view key, float val) {
  if (!KeyOk(key)) return;
  if (_store) {
    _store->SetFloat(key, val);
  } else {
    Engine::Preferences::SetFloat(key, val);
  }
  _isChanged = true;
}

void EnginePreferences::SetString(std::string_view key, std::string_view val) {
  if (!KeyOk(key)) return;
  if (_store) {
    _store->SetString(key, val);
  } else {
    Engine::Preferences::SetString(key, val);
  }
  _isChanged = true;
}

void EnginePreferences::SetLong(std::string_view key, int64_t val) {
  // SetString does the key check and raises _isChanged, so neither is repeated here.
  SetString(key, std::to_string(val));
}

void EnginePreferences::SetDouble(std::string_view key, double val) {
  SetString(key, NumberText::RoundTrip(val));
}

bool EnginePreferences::HasKey(std::string_view key) {
  if (!KeyOk(key)) return false;
  return _store ? _store->HasKey(key) : Engine::Preferences::HasKey(key);
}

void EnginePreferences::DeleteKey(std::string_view key) {
  if (!KeyOk(key)) return;
  if (_store) {
    _store->DeleteKey(key);
  } else {
    Engine::Preferences::DeleteKey(key);
  }
  _isChanged = true;
}

void EnginePreferences::DeleteAll() {
  if (_store) {
    _store->DeleteAll();
  } else {
    Engine::Preferences::DeleteAll();
  }
  _isChanged = true;
}

void EnginePreferences::Save() {
  if (_store) {
    _store->Save();
  } else {
    Engine::Preferences::Save();
  }
  _isChanged = false;
}

}  // namespace Qavix::Core::Util
