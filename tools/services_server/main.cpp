// Runs the loopback services on 127.0.0.1 so the game can be pointed at them by hand:
//   services_server [--app-id ID] [--offers] [--missions] [--experiment NAME=VARIANT[:KEY=VALUE,...]]...
//                   [--variable NAME:KEY=VALUE]...
//                   [--special-event ID[:HOURS]] [--easy-deals] [--now UNIX_SECONDS]
//                   [--damage-bundle ID:truncated|not-image] [--clock-down]
// It prints the base address and serves until standard input closes or a line "quit" arrives. The
// app id defaults to the game's own, so `ruzaruvi --set services.base=ADDRESS` logs in as it is.
// --offers switches the exclusive offers, the win offer and the themed items they grant on;
// --missions the daily missions (GameExperiments::Missions), the first day opening with the mission
// the missions tutorial collects (open the daily missions) in the second row.
// --experiment replaces an experiment's whole assignment; --variable sets one variable of one
// experiment on top of the rest (the value as it stands, so a JSON list with its commas too).
// --special-event makes the time server report a running daily-challenge event (begun an hour ago,
// HOURS left, 48 by default); the lines "special-event ID[:HOURS]" and "special-event off" on
// standard input switch it while the server runs. --easy-deals makes every daily-challenge day deal
// a game that taps alone win (see TimeService::EasyDealLine), so a harness script can win one.
// --now stands the server clock (the time server's and the tokens') still at that second.
// --damage-bundle ID:truncated|not-image serves that content bundle's texture damaged at the source.
// --clock-down makes the time server answer 503, so the game runs without the server's clock.

#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  Loopback::ServicesServer::Options options;
  options.appId = "7318642";
  std::vector<std::string> experiments;
  std::vector<Loopback::GameExperiments::Variable> variables;
  std::optional<std::string> specialEvent;
  bool easyDeals = false;
  bool clockDown = false;
  std::optional<std::int64_t> fixedNow;
  bool offers = false;
  bool missions = false;
  std::vector<std::pair<std::string, Loopback::ContentService::Damage>> damaged;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--app-id" && i + 1 < argc) {
      options.appId = argv[++i];
    } else if (arg == "--offers") {
      offers = true;
    } else if (arg == "--missions") {
      missions = true;
    } else if (arg == "--experiment" && i + 1 < argc) {
      experiments.emplace_back(argv[++i]);
    } else if (arg == "--variable" && i + 1 < argc) {
      Loopback::GameExperiments::Variable variable;
      if (!Loopback::GameExperiments::ParseVariable(argv[++i], variable)) {
        std::cerr << "services_server: --variable takes NAME:KEY=VALUE\n";
        return 2;
      }
      variables.push_back(variable);
    } else if (arg == "--special-event" && i + 1 < argc) {
      specialEvent = argv[++i];
      if (!Loopback::TimeService::ParseRunningEvent(*specialEvent, 0)) {
        std::cerr << "services_server: --special-event takes ID[:HOURS]\n";
        return 2;
      }
    } else if (arg == "--now" && i + 1 < argc) {
      fixedNow = std::stoll(argv[++i]);
    } else if (arg == "--damage-bundle" && i + 1 < argc) {
      const std::string spec = argv[++i];
      const auto colon = spec.find(':');
      const std::string kind = colon == std::string::npos ? "" : spec.substr(colon + 1);
      if (kind != "truncated" && kind != "not-image") {
        std::cerr << "services_server: --damage-bundle takes ID:truncated or ID:not-image\n";
        return 2;
      }
      damaged.emplace_back(spec.substr(0, colon), kind == "truncated" ? Loopback::ContentService::Damage::Truncated
                                                                      : Loopback::ContentService::Damage::NotAnImage);
    } else if (arg == "--easy-deals") {
      easyDeals = true;
    } else if (arg == "--clock-down") {
      clockDown = true;
    } else if (arg == "--help") {
      std::cout << "usage: services_server [--app-id ID] [--offers] [--missions] [--experiment "
                   "NAME=VARIANT[:KEY=VALUE,...]]... [--variable NAME:KEY=VALUE]... "
                   "[--special-event ID[:HOURS]] [--easy-deals] [--now UNIX_SECONDS] "
                   "[--damage-bundle ID:truncated|not-image] [--clock-down]\n";
      return 0;
    } else {
      std::cerr << "services_server: unknown argument " << arg << "\n";
      return 2;
    }
  }
  Loopback::ServicesServer server(options);
  for (const auto& [id, damage] : damaged) { server.Content().DamageBundle(id, damage); }
  if (!server.Start()) {
    std::cerr << "services_server: cannot bind 127.0.0.1\n";
    return 1;
  }
  // The game's whole experiment set answers, set before the address is printed (the game asks for
  // it only then); --experiment replaces single assignments of it, --variable single variables.
  std::map<std::string, Loopback::ExperimentConfig> overrides;
  if (missions) {
    overrides = Loopback::GameExperiments::Missions({{"O", "OpenDailyMissions"}, {"P", "PlayGame"}, {"H", "UseHint"}});
  }
  if (offers) {
    // The content address is known once the server listens.
    const std::string base = server.BaseUrl();
    for (auto& [name, config] : Loopback::GameExperiments::Offers(base.substr(0, base.size() - 1))) {
      overrides[name] = config;
    }
  }
  for (const auto& e : experiments) {
    std::string name;
    Loopback::ExperimentConfig config;
    if (Loopback::GameExperiments::ParseSpec(e, name, config)) overrides[name] = config;
  }
  if (easyDeals) {
    overrides[Loopback::TimeService::ListsExperiment] = Loopback::TimeService::ListsExperimentConfig(true);
  }
  for (const auto& variable : variables) { Loopback::GameExperiments::SetVariable(overrides, variable); }
  Loopback::GameExperiments::Register(server, overrides);
  if (fixedNow) { server.SetNow(*fixedNow); }
  if (clockDown) {
    Loopback::ServicesReply down;
    down.status = 503;
    for (const char* method : {"GET", "POST"}) { server.Script(method, Loopback::TimeService::Path, down); }
  }
  const auto now = [&fixedNow] {
    if (fixedNow) { return *fixedNow; }
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
  if (specialEvent) { server.Time().SetSpecialEvent(*Loopback::TimeService::ParseRunningEvent(*specialEvent, now())); }
  std::cout << server.BaseUrl() << std::endl;
  std::string line;
  const std::string switchCommand = "special-event ";
  while (std::getline(std::cin, line)) {
    if (line == "quit") break;
    if (line == switchCommand + "off") {
      server.Time().ClearSpecialEvent();
    } else if (line.rfind(switchCommand, 0) == 0) {
      if (auto window = Loopback::TimeService::ParseRunningEvent(line.substr(switchCommand.size()), now())) {
        server.Time().SetSpecialEvent(*window);
      } else {
        std::cerr << "services_server: special-event takes ID[:HOURS] or off\n";
      }
    }
  }
  server.Stop();
  return 0;
}
