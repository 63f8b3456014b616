#include "tests/customization/missions/MissionTestSupport.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/prefs/Preferences.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/util/DateTime.h"

#include <cstdlib>
#include <ctime>

namespace Json = Qavix::Core::Json;

// An unknown experiment and an unknown variable both read as absent. A variable set to an empty
// text is still returned as a value, so tests can tell the two situations apart. Using find keeps
// a lookup from adding entries to the maps.
std::optional<std::string> TestConfiguration::GetVariableValueForExperiment(const std::string& experiment,
                                                                            const std::string& variable) {
  auto found = variables.find(experiment);
  if (found == variables.end()) { return std::nullopt; }
  auto value = found->second.find(variable);
  if (value == found->second.end()) { return std::nullopt; }
  return value->second;
}

// Keys come round in turn: deckA, deckB, then deckA again. The check for an empty list also avoids
// a modulo by zero, and the counter doesn't advance in that case.
std::string TestCustomization::GetRandomDeckKey() {
  return deckKeys.empty() ? "" : deckKeys[_nextDeck++ % deckKeys.size()];
}

std::string TestCustomization::GetRandomBackgroundKey() {
  return backgroundKeys.empty() ? "" : backgroundKeys[_nextBackground++ % backgroundKeys.size()];
}

// The grant is recorded before the message goes out, so a listener can already find it. One
// message is posted per call, whatever the amount.
void TestCustomization::AddDeckAmount(const std::string& key, int amount) {
  grants.push_back("Deck " + key + " " + std::to_string(amount));
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyMissionDeckDurabilityIncreased);
}

void TestCustomization::AddBackgroundAmount(const std::string& key, int amount) {
  grants.push_back("Background " + key + " " + std::to_string(amount));
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyMissionBackgroundDurabilityIncreased);
}

// The returned function holds a pointer to this object, which must outlive it. Copies of the
// function share one script and one state.
DailyMissionFactory::RandomRange ScriptedRandom::Source() {
  return [this](int min, int max) { return Draw(min, max); };
}

int ScriptedRandom::Draw(int min, int max) {
  // An empty range returns min without using up a scripted value or advancing the state.
  if (max <= min) { return min; }
  if (!script.empty()) {
    const int value = script.front();
    script.pop_front();
    // These checks don't stop the test: a scripted value outside the range is reported and still
    // returned.
    EXPECT_GE(value, min);
    EXPECT_LT(value, max);
    return value;
  }
  // The state must not be 0, since shifts and xors would keep it there; the constructor replaces a
  // seed of 0 with 1. From state 1 the three steps give 270369, so Draw(0, 10) returns 9.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return min + static_cast<int>(_state % static_cast<std::uint32_t>(max - min));
}

// The description key is rebuilt from the code in the same way as in Template, so a different key
// set on a type isn't written out.
std::string TypeListJson(const std::vector<DailyMissionType>& types) {
  Json::JsonArray list;
  for (const DailyMissionType& type : types) {
    Json::JsonArray parameters;
    for (const DailyMissionTypeParameter& parameter : type.parameters) {
      parameters.emplace_back(
          Json::JsonObject{{"difficulty", parameter.difficulty}, {"parameter", parameter.parameter}});
    }
    list.emplace_back(Json::JsonObject{
        {"code", type.code}, {"descriptionKey", "key" + type.code}, {"parameters", Json::JsonValue(parameters)}});
  }
  return Json::Serialize(Json::JsonValue(Json::JsonObject{{"missions", Json::JsonValue(list)}}));
}

DailyMissionType Template(const std::string& code, std::vector<DailyMissionTypeParameter> parameters) {
  return DailyMissionType{code, "key" + code, std::move(parameters)};
}

// Bundles(3) gives each of the five grades the rewards Hint 1, Hint 2 and Hint 3, so the amount
// shows which bundle was picked. A count of 0 leaves the grades empty.
DailyMissionTypeRewardList Bundles(int bundles, const std::string& type) {
  std::vector<DailyMissionTypeReward> grade;
  for (int i = 0; i < bundles; ++i) { grade.push_back(DailyMissionTypeReward{{{type, i + 1}}}); }
  return DailyMissionTypeRewardList{grade, grade, grade, grade, grade};
}

// Each row repeats a single grade, so the grade for a level is the same whichever entry is used.
DailyMissionDifficultyDistribution Letters() {
  return DailyMissionDifficultyDistribution{
      {"D", "D", "D"}, {"C", "C", "C"}, {"B", "B", "B"}, {"A", "A", "A"}, {"S", "S", "S"}};
}

namespace {

// Each grade becomes an array of bundles, and each bundle an object with its own "rewards" array.
// A bundle of two rewards therefore stays one entry instead of becoming two choices.
std::string BundlesJson(const DailyMissionTypeRewardList& list) {
  auto grade = [](const std::vector<DailyMissionTypeReward>& bundles) {
    Json::JsonArray out;
    for (const DailyMissionTypeReward& bundle : bundles) {
      Json::JsonArray rewards;
      for (const DailyMissionTypeSingleReward& reward : bundle.rewards) {
        rewards.emplace_back(Json::JsonObject{{"type", reward.type}, {"amount", reward.amount}});
      }
      out.emplace_back(Json::JsonObject{{"rewards", Json::JsonValue(rewards)}});
    }
    return Json::JsonValue(out);
  };
  return Json::Serialize(Json::JsonValue(Json::JsonObject{
      {"D", grade(list.D)}, {"C", grade(list.C)}, {"B", grade(list.B)}, {"A", grade(list.A)}, {"S", grade(list.S)}}));
}

}  // namespace

MissionTest::MissionTest() {
  // The C library takes up a changed TZ through tzset, so the call has to follow setenv for local
  // times to be in UTC.
  setenv("TZ", "UTC", 1);
  tzset();
  SolitaireMessenger::ClearRegistrations();
  Engine::Preferences::DeleteAll();
  IDailyMissionConfiguration::Install(configuration);
  IDailyMissionCustomization::Install(customization);
}

// Members of derived fixtures are already destroyed here, so clearing the bus last removes
// whatever registrations they left behind.
MissionTest::~MissionTest() {
  IDailyMissionConfiguration::Install(nullptr);
  IDailyMissionCustomization::Install(nullptr);
  SolitaireMessenger::ClearRegistrations();
}

void MissionTest::UsableConfiguration(int amount, int resetHour, int daysToUpdate) {
  auto& mission = configuration->variables["Ruzaruvi_DailyMission"];
  mission["dailyMissionAmount"] = std::to_string(amount);
  mission["missionResetHour"] = std::to_string(resetHour);
  mission["daysToUpdateDifficultyLevel"] = std::to_string(daysToUpdate);
  mission["difficultyDistribution"] =
      R"({"veryEasy":["D","D","C"],"easy":["C","C","B"],"normal":["B","B","A"],"hard":["A","A","S"],"veryHard":["S","S","S"]})";
  // The parameter rises with the grade, so it reveals which grade a mission was made from: 4 means
  // A.
  const std::vector<DailyMissionTypeParameter> grades{{"D", 1}, {"C", 2}, {"B", 3}, {"A", 4}, {"S", 5}};
  auto& lists = configuration->variables["Ruzaruvi_DailyMission_List"];
  // Start missions offer grade D alone, with fixed parameters. Some codes recur in the lists
  // below, for example W and P among the play missions and H among the engagement missions.
  lists["startMissions"] =
      TypeListJson({Template("P", {{"D", 1}}), Template("W", {{"D", 1}}), Template("H", {{"D", 2}})});
  lists["engagementMissions"] = TypeListJson({Template("O", grades), Template("S", grades), Template("H", grades)});
  lists["eventMissions"] = TypeListJson({Template("EO", grades), Template("DD", grades), Template("BD", grades)});
  lists["playMissions"] =
      TypeListJson({Template("W", grades), Template("WS", grades), Template("WR", grades), Template("P", grades)});
  DailyMissionTypeRewardList bundles = Bundles(3);
  // Grade D gets a fourth bundle, the only one with two rewards, so the path for themed and
  // multiple rewards is covered as well.
  bundles.D.push_back(DailyMissionTypeReward{{{"Deck", 2}, {"Shuffle", 1}}});
  lists["rewards"] = BundlesJson(bundles);
}
