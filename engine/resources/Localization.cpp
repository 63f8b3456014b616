/*
 * Finds texts for terms in per-language tables that are read from disk on first use and then kept.
 * A lookup tries the current language, then Fallback; GetTranslation notes a term found in neither
 * and returns the term itself. Format passes the text found on to FormatText, which fills in the
 * arguments. Lookups are const yet may add to the mutable tables and missing set.
 */
#include "engine/resources/Localization.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/Application.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>

namespace Engine {

Localization::Localization(std::filesystem::path tablesFolder) : _folder(std::move(tablesFolder)) {}

Localization& Localization::Current() {
  return Application::Current().Localisation();
}

void Localization::SetCurrentLanguage(std::string_view language) {
  std::string code;
  // Stops at the first character that is not a letter, so "de_DE.UTF-8" gives "de"; an empty
  // result selects Fallback.
  for (char c : language) {
    if (!std::isalpha(static_cast<unsigned char>(c))) { break; }
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  _language = code.empty() ? Fallback : code;
}

const Localization::Table* Localization::Load(const std::string& language) const {
  if (auto it = _tables.find(language); it != _tables.end()) { return &it->second; }
  // Inserted before the file is read, so a missing or broken file leaves an empty table and is not
  // tried again. Map nodes do not move, so pointers returned earlier stay valid as more languages
  // load.
  Table& table = _tables[language];
  // Only plain language codes name files, so a language can never point outside the folder.
  bool plain = !language.empty();
  for (char c : language) { plain = plain && std::isalpha(static_cast<unsigned char>(c)); }
  if (!plain || _folder.empty()) { return &table; }
  std::ifstream in(_folder / (language + ".json"), std::ios::binary);
  if (!in) { return &table; }
  std::ostringstream s;
  s << in.rdbuf();
  // The last argument turns exceptions off; bad text comes back as a discarded value instead.
  auto doc = nlohmann::json::parse(s.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Debug::LogError("localisation table \"" + language + "\" is not a JSON object; its terms are not used");
    return &table;
  }
  for (auto& [term, text] : doc.items()) {
    if (text.is_string()) { table[term] = text.get<std::string>(); }
  }
  return &table;
}

// Unlike GetTranslation, a miss here is not recorded.
bool Localization::HasTerm(std::string_view term) const {
  for (const std::string& lang : {_language, std::string(Fallback)}) {
    const Table* t = Load(lang);
    if (t->find(term) != t->end()) { return true; }
  }
  return false;
}

std::string Localization::GetTranslation(std::string_view term) const {
  for (const std::string& lang : {_language, std::string(Fallback)}) {
    const Table* t = Load(lang);
    if (auto it = t->find(term); it != t->end()) { return it->second; }
  }
  if (_missing.find(term) == _missing.end()) { _missing.emplace(term); }
  return std::string(term);
}

// Placeholders without a matching argument stay as written: "{0} of {1}" with the single argument
// "3" gives "3 of {1}".
std::string Localization::FormatText(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = pattern.substr(i + 1, close - i - 1);
        // At most three digits, so std::stoul cannot overflow and throw.
        bool numeric = digits.size() <= 3;
        for (char c : digits) { numeric = numeric && std::isdigit(static_cast<unsigned char>(c)); }
        if (numeric) {
          size_t index = std::stoul(std::string(digits));
          if (index < args.size()) {
            out += args[index];
            // The loop's own increment then steps past the brace. Inserted text is not scanned
            // again, so braces inside an argument stay literal.
            i = close;
            continue;
          }
        }
      }
    }
    out.push_back(pattern[i]);
  }
  return out;
}

std::string Localization::Format(std::string_view term, const std::vector<std::string>& args) const {
  return FormatText(GetTranslation(term), args);
}

void Localization::AddTerms(std::string_view language, const std::map<std::string, std::string>& terms) {
  // Reads the file first: once the table exists Load would skip it, and the added terms must
  // replace the file's.
  Load(std::string(language));
  Table& t = _tables[std::string(language)];
  for (const auto& [k, v] : terms) { t[k] = v; }
}

}  // namespace Engine
