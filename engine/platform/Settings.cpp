/*
 * Keeps one process-wide table of settings and answers typed lookups from it. A load parses the
 * JSON text and the key=value overrides into local maps and swaps them in under a lock, so readers
 * see either the old set or the new one. Lookups go through Get, which tries the overrides, then
 * the process environment, then the file's values; GetInt and GetBool interpret the text it
 * returns.
 */
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace Engine {

namespace {

struct SettingsState {
  std::mutex lock;
  // std::less<> lets find and count take a string_view without building a std::string for each
  // lookup.
  std::map<std::string, std::string, std::less<>> file;
  std::map<std::string, std::string, std::less<>> overrides;
};

SettingsState& State() {
  static SettingsState s;
  return s;
}

bool ParseOverrides(const std::vector<std::string>& overrides, std::map<std::string, std::string, std::less<>>& out,
                    std::string& error) {
  for (const auto& o : overrides) {
    // The first '=' splits the text, so "a=b=c" gives key "a" and value "b=c", and "a=" stores an
    // empty value. A key given twice keeps its last value.
    auto eq = o.find('=');
    if (eq == std::string::npos || eq == 0) {
      error = "setting override must be key=value: " + o;
      return false;
    }
    out[o.substr(0, eq)] = o.substr(eq + 1);
  }
  return true;
}

// ASCII rules whatever the process locale.
char EnvironmentChar(char c) {
  if (c >= 'a' && c <= 'z') { return static_cast<char>(c - 'a' + 'A'); }
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
}

}  // namespace

std::string Settings::EnvironmentName(std::string_view key) {
  // For example, "net.timeout" becomes "RUZARUVI_NET_TIMEOUT". Get builds the same name in its own
  // buffer, so the two must stay in step.
  std::string name = "RUZARUVI_";
  name.reserve(name.size() + key.size());
  for (char c : key) { name.push_back(EnvironmentChar(c)); }
  return name;
}

bool Settings::LoadFromText(std::string_view json, const std::vector<std::string>& overrides, std::string& error) {
  std::map<std::string, std::string, std::less<>> file;
  // Empty text means no file and skips the parser. Text of blanks alone is not empty, and is
  // refused as JSON.
  if (!json.empty()) {
    // The last argument turns exceptions off: bad JSON comes back as a discarded value.
    auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      error = "settings are not a JSON object";
      return false;
    }
    for (auto& [k, v] : doc.items()) { file[k] = v.is_string() ? v.get<std::string>() : v.dump(); }
  }
  std::map<std::string, std::string, std::less<>> over;
  // Nothing shared has been touched yet, so a bad file or override leaves the previous settings in
  // force.
  if (!ParseOverrides(overrides, over, error)) { return false; }
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.file = std::move(file);
  s.overrides = std::move(over);
  return true;
}

bool Settings::Load(const std::string& path, const std::vector<std::string>& overrides, std::string& error) {
  std::string text;
  if (!path.empty()) {
    // A folder opens as a stream that reads nothing, which would run the game with no settings at all.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
      error = path + ": a folder, not a file";
      return false;
    }
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the text empty, which loads as no file settings.
    if (in) {
      std::ostringstream ss;
      ss << in.rdbuf();
      text = ss.str();
      // An empty file says as little as "null" or "[]" does: all three are refused alike, rather than the game
      // running on no settings because the file was cut short.
      if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        error = path + ": settings are empty, not a JSON object";
        return false;
      }
    }
  }
  if (!LoadFromText(text, overrides, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

std::string Settings::Get(std::string_view key, std::string_view defaultValue) {
  auto& s = State();
  {
    // The lock covers only the maps; it is released before the environment is read and taken again
    // for the file's values.
    std::lock_guard guard(s.lock);
    if (auto it = s.overrides.find(key); it != s.overrides.end()) { return it->second; }
  }
  // Some settings are read every frame while they are unset: the name is made without the heap.
  char name[128];
  constexpr std::string_view prefix = "RUZARUVI_";
  const char* env = nullptr;
  // The prefix takes 9 characters, so keys of up to 118 fit with the closing zero; longer ones
  // take the heap path.
  if (prefix.size() + key.size() < sizeof name) {
    prefix.copy(name, prefix.size());
    for (size_t i = 0; i < key.size(); ++i) { name[prefix.size() + i] = EnvironmentChar(key[i]); }
    name[prefix.size() + key.size()] = '\0';
    env = std::getenv(name);
  } else {
    env = std::getenv(EnvironmentName(key).c_str());
  }
  // A variable set to an empty string still counts as set and hides the file's value.
  if (env != nullptr) { return env; }
  std::lock_guard guard(s.lock);
  if (auto it = s.file.find(key); it != s.file.end()) { return it->second; }
  return std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) {
  std::string v = Get(key);
  if (v.empty()) { return defaultValue; }
  try {
    size_t used = 0;
    int r = std::stoi(v, &used);
    // The whole text must be a number: "12px" stops after 2 of 4 characters and gives the default.
    // Text without a number, or out of int range, throws and ends the same way.
    return used == v.size() ? r : defaultValue;
  } catch (...) { return defaultValue; }
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
  std::string v = Get(key);
  // Matching is exact and case-sensitive, so "TRUE" falls through to the default.
  if (v == "true" || v == "1" || v == "on" || v == "yes") { return true; }
  if (v == "false" || v == "0" || v == "off" || v == "no") { return false; }
  return defaultValue;
}

bool Settings::Has(std::string_view key) {
  if (std::getenv(EnvironmentName(key).c_str()) != nullptr) { return true; }
  auto& s = State();
  std::lock_guard guard(s.lock);
  return s.overrides.count(key) > 0 || s.file.count(key) > 0;
}

void Settings::Set(std::string_view key, std::string_view value) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  // Stored among the overrides, so it outranks the environment and the file until the next
  // successful load or Clear.
  s.overrides[std::string(key)] = std::string(value);
}

void Settings::Clear() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.file.clear();
  s.overrides.clear();
}

}  // namespace Engine
