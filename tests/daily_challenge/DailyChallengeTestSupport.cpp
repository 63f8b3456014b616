/*
 * Supplies the fake operations, sample data and fixture on which the daily challenge tests run.
 * The fixture resets the process-wide state, such as preferences, settings, message bus and
 * managers, so that no test sees the leftovers of another. A test then builds the coordinator and
 * feeds it a server time and the deal lists, either step by step or in one go through Ready. What
 * the coordinator sends to the operations is kept as short text lines that a test can compare.
 */
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include "core/aids/EasyToWinManager.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/DailyMissionCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "sdk/foundation/util/DateTime.h"

#include <cstdlib>
#include <ctime>

// An unknown experiment and an unknown variable give the same empty result. Looking up with find
// keeps a query from adding entries to the map, as indexing would.
std::optional<std::string> TestOperations::GetVariableValueForExperiment(const std::string& experiment,
                                                                         const std::string& variable) {
  auto found = experiments.find(experiment);
  if (found == experiments.end()) { return std::nullopt; }
  auto value = found->second.find(variable);
  if (value == found->second.end()) { return std::nullopt; }
  return value->second;
}

void TestOperations::SendDailyChallengeGameStartEvent(int seed, bool fromCalendar, bool solved, bool specialEventActive,
                                                      int specialEventId) {
  // The three flags are written as digits without spaces between them: seed 5, from the calendar,
  // unsolved, with event 7 active gives "start 5 101 7".
  events.push_back("start " + std::to_string(seed) + " " + std::to_string(fromCalendar) + std::to_string(solved) +
                   std::to_string(specialEventActive) + " " + std::to_string(specialEventId));
}

void TestOperations::SendAdWatchClicked(const std::string& type, const std::string& gameType,
                                        const std::optional<std::string>&) {
  // The customization progress is not recorded, so a test cannot check it through these lines.
  events.push_back("click " + type + " " + gameType);
}

void TestOperations::SendAdStarted(const std::string& type, const std::string& gameType,
                                   const std::optional<std::string>&) {
  events.push_back("started " + type + " " + gameType);
}

void TestOperations::SendAdNotStarted(const std::string& type, const std::string& errorMessage,
                                      const std::string& gameType) {
  events.push_back("not started " + type + " " + errorMessage + " " + gameType);
}

std::string DeckLine(int dayOfMonth) {
  std::string line;
  for (int i = 0; i < 52; ++i) {
    if (i > 0) { line += ","; }
    // Rotates the numbers 1 to 52 by the day: day 1 gives 2, 3, up to 52 and then 1, and day 31
    // begins with 32. As 52 consecutive values are taken modulo 52, each card occurs once, and
    // days 1 to 31 all differ.
    line += std::to_string((i + dayOfMonth) % 52 + 1);
  }
  return line;
}

std::string MonthLines(int month) {
  static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string text;
  // The newline goes before each line but the first, so 31 days give 30 newlines and none at the
  // end. The month must be 1 to 12, as it indexes the table.
  for (int day = 1; day <= days[month - 1]; ++day) { text += (day > 1 ? "\n" : "") + DeckLine(day); }
  return text;
}

MonthlyProgress Month(int monthId, const std::vector<int>& solvedDays) {
  MonthlyProgress record = MonthlyProgressKeeper::CreateEmptyMonthlyProgress(monthId);
  // Days count from 1 and must lie within the month. They must also be distinct, since a repeated
  // day would raise totalWin twice for one solved entry.
  for (int day : solvedDays) {
    record.dailyProgress[static_cast<std::size_t>(day - 1)] = true;
    record.totalWin += 1;
  }
  return record;
}

DailyChallengeTest::DailyChallengeTest() {
  setenv("TZ", "UTC", 1);
  tzset();
  SolitaireMessenger::ClearRegistrations();
  Engine::Preferences::DeleteAll();
  Engine::Settings::Set(DailyChallengeCoordinator::WebAddressSetting, "http://127.0.0.1:9");
  Engine::Reachability::SetOnline(true);
  // The manager is a single instance that outlives each test, so it is reloaded after the
  // preferences are emptied; before that it would pick up the previous test's records.
  DailyChallengeManager::Instance().ReadStoredRecords();
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
  EasyToWinManager::Instance().IsWinnableHandFlowActive = false;
  IDailyChallengeOperations::Install(operations);
}

DailyChallengeTest::~DailyChallengeTest() {
  // This body runs before the members are destroyed, so the operations are uninstalled while app
  // still exists.
  IDailyChallengeOperations::Install(nullptr);
  SolitaireMessenger::ClearRegistrations();
  Engine::Settings::Set(DailyChallengeCoordinator::WebAddressSetting, "");
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
}

DailyChallengeCoordinator& DailyChallengeTest::Build() {
  Engine::GameObject* board = Engine::GameObject::Create("Board");
  board->SetTag(DailyChallengeCoordinator::Tag);
  board->AddComponent<DailyMissionCoordinator>();
  // The pointer does not own the component. A test that destroys the board has to reset it, or
  // Ready would take the old coordinator for a live one and skip Build.
  coordinator = board->AddComponent<DailyChallengeCoordinator>();
  return *coordinator;
}

void DailyChallengeTest::Reply(std::int64_t timestamp, const std::string& specialEvent) {
  // The event is pasted in as raw JSON and must be a complete value; when none is given the field
  // is left out altogether. The coordinator must have been built.
  std::string text = "{\"timestamp\":" + std::to_string(timestamp);
  if (!specialEvent.empty()) { text += ",\"special_event\":" + specialEvent; }
  coordinator->TimeStampReceived(text + "}");
}

void DailyChallengeTest::ListsArrive() {
  static constexpr const char* names[] = {"january", "february", "march",     "april",   "may",      "june",
                                          "july",    "august",   "september", "october", "november", "december"};
  for (int month = 1; month <= 12; ++month) {
    operations->experiments[DailyChallengeCoordinator::ListsExperiment][names[month - 1]] = MonthLines(month);
  }
  // Sent last, so that a listener reading the variables during the broadcast finds all twelve
  // months.
  SolitaireMessenger::Broadcast<>("DailyChallengeListsExperimentsAvailable");
}

DailyChallengeCoordinator& DailyChallengeTest::Ready(std::int64_t timestamp, const std::string& specialEvent) {
  if (!coordinator) { Build(); }
  // Both notices are marked as shown before the time and the lists arrive, so they already count
  // as seen when the coordinator handles those.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::DailyChallengeDidShowFirstTimePopup, 1);
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::DailyMissionFirstTimePopUpShowed, 1);
  Reply(timestamp, specialEvent);
  ListsArrive();
  return *coordinator;
}
