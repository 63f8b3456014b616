/*
 * Reads a preferences XML file into a map of typed text entries and serves lookups from that map.
 * GetSharedPreferences checks the name, reads the file whole and hands the text to Parse, which
 * picks out entries with regular expressions and unescapes them. The object returned owns the map,
 * and numbers are converted only when asked for.
 */
#include "engine/platform/SharedPreferencesFolder.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace Engine {

namespace {

// The five entities XML escapes, and numeric character references of ASCII.
std::string Unescape(const std::string& text) {
  // A single pass, so its own output is not unescaped again: "&amp;lt;" becomes "&lt;", not "<".
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    // With no ';' ahead, the rest of the text is copied as it stands.
    if (end == std::string::npos) {
      out += text.substr(i);
      break;
    }
    const std::string entity = text.substr(i + 1, end - i - 1);
    static const std::map<std::string, char> named = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    if (auto found = named.find(entity); found != named.end()) {
      out += found->second;
    } else if (entity.size() > 1 && entity[0] == '#') {
      int code = 0;
      const char* first = entity.data() + 1;
      const char* last = entity.data() + entity.size();
      auto [ptr, error] = std::from_chars(first, last, code);
      // "&#65;" gives 'A'. Zero, codes above 127 and hexadecimal forms such as "&#x41;" are put
      // back unchanged.
      if (error != std::errc() || ptr != last || code <= 0 || code > 127) {
        out += "&" + entity + ";";
      } else {
        out += static_cast<char>(code);
      }
    } else {
      out += "&" + entity + ";";
    }
    // Resumes at the ';', which the loop's increment then steps over.
    i = end;
  }
  return out;
}

struct Entry {
  std::string type;
  std::string value;
};

class SharedPreferencesFile : public IAndroidSharedPreferences {
 public:
  explicit SharedPreferencesFile(std::map<std::string, Entry> entries) : _entries(std::move(entries)) {}

  bool Contains(const std::string& key) const override { return _entries.count(key) != 0; }
  int GetInt(const std::string& key, int defaultValue) const override { return Number<int>(key, "int", defaultValue); }
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override {
    return Number<std::int64_t>(key, "long", defaultValue);
  }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    auto found = _entries.find(key);
    return found != _entries.end() && found->second.type == "string" ? found->second.value : defaultValue;
  }

 private:
  template <typename T>
  T Number(const std::string& key, const char* type, T defaultValue) const {
    // The stored type must match exactly, so an int entry read through GetLong gives the default.
    // The number must fill the whole text: "3x" or a value too large for T also gives the default.
    auto found = _entries.find(key);
    if (found == _entries.end() || found->second.type != type) { return defaultValue; }
    const std::string& text = found->second.value;
    T value{};
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && ptr == text.data() + text.size() ? value : defaultValue;
  }

  std::map<std::string, Entry> _entries;
};

std::map<std::string, Entry> Parse(const std::string& text) {
  std::map<std::string, Entry> entries;
  if (text.find("<map") == std::string::npos) { return entries; }
  // Attributes must come as name, then value, in double quotes; elements written otherwise are
  // skipped.
  static const std::regex valued(R"re(<(int|long|boolean|float)\s+name="([^"]*)"\s+value="([^"]*)"\s*/>)re");
  for (std::sregex_iterator it(text.begin(), text.end(), valued), end; it != end; ++it) {
    entries[Unescape((*it)[2])] = Entry{(*it)[1], Unescape((*it)[3])};
  }
  static const std::regex texts(R"re(<string\s+name="([^"]*)"\s*>([^<]*)</string>)re");
  for (std::sregex_iterator it(text.begin(), text.end(), texts), end; it != end; ++it) {
    // Strings are read second, so a string entry replaces a valued one of the same key.
    entries[Unescape((*it)[1])] = Entry{"string", Unescape((*it)[2])};
  }
  return entries;
}

}  // namespace

SharedPreferencesFolder::SharedPreferencesFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::unique_ptr<IAndroidSharedPreferences> SharedPreferencesFolder::GetSharedPreferences(const std::string& name,
                                                                                         int /*mode*/) {
  // Stays empty when the name is refused or the file does not open, so callers get a usable object
  // and never null.
  std::map<std::string, Entry> entries;
  // Only a plain file name: the names are the game's own, but a path must not reach outside the folder.
  if (!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..") {
    std::ifstream in(_folder / (name + ".xml"), std::ios::binary);
    if (in) {
      std::ostringstream s;
      s << in.rdbuf();
      entries = Parse(s.str());
    }
  }
  return std::make_unique<SharedPreferencesFile>(std::move(entries));
}

}  // namespace Engine
