/*
 * Checks where a setting's value comes from and which input is refused. Settings are loaded into
 * static state from a JSON text or file plus key=value overrides; a look-up then tries the
 * overrides, the environment and the loaded file in that order before it falls back to the
 * caller's default. A refused load returns false and puts the reason into the error string.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Engine::Settings;

TEST(Settings, OverridesWinOverTheEnvironmentWhichWinsOverTheFile) {
  std::string error;
  ASSERT_TRUE(Settings::LoadFromText(R"({"service.base":"https://file","timeout":10,"debug":true,"a":"1"})",
                                     {"a=from-set", "empty="}, error))
      << error;
  EXPECT_EQ(Settings::EnvironmentName("service.base"), "RUZARUVI_SERVICE_BASE");
  EXPECT_EQ(Settings::Get("service.base"), "https://file");
  setenv("RUZARUVI_SERVICE_BASE", "https://env", 1);
  setenv("RUZARUVI_A", "from-env", 1);
  EXPECT_EQ(Settings::Get("service.base"), "https://env");
  // The key "a" has all three sources here: "1" in the file, "from-env" in the environment and
  // "from-set" as an override.
  EXPECT_EQ(Settings::Get("a"), "from-set");
  unsetenv("RUZARUVI_SERVICE_BASE");
  unsetenv("RUZARUVI_A");
  EXPECT_EQ(Settings::GetInt("timeout"), 10);
  EXPECT_TRUE(Settings::GetBool("debug"));
  // An override with nothing after the equals sign is a value: the default "d" is not used and Has
  // is true.
  EXPECT_EQ(Settings::Get("empty", "d"), "");
  EXPECT_TRUE(Settings::Has("empty"));
  EXPECT_EQ(Settings::Get("missing", "fallback"), "fallback");
  // The value is text and not a number, so the caller's default 5 is returned.
  EXPECT_EQ(Settings::GetInt("service.base", 5), 5);
  // Names too long for the look-up's own buffer are still found.
  const std::string longKey = "a." + std::string(200, 'x');
  // The name is 211 characters long: the prefix of 9 and the key of 202.
  setenv(Settings::EnvironmentName(longKey).c_str(), "long", 1);
  EXPECT_EQ(Settings::Get(longKey), "long");
  unsetenv(Settings::EnvironmentName(longKey).c_str());
  EXPECT_EQ(Settings::EnvironmentName("Ab-9.z"), "RUZARUVI_AB_9_Z");
}

TEST(Settings, BadInputIsRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(Settings::LoadFromText("[1]", {}, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(Settings::LoadFromText("{}", {"novalue"}, error));
  EXPECT_NE(error.find("key=value"), std::string::npos);
}

TEST(Settings, AFolderInPlaceOfTheFileIsRefused) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "settings-test-folder.json";
  std::filesystem::create_directories(folder);
  std::string error;
  EXPECT_FALSE(Settings::Load(folder.string(), {}, error));
  EXPECT_EQ(error, folder.string() + ": a folder, not a file");
  std::filesystem::remove_all(folder);
}

// Every settings file that holds no object of settings is refused the same way, naming the file: an empty one is
// not taken for "no settings".
TEST(Settings, AFileWithoutAnObjectOfSettingsIsRefusedAlike) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "settings-test-file.json";
  for (const char* text : {"", " \n\r\n", "null", "[]", "\"text\"", "7", "not json", "{\"a\":"}) {
    SCOPED_TRACE(text);
    std::ofstream(file, std::ios::trunc) << text;
    std::string error;
    EXPECT_FALSE(Settings::Load(file.string(), {}, error));
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(error.rfind(file.string() + ": settings are ", 0), 0u) << error;
    EXPECT_NE(error.find("not a JSON object"), std::string::npos) << error;
  }
  std::ofstream(file, std::ios::trunc) << "{}";
  std::string error;
  EXPECT_TRUE(Settings::Load(file.string(), {"a=1"}, error)) << error;
  EXPECT_EQ(Settings::Get("a"), "1");
  std::filesystem::remove(file);
  // With the file gone the load succeeds: a missing file is accepted, while an empty one is
  // refused above.
  EXPECT_TRUE(Settings::Load(file.string(), {}, error)) << error;
  // The loaded settings are static and would otherwise stay for the tests that run next.
  Settings::Clear();
}

}  // namespace
