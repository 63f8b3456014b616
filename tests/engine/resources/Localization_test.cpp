/*
 * Covers term lookup with its language fallbacks, placeholder formatting, and loading text
 * resources by name. A fixture writes a small assets folder for each test: an English and a German
 * table, a broken one, and two text files. The language tests read the tables directly, while the
 * resource test reaches the same folder through an Application.
 */
#include "engine/resources/Localization.h"

#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Engine::Localization;

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "loc-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    fs::create_directories(folder / "localization");
    // Only_En is absent from the German table so that the fallback to English can be seen.
    Write("localization/en.json", R"({"Hint":"Hint","Hint_Index":"Hint {0} of {1}","Only_En":"English only"})");
    Write("localization/de.json", R"({"Hint":"Tipp","Hint_Index":"Tipp {0} von {1}"})");
    Write("localization/xx.json", "{broken");
    Write("buildConfig.json", R"({"BuildVersion":"1.0"})");
    Write("Seeds/Easy.txt", "1\n2\n");
  }
  void TearDown() override { fs::remove_all(folder); }
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << text;
  }
  fs::path folder;
};

TEST_F(LocalizationTest, TermsResolveInTheLanguageThenInEnglishThenAsThemselves) {
  Localization loc(folder / "localization");
  // A system locale is cut down to its language, here "de", which names the table de.json.
  loc.SetCurrentLanguage("de_DE.UTF-8");
  EXPECT_EQ(loc.CurrentLanguage(), "de");
  EXPECT_EQ(loc.GetTranslation("Hint"), "Tipp");
  EXPECT_EQ(loc.GetTranslation("Only_En"), "English only");
  EXPECT_EQ(loc.GetTranslation("Missing_Term"), "Missing_Term");
  EXPECT_EQ(loc.Format("Hint_Index", {"2", "3"}), "Tipp 2 von 3");
  loc.SetCurrentLanguage("fr");
  EXPECT_EQ(loc.GetTranslation("Hint"), "Hint") << "no French table: English";
  loc.SetCurrentLanguage("xx");
  EXPECT_EQ(loc.GetTranslation("Hint"), "Hint") << "a broken table is ignored";
}

TEST_F(LocalizationTest, FormattingLeavesUnknownPlaceholdersAlone) {
  // With two arguments, {2} is out of range, {x} is not a number and the last brace is never
  // closed; these stay as written.
  EXPECT_EQ(Localization::FormatText("{0}/{1} {2} {x} {", {"a", "b"}), "a/b {2} {x} {");
}

TEST_F(LocalizationTest, TextResourcesAreFoundByNameAndCannotLeaveTheFolder) {
  Engine::ApplicationOptions options;
  options.assetsFolder = folder;
  // LoadText is called without an object, so the application has to exist first to supply the
  // folder.
  Engine::Application app(options);
  // Names are given without an extension: this one finds a .json file, the next a .txt file.
  EXPECT_EQ(Engine::Resources::LoadText("buildConfig").value_or(""), R"({"BuildVersion":"1.0"})");
  EXPECT_EQ(Engine::Resources::LoadText("Seeds/Easy").value_or(""), "1\n2\n");
  EXPECT_FALSE(Engine::Resources::LoadText("missing").has_value());
  EXPECT_FALSE(Engine::Resources::LoadText("../etc/passwd").has_value());
  EXPECT_FALSE(Engine::Resources::LoadText("/etc/passwd").has_value());
  // Starts inside the folder and climbs out of it, so checking just the beginning of the name
  // would not be enough.
  EXPECT_FALSE(Engine::Resources::LoadText("Seeds/../../x").has_value());
}

}  // namespace
