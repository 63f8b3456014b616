/*
 * Checks the reading of Android preference files from a folder, one XML file for each name. Each
 * test writes its files into a fresh temporary folder, opens them by name and reads typed values.
 * Whatever cannot be used, be it an entry, a file or a name, ends in the caller's default and not
 * in a failure.
 */
#include "engine/platform/SharedPreferencesFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class SharedPreferencesFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "shared-prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(SharedPreferencesFolderTest, ReadsTheFilesAsAndroidWroteThem) {
  std::ofstream(dir / "storedData.xml") << R"(<?xml version='1.0' encoding='utf-8' standalone='yes' ?>
<map>
    <int name="gameCount1" value="12" />
    <long name="qid" value="9007199254740993" />
    <string name="hint">Nw==</string>
    <string name="quoted">a &amp; b &lt;c&gt; &#65;</string>
    <int name="broken" value="12x" />
    <boolean name="flag" value="true" />
</map>
)";
  Engine::SharedPreferencesFolder folder(dir);
  auto file = folder.GetSharedPreferences("storedData", Engine::IAndroidPreferencesBridge::PrivateMode);
  EXPECT_EQ(file->GetInt("gameCount1", 0), 12);
  // This is 2^53 + 1, which a double cannot hold: parsing by way of a double would give a number
  // ending in 992.
  EXPECT_EQ(file->GetLong("qid", 0), 9007199254740993);
  EXPECT_EQ(file->GetString("hint", ""), "Nw==");
  EXPECT_EQ(file->GetString("quoted", ""), "a & b <c> A");
  EXPECT_EQ(file->GetInt("broken", -1), -1) << "a number that does not parse reads as the default";
  EXPECT_EQ(file->GetInt("qid", -1), -1) << "another type reads as the default";
  EXPECT_EQ(file->GetString("gameCount1", "d"), "d");
  EXPECT_TRUE(file->Contains("flag"));
  EXPECT_FALSE(file->Contains("missing"));
  EXPECT_EQ(file->GetInt("missing", 7), 7);
}

TEST_F(SharedPreferencesFolderTest, AFileThatIsMissingOrNotAMapOrOutsideTheFolderOpensEmpty) {
  // Well-formed, but its root is an entry and not a map, so the entry must not be read.
  std::ofstream(dir / "junk.xml") << "<int name=\"a\" value=\"1\" />";
  // A valid file one level above the folder: if the name "../outside" were followed, "a" would be
  // found. TearDown removes only the folder, so the test deletes this file itself.
  std::ofstream(dir.parent_path() / "outside.xml") << "<map><int name=\"a\" value=\"1\" /></map>";
  Engine::SharedPreferencesFolder folder(dir);
  for (const char* name : {"never", "junk", "../outside", ".."}) {
    SCOPED_TRACE(name);
    auto file = folder.GetSharedPreferences(name, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->Contains("a"));
    EXPECT_EQ(file->GetInt("a", 5), 5);
  }
  fs::remove(dir.parent_path() / "outside.xml");
}

}  // namespace
