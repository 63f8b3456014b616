#pragma once

// The persistent key-value preferences: integers, floats and texts by key.
//
// File: prefs.json in the data folder, {"int":{KEY:int,...},"float":{KEY:number,...},"string":{KEY:text,...}}.
// A key lives in one table: setting it under one type removes it from the others, and a getter of another
// type answers its default.
//
// Writing policy: Save() writes atomically (a temporary file in the same folder, flush, fsync, rename over
// prefs.json, fsync of the folder), so a crash at any moment leaves either the old or the new file whole.
// The host saves on pause, on quit and at most once per second while changes are pending; the game may
// Save() whenever it wants. A value that is only kept current as time goes by (a running clock's count) is
// set with SetIntForNextSave: it goes to disk with the next save for any other reason, so a clock ticking on
// an idle window does not rewrite the file every second.
//
// A prefs.json that cannot be read or parsed is moved aside as "prefs.json.corrupt-<UTC yyyyMMdd-HHmmss>" (see
// AsideFile) with an error log line, and the store starts empty. In a file that parses, an entry of the wrong type, an
// unknown table or a table that is not an object is skipped with an error line and the rest is kept; so is an integer
// outside the 32-bit range or a float that is not finite as a float, and so is a number no table can hold that would
// otherwise make the file unparsable (the words NaN and Infinity, or beyond a double's range such as 1e400). Since the
// next save drops what was skipped, a copy of the file as read is then kept aside under the same naming. A leftover
// temporary file from an interrupted save is removed. A save that fails (a full disk) is said once; the next one that
// works says so. Main thread only.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class PreferencesStore {
 public:
  static constexpr const char* FileName = "prefs.json";

  // An empty folder keeps everything in memory (Save does nothing and succeeds).
  explicit PreferencesStore(std::filesystem::path folder = {});

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // As SetInt, but the change alone starts no autosave (HasPendingChanges stays as it was).
  void SetIntForNextSave(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // False when the file could not be written (logged); the values stay pending.
  bool Save();

  // From now on every change stays in memory and Save writes nothing: for a copy of the running game (the
  // harness's layout audit forks one) that must leave the stored data to the game it was copied from.
  void KeepInMemory() { _folder.clear(); }

  bool HasPendingChanges() const { return _dirty; }
  // Anything in memory that the file does not hold yet, changes for the next save included.
  bool HasUnsavedChanges() const { return _dirty || _forNextSave; }
  std::filesystem::path FilePath() const;
  // The document as written to disk.
  std::string Serialize() const;

 private:
  void Load();
  void MoveAside(const std::string& reason);

  std::filesystem::path _folder;
  std::map<std::string, int, std::less<>> _ints;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, std::string, std::less<>> _strings;
  bool _dirty = false;
  bool _forNextSave = false;
  bool _saveFailing = false;
};

}  // namespace Engine
