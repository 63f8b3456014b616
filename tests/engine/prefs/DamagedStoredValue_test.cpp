/*
 * Checks how a damaged stored value is handled: its text is kept in a file of its own beside the
 * preferences, one error line tells what happened, and the caller goes on with a replacement. The
 * fixture runs an application on a temporary folder, collects the error lines and reads the kept
 * copies back. Report covers values of which the caller found the damage, while ReadInt tests an
 * integer against a given rule and reports by itself.
 */
#include "engine/prefs/DamagedStoredValue.h"

#include "engine/platform/AsideFile.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::DamagedStoredValue;

// A game whose preferences live in a folder of their own, with the error lines caught.
class DamagedStoredValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "damaged-value-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    Engine::ApplicationOptions options;
    options.preferencesFolder = folder;
    app = std::make_unique<Engine::Application>(options);
  }
  void TearDown() override {
    // The application goes first, so that it no longer uses the folder when that is deleted.
    app.reset();
    fs::remove_all(folder);
  }
  // The texts kept aside for `name`, sorted.
  std::vector<std::string> Kept(const std::string& name) const {
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.path().filename().string().rfind(name + ".corrupt-", 0) != 0) { continue; }
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      kept.push_back(s.str());
      struct stat st {};
      EXPECT_EQ(::stat(e.path().c_str(), &st), 0);
      // The permissions are checked here, so each test that asks for the copies also proves that
      // only the owner can read them.
      EXPECT_EQ(st.st_mode & 0777, 0600u) << e.path();
    }
    // A directory is listed in no particular order; sorting makes the comparison stable.
    std::sort(kept.begin(), kept.end());
    return kept;
  }

  fs::path folder;
  std::unique_ptr<Engine::Application> app;
  CapturedErrors captured;
  // Bound to a member of captured, so it has to be declared after it: members are initialised in
  // the order of declaration.
  std::vector<std::string>& errors = captured.lines;
};

TEST_F(DamagedStoredValueTest, OneLineNamesTheValueAndEveryCopyIsKept) {
  // The name of the copy is not known beforehand, so the expected line below is built from the
  // returned path.
  const fs::path first = DamagedStoredValue::Report(
      "Settings", "{not json", DamagedStoredValue::Problem("Settings", "is damaged"), "the default settings are used");
  DamagedStoredValue::Report("Settings", "null", DamagedStoredValue::Problem("Settings", "is damaged"),
                             "the default settings are used");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Stored \"Settings\" is damaged; it is kept aside as " + first.filename().string() +
                           " and the default settings are used");
  EXPECT_EQ(first.parent_path(), folder);
  // Two in one second, and a copy left by an earlier run: none overwrites another.
  EXPECT_EQ(Kept("Settings"), (std::vector<std::string>{"null", "{not json"}));
}

TEST_F(DamagedStoredValueTest, ANameThatCouldLeaveTheFolderStaysInIt) {
  const fs::path aside = DamagedStoredValue::Report("../x/y", "text", "Stored \"../x/y\" is damaged", "ignored");
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(aside.parent_path(), folder);
  // Replacing the slashes alone would give ".._x_y", which still starts with a dot; the name used
  // has an underscore in front of that.
  EXPECT_EQ(aside.filename().string().rfind(".._x_y.corrupt-", 0), std::string::npos);
  EXPECT_EQ(aside.filename().string().rfind("_.._x_y.corrupt-", 0), 0u) << aside;
}

TEST_F(DamagedStoredValueTest, OutOfDomainIntegersReadAsAbsentAndAreSaidOnce) {
  struct Case {
    int stored;
    int read;
    bool reported;
  };
  constexpr Case cases[] = {{-5, 0, true}, {2147483647, 0, true}, {20240229, 20240229, false}, {0, 0, false}};
  // A plain range check and no calendar: 0 passes as "no day", otherwise the number needs eight
  // digits from 10000101 to 99991231. So -5 and 2147483647 fail, and 20240229 passes.
  auto isDay = [](int v) { return v == 0 || (v >= 10000101 && v <= 99991231); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    errors.clear();
    Engine::Preferences::SetInt("DayId", c.stored);
    EXPECT_EQ(DamagedStoredValue::ReadInt("DayId", 0, isDay, "is not a day"), c.read);
    // The first read removed a bad value, so the second finds no key, returns the default and adds
    // no line. A good value is simply read again.
    EXPECT_EQ(DamagedStoredValue::ReadInt("DayId", 0, isDay, "is not a day"), c.read);
    ASSERT_EQ(errors.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(
          errors[0].rfind("Stored \"DayId\" of " + std::to_string(c.stored) + " is not a day; it is kept aside", 0), 0u)
          << errors[0];
      EXPECT_NE(errors[0].find("and it is treated as absent"), std::string::npos) << errors[0];
      EXPECT_FALSE(Engine::Preferences::HasKey("DayId"));
    } else {
      EXPECT_EQ(Engine::Preferences::GetInt("DayId", -1), c.stored);
    }
  }
  EXPECT_EQ(Kept("DayId"), (std::vector<std::string>{"-5", "2147483647"}));
  // The default is returned without being tested: 7 is not a day by the rule either.
  EXPECT_EQ(DamagedStoredValue::ReadInt("Absent", 7, isDay, "is not a day"), 7);
}

TEST_F(DamagedStoredValueTest, ACountWhoseAbsenceMeansAGiftIsRepairedInsteadOfRemoved) {
  Engine::Preferences::SetInt("HintRemainingAmount", -3);
  auto isCount = [](int v) { return v >= 0; };
  // The last argument is the repair value. The stored -3 is overwritten with 0 and the key stays;
  // removing it would make the next read return -1, the sign of a count never stored.
  EXPECT_EQ(DamagedStoredValue::ReadInt("HintRemainingAmount", -1, isCount, "is not a count", 0), 0);
  EXPECT_EQ(DamagedStoredValue::ReadInt("HintRemainingAmount", -1, isCount, "is not a count", 0), 0);
  EXPECT_EQ(Engine::Preferences::GetInt("HintRemainingAmount", -1), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("and it is read as 0"), std::string::npos) << errors[0];
  EXPECT_EQ(Kept("HintRemainingAmount"), std::vector<std::string>{"-3"});
}

TEST(DamagedStoredValueInMemoryTest, WithoutADataFolderOnlyTheLineIsGiven) {
  // Without options there is no folder to keep a copy in, so Report returns an empty path and the
  // line leaves out the part about the copy.
  Engine::Application app;
  CapturedErrors captured;
  EXPECT_TRUE(DamagedStoredValue::Report("Key", "x", "Stored \"Key\" is damaged", "it is ignored").empty());
  const std::vector<std::string>& errors = captured.lines;
  EXPECT_EQ(errors, (std::vector<std::string>{"Stored \"Key\" is damaged; it is ignored"}));
}

}  // namespace
