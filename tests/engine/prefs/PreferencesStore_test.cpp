/*
 * Checks the store behind the preferences: typed values in memory, saved as one JSON file with a
 * table for each type. Loading is tested with good, damaged and partly wrong files, where the text
 * as read must be kept under another name and the usable entries must survive. Saving is tested
 * for failures, leftover temporary files and the moments at which a running application does it.
 * The fixture gives each test an empty folder and collects the error lines; a second store opened
 * on the same folder shows what really reached the disk.
 */
#include "engine/prefs/PreferencesStore.h"

#include "engine/platform/Debug.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Engine::PreferencesStore;

class PreferencesStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    // Collects errors only, so a notice of another kind does not disturb the counts. The handler
    // captures this, so TearDown has to remove it before the fixture is gone.
    _handler = Engine::Debug::AddHandler([this](Engine::LogType t, const std::string& m, const std::string&) {
      if (t == Engine::LogType::Error) { errors.push_back(m); }
    });
    Engine::Debug::SetConsoleEnabled(false);
  }
  void TearDown() override {
    Engine::Debug::SetConsoleEnabled(true);
    Engine::Debug::RemoveHandler(_handler);
    fs::remove_all(folder);
  }
  void WriteFile(const std::string& text) {
    // Binary mode here and in ReadFile keeps the bytes as they are, which the comparisons with
    // kept copies rely on.
    std::ofstream out(folder / "prefs.json", std::ios::binary);
    out << text;
  }
  std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder;
  std::vector<std::string> errors;

 private:
  int _handler = 0;
};

TEST_F(PreferencesStoreTest, ValuesSurviveASaveAndALoad) {
  {
    // The inner scope ends the first store, so the second can get its values only from the file.
    PreferencesStore store(folder);
    store.SetInt("GameScore", 42);
    store.SetFloat("Volume", 0.1f);
    store.SetString("Settings", "0101000");
    // The bytes are UTF-8 for two letters outside ASCII. They are stored as they are, while the
    // quotes and the line break have to be escaped in JSON.
    store.SetString("Unicode", "Gr\xc3\xbc\xc3\x9f \"quoted\"\n");
    EXPECT_TRUE(store.HasPendingChanges());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingChanges());
  }
  PreferencesStore again(folder);
  EXPECT_EQ(again.GetInt("GameScore"), 42);
  // The float is written as the double 0.10000000149011612, which converts back to exactly the
  // same float; hence the comparison without a tolerance.
  EXPECT_EQ(again.GetFloat("Volume"), 0.1f);
  EXPECT_EQ(again.GetString("Settings"), "0101000");
  EXPECT_EQ(again.GetString("Unicode"), "Gr\xc3\xbc\xc3\x9f \"quoted\"\n");
  EXPECT_EQ(
      ReadFile(folder / "prefs.json"),
      R"({"int":{"GameScore":42},"float":{"Volume":0.10000000149011612},"string":{"Settings":"0101000","Unicode":"Grüß \"quoted\"\n"}})");
  struct stat st {};
  ASSERT_EQ(stat((folder / "prefs.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PreferencesStoreTest, AKeyLivesInOneTable) {
  PreferencesStore store;
  store.SetInt("k", 1);
  store.SetString("k", "x");
  // Setting the string took the key out of the integer table, so the old 1 is gone and the default
  // 7 comes back.
  EXPECT_EQ(store.GetInt("k", 7), 7);
  EXPECT_EQ(store.GetString("k"), "x");
  EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
  EXPECT_TRUE(store.HasKey("k"));
  store.DeleteKey("k");
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetString("k", "default"), "default");
  store.SetInt("a", 1);
  store.SetFloat("b", 1);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a") || store.HasKey("b"));
}

TEST_F(PreferencesStoreTest, ADamagedFileIsMovedAsideAndTheGameStartsEmpty) {
  // A text cut off in the middle, one that is no JSON, valid JSON that is not an object, and an
  // empty file: all four are treated as damaged.
  const char* damaged[] = {"{\"int\":{\"GameScore\":4", "not json at all", "[1,2,3]", ""};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // The cases share one folder, so the copy kept by the previous case has to go or the count of
    // copies would be wrong.
    for (const auto& e : fs::directory_iterator(folder)) { fs::remove(e.path()); }
    errors.clear();
    WriteFile(text);
    PreferencesStore store(folder);
    EXPECT_FALSE(store.HasKey("GameScore"));
    EXPECT_FALSE(fs::exists(folder / "prefs.json"));
    int aside = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
      std::string name = e.path().filename().string();
      if (name.rfind("prefs.json.corrupt-", 0) == 0) {
        ++aside;
        EXPECT_EQ(ReadFile(e.path()), text) << "the damaged file is kept as it was";
      }
    }
    EXPECT_EQ(aside, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved aside"), std::string::npos);
    store.SetInt("fresh", 1);
    // Moving the damaged file away leaves its name free, so the store can save under it again at
    // once.
    EXPECT_TRUE(store.Save());
  }
}

TEST_F(PreferencesStoreTest, WrongEntriesAreSkippedAndTheRestKept) {
  WriteFile(R"({"int":{"good":1,"bad":"x","big":99999999999},"string":{"s":"ok","n":5},"extra":{"z":1}})");
  PreferencesStore store(folder);
  EXPECT_EQ(store.GetInt("good"), 1);
  EXPECT_EQ(store.GetString("s"), "ok");
  EXPECT_FALSE(store.HasKey("bad"));
  EXPECT_FALSE(store.HasKey("big"));
  EXPECT_FALSE(store.HasKey("n"));
  // One line for each thing skipped: "bad" is text, "big" does not fit an int, "n" is a number
  // among the strings, and "extra" is an unknown table.
  EXPECT_EQ(errors.size(), 4u);
  // Unlike a damaged file, one with some wrong entries stays in place.
  EXPECT_TRUE(fs::exists(folder / "prefs.json"));
}

TEST_F(PreferencesStoreTest, ASkippedEntryIsNamedRightAndTheFileAsReadIsKeptAside) {
  struct Case {
    const char* file;
    const char* line;
  };
  const Case cases[] = {
      {R"({"int":[1,2],"string":{"s":"ok"}})", "preferences: skipping the table \"int\", not an object of values"},
      {R"({"int":{"SeedNumber":"x"},"string":{"s":"ok"}})", "preferences: skipping \"SeedNumber\", not a valid int"},
      {R"({"ints":{"a":1},"string":{"s":"ok"}})", "preferences: skipping the unknown table \"ints\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (const auto& e : fs::directory_iterator(folder)) { fs::remove(e.path()); }
    errors.clear();
    WriteFile(c.file);
    PreferencesStore store(folder);
    EXPECT_EQ(store.GetString("s"), "ok");
    std::vector<std::string> kept;
    std::string keptName;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
        kept.push_back(ReadFile(e.path()));
        keptName = e.path().filename().string();
      }
    }
    EXPECT_EQ(kept, std::vector<std::string>{c.file});
    // A table of the wrong kind is one fault, however much it holds: [1,2] gives a single line and
    // not two.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string(c.line) + "; the file as read is kept as " + keptName);
  }
}

TEST_F(PreferencesStoreTest, AFailingSaveIsSaidOnceAndOnceMoreWhenItWorksAgain) {
  std::vector<std::string> lines;
  // Takes every log type, unlike the fixture's handler, since the notice that saving works again
  // need not be an error; the prefix picks out the store's own lines.
  int handler = Engine::Debug::AddHandler([&lines](Engine::LogType, const std::string& m, const std::string&) {
    if (m.rfind("preferences: ", 0) == 0) { lines.push_back(m); }
  });
  PreferencesStore store(folder);
  // A folder where the file should be fails every save the way a full disk does.
  fs::create_directories(folder / "prefs.json" / "in-the-way");
  for (int i = 0; i < 5; ++i) {
    store.SetInt("n", i);
    EXPECT_FALSE(store.Save());
  }
  // Once the obstacle is gone the same store can save, with no need to open it anew.
  fs::remove_all(folder / "prefs.json");
  store.SetInt("n", 5);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(store.Save());
  Engine::Debug::RemoveHandler(handler);
  // Five failed saves give one line and the first success gives the other; the second successful
  // save adds nothing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("the changes are kept and saved once it works"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("saving works again"), std::string::npos) << lines[1];
  EXPECT_EQ(PreferencesStore(folder).GetInt("n"), 5);
}

TEST_F(PreferencesStoreTest, ValuesOutOfTheirRangeAreSkippedNotWrapped) {
  // Cutting these down to 32 bits would give believable numbers: 18446744073709551615 would become
  // -1 and 2147483648 the smallest int. For floats the limit is about 3.4028e38, so 3.4e38 just
  // fits and 1e39 does not.
  WriteFile(R"({"int":{"max":2147483647,"min":-2147483648,"u64max":18446744073709551615,)"
            R"("u64":18446744073709551614,"over":2147483648,"under":-2147483649},)"
            R"("float":{"ok":1.5,"huge":1e300,"tiny":-1e39,"edge":3.4e38}})");
  PreferencesStore store(folder);
  EXPECT_EQ(store.GetInt("max"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is applied
  // only after the literal is read.
  EXPECT_EQ(store.GetInt("min"), -2147483647 - 1);
  EXPECT_FLOAT_EQ(store.GetFloat("ok"), 1.5f);
  EXPECT_FLOAT_EQ(store.GetFloat("edge"), 3.4e38f);
  for (const char* key : {"u64max", "u64", "over", "under", "huge", "tiny"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store.HasKey(key));
  }
  ASSERT_EQ(errors.size(), 6u);
  for (const std::string& e : errors) { EXPECT_NE(e.find("skipping"), std::string::npos) << e; }
}

// A number no table can hold costs its own key, as a wrong-typed entry does, however it is written: the words
// NaN and Infinity, or a valid JSON number beyond a double's range. Texts that hold those words are untouched.
TEST_F(PreferencesStoreTest, ANumberNoTableCanHoldCostsOnlyItsKey) {
  const std::pair<const char*, const char*> cases[] = {
      {"int", "NaN"},      {"int", "-NaN"},    {"float", "Infinity"}, {"float", "-Infinity"},
      {"int", "Infinity"}, {"float", "1e400"}, {"int", "-1e400"},     {"float", "123456789e999"},
  };
  for (const auto& [table, number] : cases) {
    SCOPED_TRACE(std::string(table) + " " + number);
    for (const auto& e : fs::directory_iterator(folder)) { fs::remove(e.path()); }
    errors.clear();
    const std::string bad = std::string(R"(,"bad":)") + number;
    const bool inInt = std::string(table) == "int";
    // The bad entry goes into one of the two tables. For the first case the text begins
    // {"int":{"good":7,"bad":NaN},"float":{"f":0.5}. The string holds the same words and an
    // escaped quote, so replacing them blindly in the whole text would show.
    const std::string file = R"({"int":{"good":7)" + (inInt ? bad : "") + R"(},"float":{"f":0.5)" + (inInt ? "" : bad) +
                             R"(},"string":{"s":"NaN 1e400 \"Infinity"}})";
    WriteFile(file);
    PreferencesStore store(folder);
    EXPECT_EQ(store.GetInt("good"), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("f"), 0.5f);
    EXPECT_EQ(store.GetString("s"), "NaN 1e400 \"Infinity");
    EXPECT_FALSE(store.HasKey("bad"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("preferences: skipping \"bad\", not a valid ") + table), std::string::npos)
        << errors[0];
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) { kept.push_back(ReadFile(e.path())); }
    }
    // The copy must equal the text as written, with the unreadable number still in it, so it
    // cannot be a rewritten form of the parsed values.
    EXPECT_EQ(kept, std::vector<std::string>{file});
  }
}

TEST_F(PreferencesStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
  // Both stores are opened right after each other, so a name made from the time alone could be the
  // same twice and the second copy would replace the first.
  for (const char* text : {"damaged once", "damaged twice"}) {
    WriteFile(text);
    PreferencesStore store(folder);
  }
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) { kept.push_back(ReadFile(e.path())); }
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"damaged once", "damaged twice"}));
}

// Names with a random ending and the plain ".tmp" are both cleared when a store opens. The file
// ending in ".tmpl" only shares the beginning and must stay. The inner scope closes the three
// streams before that.
TEST_F(PreferencesStoreTest, LeftoverTemporaryFilesOfBothNamingsAreRemoved) {
  {
    std::ofstream a(folder / "prefs.json.tmp-Ab12Cd", std::ios::binary);
    a << "{";
    std::ofstream b(folder / "prefs.json.tmp", std::ios::binary);
    b << "{";
    std::ofstream c(folder / "prefs.json.tmpl", std::ios::binary);
    c << "kept";
  }
  PreferencesStore store(folder);
  EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
  EXPECT_TRUE(fs::exists(folder / "prefs.json.tmpl"));
}

TEST_F(PreferencesStoreTest, AnInterruptedSaveLeavesTheLastSavedStateWhole) {
  {
    PreferencesStore store(folder);
    store.SetInt("GameScore", 10);
    ASSERT_TRUE(store.Save());
  }
  // A crash after writing the temporary file but before the rename leaves both files behind.
  {
    std::ofstream half(folder / "prefs.json.tmp", std::ios::binary);
    half << "{\"int\":{\"GameSc";
  }
  PreferencesStore store(folder);
  EXPECT_EQ(store.GetInt("GameScore"), 10);
  EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
  // The half-written text is dropped without being read as preferences, so it causes no error
  // line.
  EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesStoreTest, HostSavesOnPauseOnQuitAndAtMostOncePerSecond) {
  Engine::ApplicationOptions options;
  options.preferencesFolder = folder;
  Engine::Application app(options);
  // Opens a new store for each question, so it sees the file and not the application's memory; -1
  // means that the key was never written.
  auto saved = [&] { return PreferencesStore(folder).GetInt("n", -1); };

  Engine::Preferences::SetInt("n", 1);
  app.StepFrames(30);
  EXPECT_EQ(saved(), -1) << "not yet a second since start";
  // Sixty frames make one second here, so the first autosave falls within this second half.
  app.StepFrames(30);
  EXPECT_EQ(saved(), 1);
  Engine::Preferences::SetInt("n", 2);
  // Only half a second after the last save the file still holds 1; the pause then writes the 2
  // without waiting for the rest.
  app.StepFrames(30);
  EXPECT_EQ(saved(), 1);
  app.SetPaused(true);
  EXPECT_EQ(saved(), 2);
  app.SetPaused(false);
  Engine::Preferences::SetInt("n", 3);
  // Quitting saves at once as well: no frame is stepped between the change and the check.
  app.QuitNow();
  EXPECT_EQ(saved(), 3);
}

// A count kept current as time goes by (a running clock) waits for the next save of any other kind: an idle
// window with its clock running does not rewrite the file every second, and nothing is lost at a pause or a
// quit, nor with the next change that is saved.
TEST_F(PreferencesStoreTest, ACountKeptForTheNextSaveStartsNoAutosaveOfItsOwn) {
  struct Case {
    const char* what;
    std::function<void(Engine::Application&)> save;
  };
  // Three ways to bring about a save. The first makes an ordinary change, and the autosave that it
  // starts has to take the clock along.
  const Case cases[] = {
      {"another change's autosave",
       [](Engine::Application& app) {
         Engine::Preferences::SetInt("other", 1);
         app.StepFrames(60);
       }},
      {"the pause", [](Engine::Application& app) { app.SetPaused(true); }},
      {"the quit", [](Engine::Application& app) { app.QuitNow(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the file left by the previous case, whose application has already ended, so that a
    // file found later was written in this one.
    fs::remove(folder / "prefs.json");
    Engine::ApplicationOptions options;
    options.preferencesFolder = folder;
    Engine::Application app(options);
    auto saved = [&] { return PreferencesStore(folder).GetInt("clock", -1); };
    for (int second = 1; second <= 5; ++second) {
      Engine::Preferences::SetIntForNextSave("clock", second);
      app.StepFrames(60);
    }
    // The two questions differ on purpose here: the clock does not count as a pending change, yet
    // it is unsaved until some save has written it.
    EXPECT_FALSE(app.Preferences().HasPendingChanges());
    EXPECT_TRUE(app.Preferences().HasUnsavedChanges());
    EXPECT_FALSE(fs::exists(folder / "prefs.json")) << "five seconds of a running clock wrote nothing";
    c.save(app);
    // The last value of the loop, so the save takes the current count and not the first one set.
    EXPECT_EQ(saved(), 5);
    EXPECT_FALSE(app.Preferences().HasUnsavedChanges());
  }
}

}  // namespace
