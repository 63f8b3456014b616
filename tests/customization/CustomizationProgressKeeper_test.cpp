/*
 * Catalogues are merged into the stored progress of decks and backgrounds, and the result is read
 * back from the keeper, the preferences and the news messages. A keeper reads its record when it
 * is constructed, so the tests build a second one to see what was really stored. The later tests
 * store damaged or out-of-range records first and check what is kept, what is mended and what is
 * logged.
 */
#include "customization/CustomizationProgressKeeper.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The defaults describe a fresh item: the initial durability equals the limit, so nothing counts
// as used.
CustomizationItemData Entry(const std::string& key, bool active = true, int limit = 5, int initial = 5,
                            int unlock = 2) {
  return {key, active, limit, initial, unlock, {}, {}};
}

std::vector<std::string> Keys(const CustomizationProgressKeeper& keeper) {
  std::vector<std::string> keys;
  // Progress must be present here, since it is dereferenced without a check.
  for (const auto& s : *keeper.Progress) { keys.push_back(s.key); }
  return keys;
}

class ProgressKeeperTest : public ::testing::Test {
 protected:
  ProgressKeeperTest() {
    // Registrations and preferences are global, so both are emptied before the listener is added;
    // otherwise a record from an earlier test would be read.
    SolitaireMessenger::ClearRegistrations();
    Engine::Preferences::DeleteAll();
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::DeckCustomizationThemedDeckNewsAvailable,
                                    Callback<std::string>(this, &ProgressKeeperTest::OnNews));
  }
  ~ProgressKeeperTest() override { SolitaireMessenger::ClearRegistrations(); }
  void OnNews(std::string key) { news.push_back(std::move(key)); }
  std::vector<std::string> news;
};

TEST_F(ProgressKeeperTest, TheFirstCatalogueAddsActiveEntriesQuietly) {
  DeckCustomizationProgressKeeper keeper;
  EXPECT_FALSE(keeper.Progress);
  keeper.UpdateProgress({Entry("A"), Entry("B", false), Entry("C", true, 5, 3)});
  EXPECT_EQ(Keys(keeper), (std::vector<std::string>{"A", "C"}));
  // The order is the position in the catalogue, counting the inactive B that was left out. The
  // initial durability of 3 under a limit of 5 is stored as 2 used, so 3 remain.
  EXPECT_EQ(keeper.GetDeckState("C")->order, 2);
  EXPECT_EQ(keeper.GetDeckState("C")->usedAmount, 2);
  EXPECT_EQ(keeper.GetDeckState("C")->RemainingDurability(), 3);
  EXPECT_TRUE(keeper.GetDeckState("A")->isNew);
  EXPECT_TRUE(news.empty());
  EXPECT_EQ(Engine::Preferences::GetInt("DeckCustomizationNewDecksAvailable"), 0);
}

TEST_F(ProgressKeeperTest, LaterCataloguesRefreshAddAnnounceRemoveAndFollowTheCatalogueOrder) {
  {
    DeckCustomizationProgressKeeper keeper;
    keeper.UpdateProgress({Entry("A"), Entry("B"), Entry("Gone")});
    keeper.GetDeckState("A")->usedAmount = 4;
    keeper.GetDeckState("A")->isNew = false;
    // The two changes above were made directly on the state, so they have to be saved explicitly.
    keeper.SaveProgress();
  }
  DeckCustomizationProgressKeeper keeper;  // reads the stored record
  std::vector<std::string> removing;
  keeper.BeforeRemoving = [&removing](const std::string& key) { removing.push_back(key); };
  // Unlike in the first catalogue, the inactive N1 is added and announced here. B and A swap
  // places, Gone is removed after its callback, and A gets new limits.
  keeper.UpdateProgress({Entry("N1", false), Entry("B"), Entry("A", true, 3, 3, 4), Entry("N2")});
  EXPECT_EQ(Keys(keeper), (std::vector<std::string>{"N1", "B", "A", "N2"}));
  EXPECT_EQ(news, (std::vector<std::string>{"N1", "N2"}));
  EXPECT_EQ(removing, (std::vector<std::string>{"Gone"}));
  EXPECT_EQ(Engine::Preferences::GetInt("DeckCustomizationNewDecksAvailable"), 1);
  const CustomizationItemState* a = keeper.GetDeckState("A");
  EXPECT_EQ(a->order, 2);
  EXPECT_EQ(a->durabilityLimit, 3);
  EXPECT_EQ(a->unlockLimit, 4);
  EXPECT_EQ(a->usedAmount, 4);  // counters kept: the lowered limit leaves it drained
  EXPECT_FALSE(a->CanBeUsed());
  EXPECT_FALSE(a->isNew);
  DeckCustomizationProgressKeeper reread;
  EXPECT_EQ(Keys(reread), Keys(keeper));
}

TEST_F(ProgressKeeperTest, AnEmptyCatalogueEmptiesStoredProgress) {
  DeckCustomizationProgressKeeper keeper;
  keeper.UpdateProgress({Entry("A")});
  keeper.UpdateProgress({});
  // The list is present but empty, which differs from the absent list of a keeper with no record.
  EXPECT_TRUE(keeper.Progress->empty());
  EXPECT_EQ(Engine::Preferences::GetString("DeckCustomizationProgress"), R"({"deckStates":[]})");
}

TEST_F(ProgressKeeperTest, BackgroundsKeepTheirColoursAndTheRecordRoundTrips) {
  BackgroundCustomizationProgressKeeper keeper;
  CustomizationItemData entry = Entry("Sea");
  entry.scoreboardRGB = {1, 2, 3};
  entry.toolbarRGBA = {4, 5, 6, 7};
  keeper.UpdateProgress({entry});
  BackgroundCustomizationProgressKeeper reread;
  const CustomizationItemState* sea = reread.GetBackgroundState("Sea");
  ASSERT_TRUE(sea);
  EXPECT_EQ(sea->scoreboardRGB, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(sea->toolbarRGBA, (std::vector<int>{4, 5, 6, 7}));
  // The whole text is compared, so a renamed or moved field would show up here as a change to the
  // stored format.
  EXPECT_EQ(Engine::Preferences::GetString("BackgroundCustomizationProgress"),
            R"({"backgroundStates":[{"key":"Sea","durabilityLimit":5,"unlockLimit":2,"usedAmount":0,)"
            R"("watchedAdAmount":0,"isNew":true,"adUnlocked":false,"scoreboardRGB":[1,2,3],"toolbarRGBA":[4,5,6,7],)"
            R"("order":0}]})");
}

TEST_F(ProgressKeeperTest, AnUnreadableStoredRecordIsTreatedAsAbsent) {
  // One text is cut off, one has a string where a number belongs, and one has an array at the top
  // instead of an object.
  for (const char* text : {"{", R"({"deckStates":[{"usedAmount":"x"}]})", "[]"}) {
    SCOPED_TRACE(text);
    Engine::Preferences::SetString("DeckCustomizationProgress", text);
    DeckCustomizationProgressKeeper keeper;
    EXPECT_FALSE(keeper.Progress);
  }
}

// A stored count below 0 is read as 0 with one line naming the key; the other items and values stay, and the mended
// record is stored so the next read says nothing.
TEST_F(ProgressKeeperTest, ACountBelowZeroIsReadAsZeroAndTheRestKept) {
  Engine::Preferences::SetString(
      "DeckCustomizationProgress",
      R"({"deckStates":[{"key":"sea","durabilityLimit":5,"unlockLimit":2,"usedAmount":-1,"watchedAdAmount":-4},)"
      R"({"key":"sky","durabilityLimit":5,"unlockLimit":2,"usedAmount":3,"watchedAdAmount":1,"adUnlocked":true}]})");
  // Capturing starts before the keeper is built, because its constructor reads the record and logs
  // the line.
  CapturedErrors captured;
  DeckCustomizationProgressKeeper keeper;
  ASSERT_TRUE(keeper.Progress);
  ASSERT_EQ(keeper.Progress->size(), 2u);
  EXPECT_EQ((*keeper.Progress)[0].watchedAdAmount, 0);
  // A negative used amount is kept as stored; the mending applies to the watched-ad count.
  EXPECT_EQ((*keeper.Progress)[0].usedAmount, -1);
  EXPECT_EQ((*keeper.Progress)[1].watchedAdAmount, 1);
  EXPECT_EQ((*keeper.Progress)[1].usedAmount, 3);
  EXPECT_TRUE((*keeper.Progress)[1].adUnlocked);
  ASSERT_EQ(captured.lines.size(), 1u);
  // With a start position of 0, rfind returns 0 only when the line begins with this text, so
  // whatever follows is left open.
  EXPECT_EQ(captured.lines[0].rfind("Stored \"DeckCustomizationProgress\" holds values outside their range: "
                                    "watchedAdAmount -4 of sea (read as 0)",
                                    0),
            0u)
      << captured.lines[0];
  DeckCustomizationProgressKeeper again;
  EXPECT_EQ(captured.lines.size(), 1u);
  EXPECT_EQ((*again.Progress)[0].watchedAdAmount, 0);
}

// A record the player's video unlocks live in is never dropped without a word: one line names it and its text stays
// in the data folder.
TEST(ProgressKeeperOnDiskTest, ADamagedRecordIsSaidOnceAndKeptAside) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "customization-damaged-XXXXXX").string();
  // mkdtemp replaces the six X characters in the buffer itself, so it needs a writable string, and
  // the folder name is read from it afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  Engine::ApplicationOptions options;
  // Preferences go to a folder of the test's own, where the copies set aside can be listed.
  options.preferencesFolder = folder;
  Engine::Application app(options);
  CapturedErrors captured;
  std::vector<std::string>& errors = captured.lines;
  // The texts are a record cut off inside a value, a null, an object without the list, a count too
  // large for a 32-bit int, and plain text.
  const char* texts[] = {"{\"deckStates\":[{\"key\":\"gold\",\"adUnlocked\":tr", "null", "{}",
                         "{\"deckStates\":[{\"key\":\"gold\",\"usedAmount\":99999999999999}]}", "not json"};
  for (const char* text : texts) {
    for (const char* key : {"DeckCustomizationProgress", "BackgroundCustomizationProgress"}) {
      SCOPED_TRACE(std::string(key) + " " + text);
      // Files from the previous round are removed, so a copy found below belongs to this text and
      // key.
      for (const auto& e : fs::directory_iterator(folder)) { fs::remove(e.path()); }
      errors.clear();
      Engine::Preferences::SetString(key, text);
      std::unique_ptr<CustomizationProgressKeeper> keeper;
      if (std::string(key) == "DeckCustomizationProgress") {
        keeper = std::make_unique<DeckCustomizationProgressKeeper>();
      } else {
        keeper = std::make_unique<BackgroundCustomizationProgressKeeper>();
      }
      EXPECT_FALSE(keeper->Progress);
      // The constructor has already read and reported the record. Reading again must not add a
      // second line or a second copy.
      keeper->ReadProgress();
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].rfind("Stored \"" + std::string(key) + "\" is not a readable list of", 0), 0u) << errors[0];
      EXPECT_NE(errors[0].find("and it is rebuilt from the next catalogue"), std::string::npos) << errors[0];
      std::vector<std::string> kept;
      for (const auto& e : fs::directory_iterator(folder)) {
        // The folder may also hold other files, so only names that start with the key and the
        // corrupt mark are read.
        if (e.path().filename().string().rfind(std::string(key) + ".corrupt-", 0) != 0) { continue; }
        std::ifstream in(e.path(), std::ios::binary);
        kept.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      }
      // Exactly one copy is expected, with the stored text unchanged byte for byte.
      EXPECT_EQ(kept, std::vector<std::string>{text});
    }
  }
  fs::remove_all(folder);
}

}  // namespace
