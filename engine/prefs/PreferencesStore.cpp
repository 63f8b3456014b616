#include "engine/prefs/PreferencesStore.h"

#include "engine/platform/AsideFile.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PrivateFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace Engine {

namespace {

template <class Map>
void EraseKey(Map& m, std::string_view key) {
  if (auto it = m.find(key); it != m.end()) { m.erase(it); }
}

// Integers outside the 32-bit range (also unsigned ones that would wrap) and floats that are not finite as a
// float are not the values that were stored: they are skipped, not bent into range.
bool FitsInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) { return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX); }
  return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
}

bool FitsFloat(const nlohmann::json& v) {
  if (!v.is_number()) { return false; }
  double d = v.get<double>();
  return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

// The words NaN and Infinity (which some JSON writers put for such numbers) and a number beyond a double's range
// ("1e400", valid JSON) are numbers no table can hold, yet they make the parser refuse the whole file. Outside the
// texts each such token is put as null, so it costs only its own key: the table skips it as not a valid value.
// Says whether any was found.
bool UnreadableNumbersAsNull(std::string& text) {
  bool changed = false;
  std::string out;
  out.reserve(text.size());
  const auto tokenChar = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' ||
           c == '.';
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != '"') { end += text[end] == '\\' ? 2 : 1; }
      end = std::min(end + 1, text.size());
      out.append(text, i, end - i);
      i = end;
      continue;
    }
    if (!tokenChar(c)) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && tokenChar(text[end])) { ++end; }
    const std::string token = text.substr(i, end - i);
    std::string_view word = token;
    if (!word.empty() && (word.front() == '-' || word.front() == '+')) { word.remove_prefix(1); }
    bool unreadable = word == "NaN" || word == "Infinity" || word == "inf" || word == "nan";
    if (!unreadable && (token.front() == '-' || (token.front() >= '0' && token.front() <= '9'))) {
      char* stop = nullptr;
      const double value = std::strtod(token.c_str(), &stop);
      unreadable = stop == token.c_str() + token.size() && !std::isfinite(value);
    }
    out += unreadable ? "null" : token;
    changed = changed || unreadable;
    i = end;
  }
  if (changed) { text = std::move(out); }
  return changed;
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path folder) : _folder(std::move(folder)) {
  if (!_folder.empty()) { Load(); }
}

std::filesystem::path PreferencesStore::FilePath() const {
  return _folder.empty() ? std::filesystem::path{} : _folder / FileName;
}

void PreferencesStore::MoveAside(const std::string& reason) {
  std::filesystem::path file = FilePath();
  std::string error;
  std::filesystem::path aside = AsideFile::MoveAside(file, error);
  if (aside.empty()) {
    Debug::LogError("preferences: " + file.string() + " " + reason + "; " + error +
                    ", starting from empty preferences");
    return;
  }
  Debug::LogError("preferences: " + file.string() + " " + reason + "; moved aside as " + aside.filename().string() +
                  ", starting from empty preferences");
}

void PreferencesStore::Load() {
  std::error_code ec;
  std::filesystem::path file = FilePath();
  // What an interrupted save left behind is not the saved state; the rename never happened. The data-folder lock
  // makes this process the folder's only writer, so no other save is under way.
  for (auto it = std::filesystem::directory_iterator(_folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    if (AtomicFile::IsTempFileOf(file, it->path())) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }

  if (!std::filesystem::exists(file, ec)) { return; }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    MoveAside("cannot be read");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (std::string mended = text.str(); doc.is_discarded() && UnreadableNumbersAsNull(mended)) {
    doc = nlohmann::json::parse(mended, nullptr, false);
  }
  if (doc.is_discarded() || !doc.is_object()) {
    MoveAside("is not valid JSON");
    return;
  }
  std::map<std::string, int, std::less<>> ints;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, std::string, std::less<>> strings;
  std::vector<std::string> skipped;
  // A document that parses keeps every value it holds rightly; a wrong-typed entry or an unknown table is
  // skipped with an error line instead of costing the player all the others.
  for (auto& [table, values] : doc.items()) {
    const bool known = table == "int" || table == "float" || table == "string";
    if (!known) {
      skipped.push_back("skipping the unknown table \"" + table + "\"");
      continue;
    }
    if (!values.is_object()) {
      skipped.push_back("skipping the table \"" + table + "\", not an object of values");
      continue;
    }
    for (auto& [key, v] : values.items()) {
      if (table == "int" && FitsInt(v)) {
        ints[key] = static_cast<int>(v.get<int64_t>());
      } else if (table == "float" && FitsFloat(v)) {
        floats[key] = static_cast<float>(v.get<double>());
      } else if (table == "string" && v.is_string()) {
        strings[key] = v.get<std::string>();
      } else {
        skipped.push_back("skipping \"" + key + "\", not a valid " + table);
      }
    }
  }
  if (!skipped.empty()) {
    // The next save drops what was skipped; the file as it was read stays for a look later.
    std::string error;
    const std::filesystem::path aside = AsideFile::KeepAside(file, text.str(), error);
    const std::string where =
        aside.empty() ? "; " + error : "; the file as read is kept as " + aside.filename().string();
    for (const std::string& line : skipped) { Debug::LogError("preferences: " + line + where); }
  }
  _ints = std::move(ints);
  _floats = std::move(floats);
  _strings = std::move(strings);
}

std::string PreferencesStore::Serialize() const {
  nlohmann::ordered_json doc;
  doc["int"] = nlohmann::ordered_json::object();
  doc["float"] = nlohmann::ordered_json::object();
  doc["string"] = nlohmann::ordered_json::object();
  for (const auto& [k, v] : _ints) { doc["int"][k] = v; }
  for (const auto& [k, v] : _floats) {
    // JSON has no NaN or infinity; such values are not kept rather than breaking the file.
    if (std::isfinite(v)) { doc["float"][k] = static_cast<double>(v); }
  }
  for (const auto& [k, v] : _strings) { doc["string"][k] = v; }
  // Invalid UTF-8 in a text is replaced rather than making the whole file unwritable.
  return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = _ints.find(key);
  return it == _ints.end() ? defaultValue : it->second;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = _floats.find(key);
  return it == _floats.end() ? defaultValue : it->second;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = _strings.find(key);
  return it == _strings.end() ? std::string(defaultValue) : it->second;
}

void PreferencesStore::SetInt(std::string_view key, int value) {
  EraseKey(_floats, key);
  EraseKey(_strings, key);
  auto it = _ints.find(key);
  if (it == _ints.end()) {
    _ints.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  _dirty = true;
}

void PreferencesStore::SetIntForNextSave(std::string_view key, int value) {
  const bool dirty = _dirty;
  SetInt(key, value);
  _dirty = dirty;
  _forNextSave = true;
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
  EraseKey(_ints, key);
  EraseKey(_strings, key);
  auto it = _floats.find(key);
  if (it == _floats.end()) {
    _floats.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  _dirty = true;
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  EraseKey(_ints, key);
  EraseKey(_floats, key);
  auto it = _strings.find(key);
  if (it == _strings.end()) {
    _strings.emplace(std::string(key), std::string(value));
  } else {
    it->second.assign(value);
  }
  _dirty = true;
}

bool PreferencesStore::HasKey(std::string_view key) const {
  return _ints.find(key) != _ints.end() || _floats.find(key) != _floats.end() || _strings.find(key) != _strings.end();
}

void PreferencesStore::DeleteKey(std::string_view key) {
  if (!HasKey(key)) { return; }
  EraseKey(_ints, key);
  EraseKey(_floats, key);
  EraseKey(_strings, key);
  _dirty = true;
}

void PreferencesStore::DeleteAll() {
  _ints.clear();
  _floats.clear();
  _strings.clear();
  _dirty = true;
}

bool PreferencesStore::Save() {
  if (_folder.empty()) {
    _dirty = false;
    _forNextSave = false;
    return true;
  }
  if (!HasUnsavedChanges() && std::filesystem::exists(FilePath())) { return true; }
  std::error_code ec;
  PrivateFiles::CreateFolders(_folder, ec);
  std::string error;
  if (!AtomicFile::Write(FilePath(), Serialize(), 0600, error)) {
    // A full disk fails every autosave the same way: said once, not once a second.
    if (!_saveFailing) { Debug::LogError("preferences: " + error + "; the changes are kept and saved once it works"); }
    _saveFailing = true;
    return false;
  }
  if (_saveFailing) { Debug::Log("preferences: saving works again; " + FilePath().string() + " is up to date"); }
  _saveFailing = false;
  _dirty = false;
  _forNextSave = false;
  return true;
}

}  // namespace Engine
