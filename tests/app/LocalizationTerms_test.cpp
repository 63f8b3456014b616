// Every text a player reads comes from the English localisation table: a term the code names but the
// table lacks would show as its bare key. The sources are scanned for the terms they pass to the
// localisation, the way the code names them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path SourceDir = RUZARUVI_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> EnglishTerms() {
  auto doc = nlohmann::json::parse(ReadFile(SourceDir / "assets/localization/en.json"));
  std::set<std::string> terms;
  for (auto& [term, text] : doc.items()) { terms.insert(term); }
  return terms;
}

// A term the code passes to the localisation: the literal, and whether more text is appended to it
// (a prefix such as "DailyChallengeMonthAbbreviation_" + month).
struct NamedTerm {
  std::string file;
  std::string term;
  bool prefix = false;
};

// The string literals of the first argument of the call whose '(' is at `open`.
std::vector<NamedTerm> FirstArgumentLiterals(const std::string& text, size_t open, const std::string& file) {
  std::vector<NamedTerm> found;
  int depth = 0;
  char previous = '\0';
  for (size_t i = open + 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      std::string literal;
      size_t j = i + 1;
      for (; j < text.size() && text[j] != '"'; ++j) {
        if (text[j] == '\\' && j + 1 < text.size()) { ++j; }
        literal.push_back(text[j]);
      }
      size_t next = text.find_first_not_of(" \t\r\n", j + 1);
      bool appended = next != std::string::npos && text[next] == '+';
      if (previous != '+') { found.push_back({file, literal, appended}); }
      i = j;
      previous = '"';
      continue;
    }
    if (c == '(' || c == '[' || c == '{') { ++depth; }
    if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) { break; }
      --depth;
    }
    if (c == ',' && depth == 0) { break; }
    if (!std::isspace(static_cast<unsigned char>(c))) { previous = c; }
  }
  return found;
}

// The ways the game asks for a translation: the localisation service and the screens' shorthands.
bool NamesATerm(const std::string& text, size_t open) {
  size_t end = open;
  while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) { --end; }
  size_t begin = end;
  while (begin > 0 && (std::isalnum(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '_' ||
                       text[begin - 1] == ':')) {
    --begin;
  }
  const std::string name = text.substr(begin, end - begin);
  static const std::set<std::string> qualified = {"SettingsTerms::Text", "SettingsTerms::Upper"};
  if (qualified.count(name)) { return true; }
  const std::string last = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
  static const std::set<std::string> names = {"Translate", "GetTranslation", "HasTerm", "Term", "T"};
  return names.count(last) > 0;
}

std::vector<NamedTerm> TermsIn(const std::string& text, const std::string& file) {
  std::vector<NamedTerm> terms;
  for (size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
    if (!NamesATerm(text, open)) { continue; }
    for (NamedTerm& term : FirstArgumentLiterals(text, open, file)) { terms.push_back(std::move(term)); }
  }
  return terms;
}

std::vector<NamedTerm> TermsNamedInSources() {
  std::vector<NamedTerm> terms;
  for (const char* folder : {"core", "shell", "operations", "daily_challenge", "customization", "ads", "app"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") { continue; }
      const std::string file = std::filesystem::relative(entry.path(), SourceDir).string();
      for (NamedTerm& term : TermsIn(ReadFile(entry.path()), file)) { terms.push_back(std::move(term)); }
    }
  }
  return terms;
}

}  // namespace

TEST(LocalizationTerms, EveryTermTheCodeNamesHasAnEnglishText) {
  const std::set<std::string> english = EnglishTerms();
  const std::vector<NamedTerm> named = TermsNamedInSources();
  // The screens that had their own English tables name dozens of terms; far fewer means the scan
  // no longer sees how the code names them.
  ASSERT_GT(named.size(), 150u);
  for (const NamedTerm& term : named) {
    SCOPED_TRACE(term.file + ": \"" + term.term + "\"");
    if (term.prefix) {
      auto it = english.lower_bound(term.term);
      EXPECT_TRUE(it != english.end() && it->rfind(term.term, 0) == 0) << "no English term starts so";
    } else {
      EXPECT_TRUE(english.count(term.term)) << "no English text";
    }
  }
}

TEST(LocalizationTerms, TheScanSeesTermsAsTheCodeNamesThem) {
  const std::string code = R"(label->SetText(SettingsTerms::Text("Feedback"));
    x = Ui::Term(solved ? "A" : "B");
    y = Texts::Term("Month_" + std::to_string(m)) + ": " + Localization::Translate(name);
    z = Ui::Text(Ui::Rect(o, "NotATerm", {0, 0}), Ui::Term("C"), 18);)";
  std::vector<std::string> seen;
  for (const NamedTerm& term : TermsIn(code, "code")) { seen.push_back(term.term + (term.prefix ? "*" : "")); }
  EXPECT_EQ(seen, (std::vector<std::string>{"Feedback", "A", "B", "Month_*", "C"}));
}
