#pragma once

// Terms to texts in the current language. Tables are assets/localization/<language>.json, flat JSON
// objects {term: text}; the language is a lower-case ISO 639-1 code ("en", "de"), the device's from LANG at
// start-up. A term missing in the current language falls back to English, and a term missing there shows
// the term itself. Formatted terms carry {0}, {1}, ... placeholders. Each term asked for and found in no
// table is remembered, so an audit of the running game can name what would show as a bare key.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Localization {
 public:
  static constexpr const char* Fallback = "en";

  explicit Localization(std::filesystem::path tablesFolder = {});

  const std::string& CurrentLanguage() const { return _language; }
  void SetCurrentLanguage(std::string_view language);
  std::string GetTranslation(std::string_view term) const;
  bool HasTerm(std::string_view term) const;
  std::string Format(std::string_view term, const std::vector<std::string>& args) const;
  // The terms asked for (GetTranslation, Format) that no table holds, in order of name.
  const std::set<std::string, std::less<>>& MissingTerms() const { return _missing; }
  // Adds or replaces terms of a language (tests, generated texts).
  void AddTerms(std::string_view language, const std::map<std::string, std::string>& terms);

  // The current Application's service.
  static Localization& Current();
  static std::string Translate(std::string_view term) { return Current().GetTranslation(term); }
  // Replaces {0}, {1}, ... in `pattern`.
  static std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  const Table* Load(const std::string& language) const;

  std::filesystem::path _folder;
  std::string _language = Fallback;
  mutable std::map<std::string, Table, std::less<>> _tables;
  mutable std::set<std::string, std::less<>> _missing;
};

}  // namespace Engine
