// Popups, notices and tooltips the game raises by itself take turns in the running game: the real
// executable against the loopback services, two of them asked for at once or one asked for while the
// player has a menu open; each shows alone, over nothing else, and is recorded once.

#include "tests/app/OffersGameTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Loopback::ContentService;
using nlohmann::json;

const std::string Menu = "ScreenCanvas/NewGameMenu/Container/Panel/";
const std::string Notice = "DailyChallengeCanvas/SafeArea/EventTint/EventPopUp";

class PopupTurnsTest : public OffersGameTest {
 protected:
  const char* FolderPrefix() const override { return "popup-turns-test"; }

  // How many records of the counter with the taxonomy the run made: those the services received and
  // those still queued when the game quit (a loaded machine may keep the last batch back).
  int Recorded(const std::string& counter, const std::string& taxonomy) const {
    const std::string all = TrackCalls();
    const std::string head = "\"counter\":\"" + counter + "\"";
    int n = 0;
    for (std::size_t at = all.find(head); at != std::string::npos; at = all.find(head, at + 1)) {
      const std::size_t end = all.find('}', at);
      if (all.substr(at, end - at).find(taxonomy) != std::string::npos) { ++n; }
    }
    return n;
  }

  // The terms not yet accepted and the consent notice asked for, the other first-time notices seen.
  void FirstRunAskingConsent() {
    experiments.clear();
    experiments["Ruzaruvi_GDPR_AdsConsent_Dialog_FIXED"] = {"Variant1", {{"cooldownSeconds", "86400"}}, ""};
    experiments["allgames_ad_consent"] = {
        "general_ad_consent_policy_v1", {{"showDialog", "true"}, {"policyVersion", "2"}}, ""};
    Serve();
    json prefs = {{"int", {{"CustomizationFirstTimePopUpShowed", 1}, {"DailyMissionFirstTimePopUpShowed", 1}}},
                  {"string", json::object()}};
    WritePrefs(prefs);
  }

  void KnowFewerItems();

  // A few of the track queue's intervals, each until its batch has reached the services.
  static inline const std::string Deliver =
      "wait 1\nuntil idle 30\nwait 6\nuntil idle 30\nwait 6\nuntil idle 30\nwait 6\nuntil idle 30\n";

  // Which of these objects stand in the dump.
  static std::vector<std::string> ActiveOf(const json& dump, const std::vector<std::string>& paths) {
    std::vector<std::string> active;
    for (const std::string& p : paths) {
      if (IsActive(dump, p)) { active.push_back(p); }
    }
    return active;
  }
};

// Accepting the terms on the menu asks for the daily challenge's first-time notice: it waits until the
// menu has gone and the new deal is on the table, and the second New Game tap deals.
TEST_F(PopupTurnsTest, TheDailyFirstTimeNoticeWaitsForTheOpenMenuAndTheSecondNewGameTapDeals) {
  FirstRunAskingConsent();
  ASSERT_EQ(Run(Settle + "tap #Stock\nwait 0.5\ntap ScreenCanvas/Toolbar/Buttons/Play\nwait 0.6\ntap " + Menu +
                "NewGame\nuntil pref AcceptedTosPP 1\nwait 3\n" + DumpTo("menu.json") + "tap " + Menu +
                "NewGame\nwait 0.5\n" + DumpTo("dealing.json") + "until active " + Notice +
                "/Frame/LaterButton 30\nwait 1\n" + DumpTo("notice.json") + "tap " + Notice +
                "/Frame/LaterButton\nwait 1.5\n" + DumpTo("after.json") + Deliver + Quit),
            0)
      << Read(dir / "err.txt");
  const json menu = Dump("menu.json");
  EXPECT_TRUE(IsActive(menu, Menu + "AdConsentNotice")) << "the first tap shows the consent notice";
  EXPECT_FALSE(IsActive(menu, Notice)) << "no notice over the open menu";
  const json dealing = Dump("dealing.json");
  EXPECT_EQ(Text(dealing, "ScreenCanvas/SafeArea/Scoreboard/Moves"), "Moves: 0") << "the second tap dealt";
  EXPECT_FALSE(IsActive(dealing, Notice));
  const json notice = Dump("notice.json");
  EXPECT_FALSE(IsActive(notice, "ScreenCanvas/NewGameMenu/Container")) << "the notice came after the menu";
  EXPECT_TRUE(IsActive(notice, Notice));
  EXPECT_FALSE(IsActive(Dump("after.json"), Notice));
  EXPECT_EQ(Recorded("daily_challenge", "\"kingdom\":\"pop-up\",\"phylum\":\"first_time\",\"class\":\"later\""), 1);
}

// The player's states know one of the three decks and two of the three backgrounds; the catalogue
// then grows to all of them, so one start brings two new-deck notices and a new-background notice.
void PopupTurnsTest::KnowFewerItems() {
  experiments[ContentService::DeckExperiment].variables["decks"] =
      R"({"decks":[{"key":"Royals","isActive":true,"durabilityLimit":3,"initialDurability":3,"unlockLimit":1}]})";
  json fewer = json::parse(ContentService::BackgroundsCatalogue());
  fewer["backgrounds"].erase(fewer["backgrounds"].end() - 1);
  experiments[ContentService::BackgroundExperiment].variables["backgrounds"] = fewer.dump();
  Serve();
  WritePrefs(SeasonedPlayer());
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  experiments = Loopback::GameExperiments::Offers(base);
  // No exclusive offer takes a turn between the notices.
  experiments["Ruzaruvi_ExclusiveOffer"] = {"control", {}, ""};
  Serve();
}

// The daily challenge's first-time notice and the notices of the new decks and background, all asked
// for in one start, show one after the other, each alone, and each is recorded seen and closed once.
TEST_F(PopupTurnsTest, NoticesAskedForInOneStartShowOneAfterTheOtherEachRecordedOnce) {
  KnowFewerItems();
  json prefs = Prefs();
  prefs["int"]["AcceptedTosPP"] = 1;
  prefs["int"].erase("DailyChallengeDidShowFirstTimePopup");
  WritePrefs(prefs);
  // The back key answers whichever notice stands: Later on the daily one, closing on the others.
  std::string script = Settle + "wait 2\n";
  for (int i = 0; i < 4; ++i) { script += DumpTo("shown" + std::to_string(i) + ".json") + "key back\nwait 2\n"; }
  ASSERT_EQ(Run(script + DumpTo("after.json") + Deliver + Quit), 0) << Read(dir / "err.txt");
  std::vector<std::string> titles;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const json shown = Dump("shown" + std::to_string(i) + ".json");
    const std::vector<std::string> standing = ActiveOf(shown, {ActionPopup, Notice});
    ASSERT_EQ(standing.size(), 1u) << "one notice at a time";
    if (standing[0] == Notice) {
      titles.push_back("daily");
    } else {
      titles.push_back(Text(shown, ActionPopup + "/Title"));
      EXPECT_FALSE(Text(shown, ActionPopup + "/Text").empty());
    }
  }
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"NEW BACKGROUNDS", "NEW DECKS", "NEW DECKS", "daily"}));
  EXPECT_TRUE(ActiveOf(Dump("after.json"), {ActionPopup, Notice}).empty());
  struct Expected {
    const char* counter;
    const char* taxonomy;
    int count;
  };
  const Expected records[] = {
      {"deck_customization", "\"kingdom\":\"tooltip\",\"phylum\":\"see\",\"class\":\"new\"", 2},
      {"deck_customization", "\"kingdom\":\"tooltip\",\"phylum\":\"close\",\"class\":\"new\"", 2},
      {"background_customization", "\"kingdom\":\"tooltip\",\"phylum\":\"see\",\"class\":\"new\"", 1},
      {"background_customization", "\"kingdom\":\"tooltip\",\"phylum\":\"close\",\"class\":\"new\"", 1},
      {"daily_challenge", "\"kingdom\":\"pop-up\",\"phylum\":\"first_time\",\"class\":\"later\"", 1},
  };
  for (const Expected& e : records) {
    SCOPED_TRACE(std::string(e.counter) + " " + e.taxonomy);
    EXPECT_EQ(Recorded(e.counter, e.taxonomy), e.count);
  }
}

// Each notice's Try Now opens the customization screen on its own tab and is recorded clicked and
// seen from the notice; the next notice waits until the screen has been closed.
TEST_F(PopupTurnsTest, EachNoticesTryNowOpensItsOwnTabAndTheNextWaitsForTheScreen) {
  KnowFewerItems();
  std::string script = Settle + "wait 2\n";
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    script += "until active " + ActionPopup + " 30\nwait 1\n" + DumpTo("notice" + n + ".json") + "tap " + ActionPopup +
              "/Controls/Action\nwait 1.5\n" + DumpTo("screen" + n + ".json") + "key back\nwait 1.5\n";
  }
  ASSERT_EQ(Run(script + DumpTo("after.json") + Deliver + Quit), 0) << Read(dir / "err.txt");
  int decks = 0;
  int backgrounds = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const json notice = Dump("notice" + std::to_string(i) + ".json");
    const json screen = Dump("screen" + std::to_string(i) + ".json");
    const bool deck = Text(notice, ActionPopup + "/Title") == "NEW DECKS";
    (deck ? decks : backgrounds) += 1;
    ASSERT_TRUE(IsActive(screen, "CustomizationCanvas/Panel")) << "Try Now opens the customization screen";
    EXPECT_FALSE(IsActive(screen, ActionPopup)) << "no notice over the screen";
    const std::string list = "CustomizationCanvas/Panel/Viewport/List/";
    EXPECT_EQ(IsActive(screen, list + "Item_Royals"), deck) << "the notice's own tab";
    EXPECT_EQ(IsActive(screen, list + "Item_Meadow"), !deck) << "the notice's own tab";
  }
  EXPECT_EQ(decks, 2);
  EXPECT_EQ(backgrounds, 1);
  EXPECT_FALSE(IsActive(Dump("after.json"), ActionPopup));
  for (const char* phylum : {"see", "click"}) {
    SCOPED_TRACE(phylum);
    const std::string taxonomy = std::string("\"kingdom\":\"tooltip\",\"phylum\":\"") + phylum + "\",\"class\":\"new\"";
    EXPECT_EQ(Recorded("deck_customization", taxonomy), 2);
    EXPECT_EQ(Recorded("background_customization", taxonomy), 1);
  }
  EXPECT_EQ(Recorded("deck_customization", "\"kingdom\":\"view\",\"phylum\":\"tooltip\",\"class\":\"new\""), 2);
  EXPECT_EQ(Recorded("background_customization", "\"kingdom\":\"view\",\"phylum\":\"tooltip\",\"class\":\"new\""), 1);
}

}  // namespace
