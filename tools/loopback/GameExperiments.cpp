/*
 * Builds the experiment assignments the loopback services hand out, as a map from experiment name
 * to variant and text variables. Defaults gives the base set, while Missions and Offers give just
 * the experiments they switch on, in the form Register takes as overrides. Register lays overrides
 * over the defaults and passes the result to the server. ParseSpec and ParseVariable turn texts
 * into such changes, and SetVariable puts one variable into an override map.
 */
#include "tools/loopback/GameExperiments.h"

#include "operations/VexoExperiments.h"
#include "tools/loopback/ContentService.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <numeric>

namespace Loopback {

const std::vector<std::string>& GameExperiments::Names() {
  static const std::vector<std::string> names(VexoExperiments::Requested.begin(), VexoExperiments::Requested.end());
  return names;
}

std::string GameExperiments::MonthList(int month) {
  std::string text;
  // A fixed linear congruential sequence per month and day shuffles the deck, so lists are stable.
  for (int day = 1; day <= 31; ++day) {
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 1);
    // Month 3, day 7 seeds from 307, and no two days of the year share a number. Unsigned overflow
    // wraps by definition, so the lists come out the same on every platform.
    std::uint32_t state = static_cast<std::uint32_t>(month * 100 + day) * 2654435761u;
    // A Fisher-Yates shuffle: position i swaps with one from 0 to i, so each card number stays in
    // the deck exactly once. The shift drops the generator's lowest bits, which repeat with short
    // periods.
    for (int i = 51; i > 0; --i) {
      state = state * 1664525u + 1013904223u;
      std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>((state >> 8) % (i + 1))]);
    }
    // The separator goes before each day but the first, so the text has 31 lines and no empty one
    // at the end.
    if (day > 1) text += '\n';
    for (std::size_t i = 0; i < deck.size(); ++i) {
      if (i > 0) text += ',';
      text += std::to_string(deck[i]);
    }
  }
  return text;
}

std::map<std::string, ExperimentConfig> GameExperiments::Defaults() {
  std::map<std::string, ExperimentConfig> set;
  for (const std::string& name : Names()) set[name] = ExperimentConfig{"control", {}, {}};
  static constexpr std::array<const char*, 12> months = {"january",   "february", "march",    "april",
                                                         "may",       "june",     "july",     "august",
                                                         "september", "october",  "november", "december"};
  ExperimentConfig lists{"Variant1", {}, {}};
  for (std::size_t m = 0; m < months.size(); ++m) lists.variables[months[m]] = MonthList(static_cast<int>(m) + 1);
  set[DailyChallengeLists] = lists;
  return set;
}

void GameExperiments::Register(ServicesServer& server, const std::map<std::string, ExperimentConfig>& overrides) {
  std::map<std::string, ExperimentConfig> set = Defaults();
  // The whole entry is replaced: an override of the lists experiment that gives only a variant
  // loses the twelve monthly lists. A name outside the default set is added.
  for (const auto& [name, config] : overrides) set[name] = config;
  for (const auto& [name, config] : set) server.SetExperiment(name, config);
}

std::string GameExperiments::MissionTypes(const MissionTemplates& templates) {
  nlohmann::json missions = nlohmann::json::array();
  for (const auto& [code, key] : templates) {
    nlohmann::json parameters = nlohmann::json::array();
    int target = 1;
    for (const char* grade : {"D", "C", "B", "A", "S"}) {
      // The JSON library reads a braced list of pairs that start with strings as an object, so the
      // first entry is {"difficulty":"D","parameter":1} and the last pairs S with 5.
      parameters.push_back({{"difficulty", grade}, {"parameter", target++}});
    }
    missions.push_back({{"code", code}, {"descriptionKey", key}, {"parameters", parameters}});
  }
  return nlohmann::json{{"missions", missions}}.dump();
}

std::map<std::string, ExperimentConfig> GameExperiments::Missions(const MissionTemplates& firstDay) {
  std::map<std::string, ExperimentConfig> set;
  set["Ruzaruvi_DailyMission"] = {
      "Variant1",
      {{"dailyMissionAmount", "3"},
       {"missionResetHour", "5"},
       {"daysToUpdateDifficultyLevel", "2"},
       {"difficultyDistribution",
        R"({"veryEasy":["D","D","D"],"easy":["C","C","C"],"normal":["B","B","B"],"hard":["A","A","A"],"veryHard":["S","S","S"]})"}},
      ""};
  // Parsed rather than kept as text, so that it nests as JSON under each grade below instead of
  // becoming an escaped string.
  const auto bundle =
      nlohmann::json::parse(R"([{"rewards":[{"type":"Hint","amount":2},{"type":"Shuffle","amount":1}]}])");
  set["Ruzaruvi_DailyMission_List"] = {
      "Variant1",
      {{"startMissions", MissionTypes(firstDay)},
       {"engagementMissions", MissionTypes({{"S", "UseShuffle"}, {"O", "OpenDailyMissions"}})},
       {"eventMissions", MissionTypes({{"EO", "EarnExclusiveOffer"}, {"H", "UseHint"}})},
       {"playMissions", MissionTypes({{"W", "WinGame"}, {"WU", "WinGameWithoutUndo"}, {"P", "PlayGame"}})},
       {"rewards", nlohmann::json{{"D", bundle}, {"C", bundle}, {"B", bundle}, {"A", bundle}, {"S", bundle}}.dump()}},
      ""};
  return set;
}

std::map<std::string, ExperimentConfig> GameExperiments::Offers(const std::string& contentAddress) {
  std::map<std::string, ExperimentConfig> set;
  ExperimentConfig exclusive{"Variant1", {}, {}};
  exclusive.variables["CloseButtonDelay"] = "1";
  exclusive.variables["SessionMaxShowCount"] = "7";
  exclusive.variables["IntervalCount"] = "1";
  // The pieces join into one JSON array, so the commas between offers and before a split-off
  // "Items" must stay inside them.
  exclusive.variables["OfferData"] =
      R"([{"Id":"hints3","RequiredAdCount":2,"Duration":900,"Type":0,"Items":[{"Key":"Hint","Count":3}]},)"
      R"({"Id":"shuffles2","RequiredAdCount":1,"Duration":40,"Type":0,"Items":[{"Key":"Shuffle","Count":2}]},)"
      R"({"Id":"both2","RequiredAdCount":2,"Duration":1800,"Type":1,)"
      R"("Items":[{"Key":"Hint","Count":2},{"Key":"Shuffle","Count":2}]},)"
      R"({"Id":"deckRoyals","RequiredAdCount":2,"Duration":3600,"Type":2,"Items":[{"Key":"Royals","Count":5}]},)"
      R"({"Id":"backgroundMeadow","RequiredAdCount":2,"Duration":3600,"Type":3,)"
      R"("Items":[{"Key":"Meadow","Count":5}]}])";
  set[VexoExperiments::ExclusiveOffer] = exclusive;
  ExperimentConfig win{"Variant1", {}, {}};
  for (const char* name : {"NormalProgressIncrease", "EasyToWinProgressIncrease", "DailyChallengeProgressIncrease"}) {
    win.variables[name] = "0.5";
  }
  win.variables["DailyChallengeSpecialEventProgressIncrease"] = "1";
  win.variables["DeckFavoriteProbabilityBoost"] = "1";
  win.variables["BackgroundFavoriteProbabilityBoost"] = "1";
  win.variables["Items"] = R"({"Items":[{"Key":"Royals","Type":"Deck","Probability":1,"Durability":5},)"
                           R"({"Key":"Ocean","Type":"Deck","Probability":1,"Durability":5},)"
                           R"({"Key":"Meadow","Type":"Background","Probability":1,"Durability":5},)"
                           R"({"Key":"Dusk","Type":"Background","Probability":1,"Durability":5}]})";
  set[VexoExperiments::WinOffer] = win;
  // The decks and backgrounds experiments use the variant the content server has art for, not
  // "Variant1" like the offers above.
  ExperimentConfig decks{ContentService::Variant, {}, {}};
  decks.variables["decks"] = ContentService::DecksCatalogue();
  decks.variables["endpoint"] = contentAddress;
  set[ContentService::DeckExperiment] = decks;
  ExperimentConfig backgrounds{ContentService::Variant, {}, {}};
  backgrounds.variables["backgrounds"] = ContentService::BackgroundsCatalogue();
  set[ContentService::BackgroundExperiment] = backgrounds;
  return set;
}

bool GameExperiments::ParseSpec(const std::string& spec, std::string& name, ExperimentConfig& config) {
  auto eq = spec.find('=');
  if (eq == std::string::npos) return false;
  // Cleared only once the "=" is found, so a refused text leaves both outputs as they were, and an
  // accepted one keeps nothing from an earlier use of config.
  config = ExperimentConfig{};
  name = spec.substr(0, eq);
  std::string rest = spec.substr(eq + 1);
  auto colon = rest.find(':');
  config.variant = rest.substr(0, colon);
  if (colon == std::string::npos) return true;
  std::string vars = rest.substr(colon + 1);
  std::size_t start = 0;
  while (start <= vars.size()) {
    std::size_t comma = vars.find(',', start);
    std::string pair = vars.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    auto e = pair.find('=');
    // A piece without "=" is skipped, and a repeated key keeps its last value. Commas separate the
    // pieces, so a value cannot contain one here; ParseVariable accepts such values.
    if (e != std::string::npos) config.variables[pair.substr(0, e)] = pair.substr(e + 1);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

bool GameExperiments::ParseVariable(const std::string& spec, Variable& variable) {
  const auto colon = spec.find(':');
  const auto eq = spec.find('=');
  // For "Exp:key=a,b" the colon is at 3 and the first "=" at 7, so the key has 7 - 3 - 1 = 3
  // characters. In "Exp:=a" the two stand side by side, the key would be empty, and the text is
  // refused.
  if (colon == std::string::npos || eq == std::string::npos || colon == 0 || eq <= colon + 1) return false;
  variable = {spec.substr(0, colon), spec.substr(colon + 1, eq - colon - 1), spec.substr(eq + 1)};
  return true;
}

void GameExperiments::SetVariable(std::map<std::string, ExperimentConfig>& set, const Variable& variable) {
  auto found = set.find(variable.experiment);
  if (found == set.end()) {
    // Register replaces whole assignments, so a new entry has to start from the default one:
    // changing only "march" then keeps the other eleven months.
    const std::map<std::string, ExperimentConfig> defaults = Defaults();
    auto own = defaults.find(variable.experiment);
    found = set.emplace(variable.experiment, own != defaults.end() ? own->second : ExperimentConfig{"control", {}, {}})
                .first;
  }
  found->second.variables[variable.key] = variable.value;
}

}  // namespace Loopback
