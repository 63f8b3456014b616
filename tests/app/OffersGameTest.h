#pragma once

// The real executable against the loopback services with the offers switched on (the exclusive
// offers, the win offer, and the themed decks and backgrounds of the content server), for tests
// that play the offers and the customization as a player meets them. A test changes
// `experiments` and calls Serve before it runs the game.

#include "tests/app/GameFolderTest.h"
#include "tools/loopback/ContentService.h"
#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

class OffersGameTest : public GameFolderTest<::testing::Test> {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ASSERT_TRUE(server.Start());
    base = server.BaseUrl().substr(0, server.BaseUrl().size() - 1);
    experiments = Loopback::GameExperiments::Offers(base);
    std::filesystem::create_directories(dir / "data");
  }
  void TearDown() override {
    server.Stop();
    if (std::getenv("RUZARUVI_KEEP_TEST_FOLDER")) { return; }
    GameFolderTest::TearDown();
  }

  // Answers the experiments as they stand in `experiments`.
  void Serve() { Loopback::GameExperiments::Register(server, experiments); }

  int Run(const std::string& script, const std::string& screen = "540x960") {
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = "TZ=UTC " + std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --screen " + screen +
                      " --data-dir " + (dir / "data").string() + " --set services.base=" + base +
                      " --set game.webAddress=" + base + " --script " + (dir / "script.txt").string() + " >" +
                      (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  nlohmann::json Prefs() const {
    const std::filesystem::path path = dir / "data" / "prefs.json";
    return std::filesystem::exists(path)
               ? nlohmann::json::parse(Read(path))
               : nlohmann::json{{"int", nlohmann::json::object()}, {"string", nlohmann::json::object()}};
  }
  void WritePrefs(const nlohmann::json& prefs) const { std::ofstream(dir / "data" / "prefs.json") << prefs.dump(); }
  // A player who has seen the first-time pop-ups, so nothing else takes the between-games turns.
  nlohmann::json SeasonedPlayer() const {
    nlohmann::json prefs = Prefs();
    prefs["int"]["CustomizationFirstTimePopUpShowed"] = 1;
    prefs["int"]["DailyMissionFirstTimePopUpShowed"] = 1;
    prefs["int"]["DailyChallengeDidShowFirstTimePopup"] = 1;
    prefs["int"]["ExclusiveOfferDidTutorialShown"] = 1;
    return prefs;
  }

  std::string Logs() const {
    std::string all;
    for (const auto& e : std::filesystem::directory_iterator(dir / "data")) {
      if (e.path().filename().string().rfind("ruzaruvi-", 0) == 0) { all += Read(e.path()); }
    }
    return all;
  }
  // Every analytics record the run queued or sent, without the escapes of its wrapping.
  std::string TrackCalls() const {
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "data")) {
      if (e.is_regular_file() && e.path().string().find("trackCalls") != std::string::npos) { all += Read(e.path()); }
    }
    for (const auto& request : server.Requests()) { all += request.body; }
    all.erase(std::remove(all.begin(), all.end(), '\\'), all.end());
    return all;
  }
  // Whether a record of the counter carries the taxonomy (its fields from "kingdom" on).
  bool Tracked(const std::string& counter, const std::string& taxonomy) const {
    const std::string all = TrackCalls();
    const std::string head = "\"counter\":\"" + counter + "\"";
    for (std::size_t at = all.find(head); at != std::string::npos; at = all.find(head, at + 1)) {
      const std::size_t end = all.find('}', at);
      if (all.substr(at, end - at).find(taxonomy) != std::string::npos) { return true; }
    }
    return false;
  }

  nlohmann::json Dump(const std::string& name) const { return nlohmann::json::parse(Read(dir / name)); }
  std::string DumpTo(const std::string& name) const { return "dump " + (dir / name).string() + "\n"; }
  static std::string Text(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"]) {
      if (o["path"] == path && o["active"].get<bool>()) { return o.value("text", ""); }
    }
    return "";
  }
  // The first active object at a path, or null.
  static nlohmann::json Find(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"]) {
      if (o["path"] == path && o["active"].get<bool>()) { return o; }
    }
    return nlohmann::json();
  }
  // The toolbar's settings button of a screen size "WxH": the bar in portrait, its left piece in landscape.
  static std::string SettingsButton(const std::string& screen) {
    const int w = std::stoi(screen.substr(0, screen.find('x')));
    const int h = std::stoi(screen.substr(screen.find('x') + 1));
    return w < h ? "ScreenCanvas/Toolbar/Buttons/Settings" : "ScreenCanvas/SplitToolbar/Left/Settings";
  }
  static bool IsActive(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"]) {
      if (o["path"] == path) { return o["active"].get<bool>(); }
    }
    return false;
  }

  // The stored states of a fresh player's first run, with `key` chosen and `used` of its uses spent.
  void ChooseDeck(const std::string& key, int used) {
    nlohmann::json prefs = SeasonedPlayer();
    nlohmann::json states = nlohmann::json::parse(prefs["string"]["DeckCustomizationProgress"].get<std::string>());
    for (nlohmann::json& state : states["deckStates"]) {
      if (state["key"] == key) { state["usedAmount"] = used; }
    }
    prefs["string"]["DeckCustomizationProgress"] = states.dump();
    prefs["string"]["DeckCustomizationCurrentDeckKey"] = key;
    WritePrefs(prefs);
  }

  static Loopback::ServicesServer::Options GameOptions() {
    Loopback::ServicesServer::Options options;
    options.appId = "7318642";  // the game's own, from its settings
    return options;
  }
  Loopback::ServicesServer server{GameOptions()};
  std::string base;
  std::map<std::string, Loopback::ExperimentConfig> experiments;

  static inline const std::string ActionPopup = "ScreenCanvas/ActionPopup/Bubble";
  static inline const std::string Quit = "quit\n";
  // Until the services have answered and what their answers started has come over the network.
  static inline const std::string Settle = "wait 1\nuntil idle 30\nwait 1\nuntil idle 30\nwait 1\n";
};
