#pragma once

// The experiment set the game asks for, for the loopback services: the 24 experiments of the
// experiment request, in request order, and the daily-challenge lists experiment. Every experiment
// starts as "control" with no variables (features off, what a player outside every test sees);
// the lists experiment carries the twelve monthly deal lists. Tests and hand runs switch features
// on by overriding variants and variables.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "operations/VexoExperiments.h"
#include "tools/loopback/ServicesServer.h"

namespace Loopback {

class GameExperiments {
 public:
  static constexpr const char* DailyChallengeLists = VexoExperiments::DailyChallengeLists;

  // The 24 names of the game's experiment request, in request order.
  static const std::vector<std::string>& Names();
  // Every experiment of the set with its default assignment.
  static std::map<std::string, ExperimentConfig> Defaults();
  // Answers the whole set on `server`; an override replaces an experiment's whole assignment.
  static void Register(ServicesServer& server, const std::map<std::string, ExperimentConfig>& overrides = {});

  // The offers switched on for hand runs and the harness: exclusive offers of every type (one of
  // them short, so rotation shows within a minute), the win offer filling by half a prize per win,
  // and the themed decks and backgrounds they grant, served from `contentAddress`.
  static std::map<std::string, ExperimentConfig> Offers(const std::string& contentAddress);

  // The daily missions switched on for tests, hand runs and the harness: three missions a day, new
  // ones at 05:00 server time, every mission's target 1 to 5 by difficulty, each paying 2 hints and
  // a shuffle. `firstDay` is the first day's list, (code, description key) in order.
  using MissionTemplates = std::vector<std::pair<std::string, std::string>>;
  static std::map<std::string, ExperimentConfig> Missions(
      const MissionTemplates& firstDay = {{"P", "PlayGame"}, {"H", "UseHint"}, {"O", "OpenDailyMissions"}});
  // A mission list variable of that set: each (code, description key) with the targets 1 to 5 for
  // the difficulties D to S.
  static std::string MissionTypes(const MissionTemplates& templates);

  // "NAME=VARIANT[:KEY=VALUE,...]"; false for a text without "=".
  static bool ParseSpec(const std::string& spec, std::string& name, ExperimentConfig& config);
  // One variable of one experiment, "NAME:KEY=VALUE", VALUE taken as it stands (a list in JSON, commas
  // and all); false without ":" before "=" or without a key.
  struct Variable {
    std::string experiment, key, value;
  };
  static bool ParseVariable(const std::string& spec, Variable& variable);
  // The set's own assignment of `name` (control for one it does not name), with the variable set.
  static void SetVariable(std::map<std::string, ExperimentConfig>& set, const Variable& variable);

  // The deal list of a month (1 to 12): 31 lines, one a day, each the 52 card numbers of the
  // day's deck order joined by ",". The same text at every call.
  static std::string MonthList(int month);
};

}  // namespace Loopback
