#pragma once

// The game in this process (as RunningGameTest runs it) against the loopback services in this process:
// tests drive it as a player would and find what it sent among the records the services received.

#include "tools/loopback/ServicesServer.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

class RunningGameOnServicesTest : public RunningGameTest {
 protected:
  void SetUp() override {
    RunningGameTest::SetUp();
    if (HasFatalFailure()) { return; }
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override {
    RunningGameTest::TearDown();
    server.Stop();
  }

  static Loopback::ServicesServer::Options GameOptions() {
    Loopback::ServicesServer::Options options;
    options.appId = "7318642";  // the game's own, from its settings
    return options;
  }

  // Starts the game on the loopback services, with `prefs` as the preferences file's JSON.
  void LaunchOnServices(const nlohmann::json& prefs) {
    const std::string base = server.BaseUrl().substr(0, server.BaseUrl().size() - 1);
    Launch(prefs.dump(), {"services.base=" + base, "game.webAddress=" + base});
  }

  // The levels ("kingdom|phylum|class|family|genus", "<none>" for an absent one) of every count call
  // of `counter` the services received, in arrival order.
  std::vector<std::string> Levels(const std::string& counter) const {
    std::vector<std::string> out;
    for (const auto& seen : server.TrackRecords()) {
      const nlohmann::json record = nlohmann::json::parse(seen.record, nullptr, false);
      const nlohmann::json* call = CountCall(record);
      if (call == nullptr || call->value("counter", std::string()) != counter) { continue; }
      std::string levels;
      for (const char* level : {"kingdom", "phylum", "class", "family", "genus"}) {
        if (!levels.empty()) { levels += "|"; }
        levels += call->contains(level) && (*call)[level].is_string() ? (*call)[level].get<std::string>() : "<none>";
      }
      out.push_back(levels);
    }
    return out;
  }

  // Batch intervals of game time pass, each followed by the network's answers, until the services have
  // received a count call of `counter` with these levels (on a loaded machine the login, and with it the
  // first batch, can come late); false when two minutes of game time bring none.
  bool AwaitRecord(const std::string& counter, const std::string& levels) {
    for (int interval = 0; interval < 24; ++interval) {
      const std::vector<std::string> seen = Levels(counter);
      if (std::find(seen.begin(), seen.end(), levels) != seen.end()) { return true; }
      Play("wait 5\nuntil idle\n");
    }
    return false;
  }

  // The start's replies are in (the experiments answered); the track batches leave every 5 s of game time.
  static inline const std::string Ready = "wait 1.5\nuntil pref ccpaOptedOutKey\nuntil idle\nwait 3\n";
  static inline const std::string Bar = "ScreenCanvas/Toolbar/Buttons/";
  static inline const std::string Menu = "ScreenCanvas/NewGameMenu/Container/Panel/";

  // The preferences of a player who accepted the terms and has seen the first-time notices a game start
  // brings (they would cover the toolbar and the menu), plus `ints`.
  static nlohmann::json SeenPrefs(const nlohmann::json& ints = nlohmann::json::object()) {
    nlohmann::json prefs = {{"int",
                             {{"AcceptedTosPP", 1},
                              {"DailyChallengeDidShowFirstTimePopup", 1},
                              {"CustomizationFirstTimePopUpShowed", 1},
                              {"DailyMissionFirstTimePopUpShowed", 1}}},
                            {"float", nlohmann::json::object()},
                            {"string", nlohmann::json::object()}};
    for (const auto& [key, value] : ints.items()) { prefs["int"][key] = value; }
    return prefs;
  }

  Loopback::ServicesServer server{GameOptions()};

 private:
  // The object that holds the counter, wherever the record nests it.
  static const nlohmann::json* CountCall(const nlohmann::json& record) {
    if (!record.is_object()) { return nullptr; }
    if (record.contains("counter")) { return &record; }
    for (const auto& [key, value] : record.items()) {
      if (const nlohmann::json* found = CountCall(value)) { return found; }
    }
    return nullptr;
  }
};
