// What the running game sends and stores through its operations, seen from outside: the real executable
// runs a harness script against the loopback services, which record every request and track call.

#include "tests/app/GameFolderTest.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One count call as the services received it; "<none>" for an absent level or value.
struct Call {
  json fields;
  std::string Text(const char* key) const {
    return fields.contains(key) && fields[key].is_string() ? fields[key].get<std::string>() : "<none>";
  }
  std::string Value() const {
    return fields.contains("value") && !fields["value"].is_null() ? fields["value"].dump() : "<none>";
  }
  std::string Levels() const {
    return Text("kingdom") + "|" + Text("phylum") + "|" + Text("class") + "|" + Text("family") + "|" + Text("genus");
  }
};

// The object that holds the counter, wherever the record nests it.
const json* CountCall(const json& record) {
  if (!record.is_object()) { return nullptr; }
  if (record.contains("counter")) { return &record; }
  for (const auto& [key, value] : record.items()) {
    if (const json* found = CountCall(value)) { return found; }
  }
  return nullptr;
}

class GameRecordsTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "game-records-test"; }

  void SetUp() override {
    GameFolderTest::SetUp();
    if (HasFatalFailure()) { return; }
    fs::create_directories(dir / "data");
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override {
    server.Stop();
    GameFolderTest::TearDown();
  }

  static Loopback::ServicesServer::Options GameOptions() {
    Loopback::ServicesServer::Options options;
    options.appId = "7318642";  // the game's own, from its settings
    return options;
  }

  int Run(const std::string& script, const std::string& options = "") {
    std::ofstream(dir / "script.txt") << script;
    const std::string base = server.BaseUrl().substr(0, server.BaseUrl().size() - 1);
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --set harness.screenshots=off" +
                      " --set services.base=" + base + " --set game.webAddress=" + base + " " + options +
                      " --data-dir " + (dir / "data").string() + " --script " + (dir / "script.txt").string() + " >" +
                      (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<Call> Calls(const std::string& counter) const {
    std::vector<Call> out;
    for (const auto& seen : server.TrackRecords()) {
      const json record = json::parse(seen.record, nullptr, false);
      const json* call = CountCall(record);
      if (call && call->value("counter", std::string()) == counter) { out.push_back({*call}); }
    }
    return out;
  }
  std::vector<std::string> Levels(const std::string& counter) const {
    std::vector<std::string> out;
    for (const Call& call : Calls(counter)) { out.push_back(call.Levels()); }
    return out;
  }
  json Prefs() const { return json::parse(Read(dir / "data" / "prefs.json")); }

  // The start's replies are in; the track batches leave every 5 s of game time, one at a time, and a
  // loaded machine answers each in real time while headless frames run far faster: a quit must wait until
  // every call made so far reached the services, not for a span of game time.
  static inline const std::string Ready = "wait 1.5\nuntil pref ccpaOptedOutKey\nuntil idle\nwait 3\n";
  static inline const std::string Delivered = "until tracked 60\n";
  // The first-time notices a game start brings, already seen: they would cover the menu.
  static inline const std::string Seen =
      R"("DailyChallengeDidShowFirstTimePopup":1,"CustomizationFirstTimePopUpShowed":1,)"
      R"("DailyMissionFirstTimePopUpShowed":1)";
  static inline const std::string Bar = "ScreenCanvas/Toolbar/Buttons/";
  static inline const std::string Menu = "ScreenCanvas/NewGameMenu/Container/Panel/";

  Loopback::ServicesServer server{GameOptions()};
};

TEST_F(GameRecordsTest, TheMenuAndToolbarTapsAreCounted) {
  std::ofstream(dir / "data" / "prefs.json") << "{\"int\":{" + Seen + "}}";
  ASSERT_EQ(Run(Ready + "tap " + Bar + "Hint\nwait 1\n" + "tap " + Bar + "Play\nwait 1\ntap " + Menu +
                "NewGame\nwait 2\n" + "tap " + Bar + "Play\nwait 1\ntap " + Menu + "Replay\nwait 2\n" + "tap " + Bar +
                "Settings\nwait 1\nkey back\nwait 1\n" + "tap " + Bar + "Daily\nwait 1\nkey back\nwait 1\n" +
                Delivered + "quit\n"),
            0)
      << Read(dir / "err.txt");
  std::vector<Call> menu;
  for (const Call& call : Calls("games")) {
    if (call.Text("phylum") == "menu") { menu.push_back(call); }
  }
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].Levels(), "new_game|menu|incomplete|random|click");
  EXPECT_EQ(menu[0].Value(), "<none>");
  EXPECT_EQ(menu[1].Levels(), "replay|menu|incomplete|random|click");
  EXPECT_NE(menu[1].Value(), "<none>") << "the seed";
  EXPECT_EQ(Levels("settings"), (std::vector<std::string>{"icon|<none>|<none>|<none>|click"}));
  const std::vector<Call> hints = Calls("hint");
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints[0].Levels(), "button|clicked|<none>|normal|<none>");
  EXPECT_EQ(hints[0].Value(), "3") << "the hints left";
  std::vector<std::string> daily;
  for (const Call& call : Calls("daily_challenge")) {
    if (call.Text("kingdom") == "button") { daily.push_back(call.Levels()); }
  }
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_EQ(daily[0].substr(0, std::string("button|daily_challenge|").size()), "button|daily_challenge|");
}

// A PIN request the compliance service refuses is reported with the response's text form; the session's
// token never travels in it.
TEST_F(GameRecordsTest, AFailedPinIsReportedWithTheResponsesTextForm) {
  Loopback::ServicesReply failure = Loopback::ServicesReply::Status(500, R"({"error":"unavailable"})");
  failure.headers.push_back({"Authorization", "token echo"});
  server.Script("POST", "/compliance/v1/apps/7318642/players/1000/pin", failure);
  const std::string list = "SettingsCanvas/Content/Container/Viewport/List/";
  ASSERT_EQ(Run(Ready + "tap " + Bar + "Settings\nwait 1\ndrag @200,850 @200,450 0.6\nwait 1\n" +
                "drag @200,850 @200,450 0.6\nwait 1\ntap " + list + "Legal\nwait 0.5\n" +
                "tap SettingsPopups/LegalPopup/Panel/Entries/Content/PersonalDataRequest\n" +
                "until text SettingsPopups/Alert/Panel/Title \"Error\"\n" + Delivered + "quit\n"),
            0)
      << Read(dir / "err.txt");
  const std::vector<Call> errors = Calls("errors");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Text("kingdom"), "gdpr");
  EXPECT_EQ(errors[0].Text("phylum"), "GetGdprPinOperation");
  EXPECT_EQ(errors[0].Text("class"), "requestDidFailWithError");
  const std::string family = errors[0].Text("family");
  EXPECT_NE(family.find("response.Status = 500\n"), std::string::npos) << family;
  EXPECT_NE(family.find("response.Text = {\"error\":\"unavailable\"}"), std::string::npos) << family;
  EXPECT_NE(family.find("response.header: Authorization = [redacted]"), std::string::npos) << family;
  EXPECT_EQ(family.find("token echo"), std::string::npos) << family;
}

// The desktop reports Android, so the one-time import reads the old app's shared-preferences files.
TEST_F(GameRecordsTest, TheLegacyImportTakesTheAndroidPathAndSyncsThePlayerIds) {
  struct Case {
    const char* name;
    std::string storedData;  // "" for no old app
    std::string session;
    int gamesPlayed;
    int bestScore3;
    const char* legacyId;
  };
  const Case cases[] = {
      {"fresh install", "", "", 0, 0, "0"},
      {"over the old app",
       R"(<?xml version='1.0' encoding='utf-8' standalone='yes' ?>
<map>
    <int name="gameCount1" value="12" />
    <int name="gameBestScore3" value="4410" />
</map>
)",
       R"(<map><long name="solitaire_auth_qid_id" value="9007199254740993" /></map>)", 12, 4410, "9007199254740993"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data" / "shared_prefs");
    if (!c.storedData.empty()) { std::ofstream(dir / "data" / "shared_prefs" / "storedData.xml") << c.storedData; }
    if (!c.session.empty()) {
      std::ofstream(dir / "data" / "shared_prefs" / "solitaire_auth_session.xml") << c.session;
    }
    server.ClearRequests();
    const std::size_t before = Calls("sync_qid").size();
    ASSERT_EQ(Run(Ready + Delivered + "quit\n"), 0) << Read(dir / "err.txt");
    const json prefs = Prefs();
    for (const char* key : {"GamePlayedAmountStat", "GamePlayedAmount3Stat", "GameWonAmountStat", "GameWonAmount3Stat",
                            "TotalDurationStat", "TotalDuration3Stat", "BestDurationStat", "BestDuration3Stat",
                            "BestScoreStat", "BestScore3Stat", "BestMoveCountStat", "BestMoveCount3Stat"}) {
      EXPECT_TRUE(prefs["int"].contains(key)) << key << " is written";
    }
    EXPECT_EQ(prefs["int"].value("GamePlayedAmountStat", -1), c.gamesPlayed);
    EXPECT_EQ(prefs["int"].value("BestScore3Stat", -1), c.bestScore3);
    EXPECT_EQ(prefs["string"].value("LegacyPlayerId", "<none>"), c.legacyId);
    std::vector<std::string> sync = Levels("sync_qid");
    sync.erase(sync.begin(), sync.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_FALSE(sync.empty()) << "the login sends the link of the two ids; " << before << " before, "
                               << server.TrackRecords().size() << " records in all";
    EXPECT_EQ(sync[0],
              std::string("sync_qid|") + c.legacyId + "|" + prefs["string"].value("PlayerId", "") + "|<none>|<none>");
  }
}

// The menu opened while no consent was asked yet (the services held every request until then); the
// experiments then ask for it. The next tap shows the notice instead of recording a consent the player
// never saw; the tap after it records it.
TEST_F(GameRecordsTest, AdConsentIsRecordedOnlyAfterItsNoticeWasOnScreen) {
  server.SetExperiment("Ruzaruvi_GDPR_AdsConsent_Dialog_FIXED", {"Variant1", {{"cooldownSeconds", "86400"}}, ""});
  server.SetExperiment("allgames_ad_consent",
                       {"general_ad_consent_policy_v1", {{"showDialog", "true"}, {"policyVersion", "2"}}, ""});
  Loopback::ServicesReply held = Loopback::ServicesReply::Status(503);
  held.hang = true;
  server.SetFault(held);
  std::ofstream(dir / "data" / "prefs.json") << "{\"int\":{\"AcceptedTosPP\":1," + Seen + "}}";
  const fs::path opened = dir / "opened.json";
  const std::string notice = Menu + "AdConsentNotice";
  int status = -1;
  std::thread game([&] {
    status = Run("wait 1.5\ntap " + Bar + "Play\nwait 1\ndump " + opened.string() +
                 "\nuntil pref AdConsentLocalCooldownDays 1 60\nuntil idle\ntap " + Menu + "NewGame\nwait 1\ndump " +
                 (dir / "first.json").string() + "\ntap " + Menu + "NewGame\nwait 2\nquit\n");
  });
  // The menu is open: the services answer from now on (the held requests fail and are tried again).
  for (int i = 0; i < 6000 && !fs::exists(opened); ++i) { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
  server.SetFault(std::nullopt);
  server.ReleaseHangs();
  game.join();
  ASSERT_EQ(status, 0) << Read(dir / "err.txt");
  auto active = [&](const fs::path& dump, const std::string& path) {
    const json doc = json::parse(Read(dump));
    for (const json& o : doc["objects"]) {
      if (o["path"] == path) { return o["active"].get<bool>(); }
    }
    return false;
  };
  EXPECT_FALSE(active(opened, notice)) << "no consent was asked when the menu opened";
  EXPECT_TRUE(active(dir / "first.json", notice)) << "the first tap shows the notice";
  EXPECT_EQ(Prefs()["int"].value("AdConsentUserProvidedConsent", -1), 1) << "the second tap records the consent";
}

class FeedbackGameTest : public GameRecordsTest {
 protected:
  // Settings, the Feedback row, a valid address and a message, Send; then the reply is in.
  int SendForm() {
    const std::string list = "SettingsCanvas/Content/Container/Viewport/List/";
    const std::string form = "SettingsPopups/FeedbackPopup/Panel/";
    return Run(Ready + "tap " + Bar + "Settings\nwait 1\ndrag @200,850 @200,450 0.6\nwait 1\ntap " + list +
               "Feedback\nwait 0.5\ntap " + form + "EmailInput\ntext \"jo@example.com\"\ntap " + form +
               "FeedbackInput\ntext \"Lovely cards.\"\nframes 2\ntap " + form + "SendButton\nuntil idle\nwait 1\n" +
               "dump " + (dir / "after.json").string() + "\nquit\n");
  }
  bool AlertShown() const {
    const json doc = json::parse(Read(dir / "after.json"));
    for (const json& o : doc["objects"]) {
      if (o["path"] == "SettingsPopups/Alert/Panel/Title" && o["active"].get<bool>()) { return true; }
    }
    return false;
  }
  std::string Logs() const {
    std::string all;
    for (const auto& e : fs::directory_iterator(dir / "data")) {
      if (e.path().filename().string().rfind("ruzaruvi-", 0) == 0) { all += Read(e.path()); }
    }
    return all;
  }
};

// A form is posted once: a connection reset mid-send fails it, it does not send it again.
TEST_F(FeedbackGameTest, AFormIsPostedOnceWhenTheConnectionIsReset) {
  Loopback::ServicesReply reset;
  reset.closeWithoutReply = true;
  server.Script("POST", "/send_feedback.php", reset);
  ASSERT_EQ(SendForm(), 0) << Read(dir / "err.txt");
  EXPECT_EQ(server.RequestsTo("/send_feedback.php").size(), 1u) << Logs();
  EXPECT_TRUE(AlertShown()) << "the failure alert";
  EXPECT_NE(Logs().find("Feedback failed with unknown error"), std::string::npos);
}

// A reply that is not a JSON object ends the handling: no log line, no message, no alert.
TEST_F(FeedbackGameTest, AReplyThatIsNotAJsonObjectEndsTheHandlingQuietly) {
  server.Script("POST", "/send_feedback.php", Loopback::ServicesReply::Status(200, "<html>maintenance</html>"));
  ASSERT_EQ(SendForm(), 0) << Read(dir / "err.txt");
  EXPECT_EQ(server.RequestsTo("/send_feedback.php").size(), 1u);
  EXPECT_FALSE(AlertShown());
  EXPECT_EQ(Logs().find("Feedback failed"), std::string::npos);
  EXPECT_EQ(Logs().find("Feedback sent"), std::string::npos);
}

}  // namespace
