/*
 * Keeps one map per value type and makes them act as a single key space. Setters go through Store,
 * which removes the key from all the maps before inserting, so a key is in at most one map at a
 * time. Getters look only in the map of their own type and fall back to the default. The shared
 * _isChanged flag is raised by stores and deletes and lowered by Save.
 */
#pragma once

// Preferences kept in memory, for tests and transient use. A key holds one typed value at a time, and
// a value stored under one type is not seen by the getters of another. No key check is made.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "sdk/foundation/util/PreferencesBase.h"

namespace Qavix::Core::Util {

class InMemoryPreferences : public PreferencesBase {
 public:
  using PreferencesBase::GetBool;
  using PreferencesBase::GetDouble;
  using PreferencesBase::GetFloat;
  using PreferencesBase::GetInt;
  using PreferencesBase::GetLong;
  using PreferencesBase::GetString;

  bool IsChanged() const override { return _isChanged; }
  int32_t GetInt(std::string_view key, int32_t defaultVal) override { return Find(_ints, key, defaultVal); }
  int64_t GetLong(std::string_view key, int64_t defaultVal) override { return Find(_longs, key, defaultVal); }
  float GetFloat(std::string_view key, float defaultVal) override { return Find(_floats, key, defaultVal); }
  double GetDouble(std::string_view key, double defaultVal) override { return Find(_doubles, key, defaultVal); }
  std::string GetString(std::string_view key, std::string_view defaultVal) override {
    return Find(_strings, key, std::string(defaultVal));
  }
  bool GetBool(std::string_view key, bool defaultVal) override { return Find(_bools, key, defaultVal); }

  void SetInt(std::string_view key, int32_t val) override { Store(_ints, key, val); }
  void SetLong(std::string_view key, int64_t val) override { Store(_longs, key, val); }
  void SetFloat(std::string_view key, float val) override { Store(_floats, key, val); }
  void SetDouble(std::string_view key, double val) override { Store(_doubles, key, val); }
  void SetString(std::string_view key, std::string_view val) override { Store(_strings, key, std::string(val)); }
  void SetBool(std::string_view key, bool val) override { Store(_bools, key, val); }

  // At most one of these can be true for a key, since Store clears the others first.
  bool HasKey(std::string_view key) override {
    return Has(_ints, key) || Has(_longs, key) || Has(_floats, key) || Has(_doubles, key) || Has(_strings, key) ||
           Has(_bools, key);
  }
  // The key's type is not known here, so each map is tried. The flag is raised even when the key
  // was in none of them.
  void DeleteKey(std::string_view key) override {
    Erase(_ints, key);
    Erase(_longs, key);
    Erase(_floats, key);
    Erase(_doubles, key);
    Erase(_strings, key);
    Erase(_bools, key);
    _isChanged = true;
  }
  void DeleteAll() override {
    _ints.clear();
    _longs.clear();
    _floats.clear();
    _doubles.clear();
    _strings.clear();
    _bools.clear();
    _isChanged = true;
  }
  // There is nothing to write out; saving only marks the current contents as unchanged.
  void Save() override { _isChanged = false; }

 private:
  // The transparent comparator std::less<> lets find take a string_view directly, without building
  // a std::string for each lookup.
  template <typename T>
  using Table = std::map<std::string, T, std::less<>>;

  // Returns a copy, so the result stays valid after the entry is replaced or deleted.
  template <typename T>
  static T Find(const Table<T>& table, std::string_view key, T defaultVal) {
    auto it = table.find(key);
    return it == table.end() ? defaultVal : it->second;
  }
  template <typename T>
  static bool Has(const Table<T>& table, std::string_view key) {
    return table.find(key) != table.end();
  }
  template <typename T>
  static void Erase(Table<T>& table, std::string_view key) {
    auto it = table.find(key);
    if (it != table.end()) table.erase(it);
  }
  template <typename T>
  void Store(Table<T>& table, std::string_view key, T val) {
    // Drops a value held under another type. After SetInt("a", 1) and SetLong("a", 2), GetInt("a",
    // 0) gives 0 and GetLong("a", 0) gives 2. A new value type needs its own map here and in
    // HasKey, DeleteKey and DeleteAll.
    DeleteKey(key);
    table.insert_or_assign(std::string(key), std::move(val));
    _isChanged = true;
  }

  Table<int32_t> _ints;
  Table<int64_t> _longs;
  Table<float> _floats;
  Table<double> _doubles;
  Table<std::string> _strings;
  Table<bool> _bools;
  bool _isChanged = false;
};

}  // namespace Qavix::Core::Util
