#include "tests/customization/CustomizationTestSupport.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/game/Setting.h"
#include "core/game/SettingsManager.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/ContentManager.h"
#include "customization/ContentUpdateManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "tools/loopback/ContentService.h"

// An unknown experiment and an unknown variable both give nullopt, which keeps "absent" apart from
// a variable set to an empty string.
std::optional<std::string> TestCustomizationOperations::GetVariableValueForExperiment(const std::string& experiment,
                                                                                      const std::string& variable) {
  auto e = experiments.find(experiment);
  if (e == experiments.end()) { return std::nullopt; }
  auto v = e->second.find(variable);
  if (v == e->second.end()) { return std::nullopt; }
  return v->second;
}

// Each argument is added with a space before it, even an empty one, so an empty argument shows in
// the log as a doubled or trailing space that expected lines must contain.
void TestCustomizationOperations::SendEvent(const std::string& name, const std::vector<std::string>& arguments) {
  std::string line = name;
  for (const std::string& a : arguments) { line += " " + a; }
  log.push_back(line);
}

void TestCustomizationOperations::ActivateLoadingScreen(bool waitForDeck, bool waitForBackground) {
  log.push_back(std::string("cover shown") + (waitForDeck ? " deck" : "") + (waitForBackground ? " background" : ""));
}

CustomizationTest::CustomizationTest() {
  SolitaireMessenger::ClearRegistrations();
  Engine::Preferences::DeleteAll();
  SettingsManager::Instance().UpdateSetting(Setting::SmallCards, false);
  // Cleared a second time so that the bus is empty even if the settings call above registered a
  // listener.
  SolitaireMessenger::ClearRegistrations();
  ICustomizationOperations::Install(operations);
  ContentManager::Reset();
  ContentUpdateManager::Instance().Reset();
  DeckCustomizationManager::Instance().Reset();
  BackgroundCustomizationManager::Instance().Reset();
  EXPECT_TRUE(server.Start());
  http.SetCompletionPoster([this](Engine::Net::HttpService::Action action) { completions.Post(std::move(action)); });
  // The process id and the test name keep test processes running side by side out of each other's
  // cache; the removal below covers a folder left under the same name.
  cache = std::filesystem::temp_directory_path() / ("customization-test-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(cache);
  content.SetCacheFolder(cache);
  ContentManager::UseSystem(&content);
  Engine::GameObject::Create("TaskQueue")
      ->AddComponent<SolitaireTaskQueue>()
      ->GetGameObject()
      ->SetTag(SolitaireTaskQueue::Tag);
}

// The body runs before the members are destroyed, so the global references to `content` and
// `operations` are withdrawn while both objects still exist.
CustomizationTest::~CustomizationTest() {
  ContentManager::UseSystem(nullptr);
  ContentManager::Reset();
  ContentUpdateManager::Instance().Reset();
  DeckCustomizationManager::Instance().Reset();
  BackgroundCustomizationManager::Instance().Reset();
  ICustomizationOperations::Install(nullptr);
  SolitaireMessenger::ClearRegistrations();
  std::filesystem::remove_all(cache);
}

// Only fills the map; coordinators hear of it when ExperimentsArrive broadcasts. Both limits go
// into both catalogues, while the server address is given through the deck experiment alone.
void CustomizationTest::SetExperiments(int durabilityLimit, int unlockLimit) {
  auto& decks = operations->experiments[DeckCustomizationCoordinator::Experiment];
  decks["decks"] = Loopback::ContentService::DecksCatalogue(durabilityLimit, unlockLimit);
  decks["endpoint"] = Address();
  decks["buttonHighlightCount"] = std::to_string(3);
  operations->experiments[BackgroundCustomizationCoordinator::Experiment]["backgrounds"] =
      Loopback::ContentService::BackgroundsCatalogue(durabilityLimit, unlockLimit);
}

void CustomizationTest::ExperimentsArrive() {
  // Set before the broadcast, so a listener that asks for availability while handling the event
  // already gets true.
  operations->experimentsAvailable = true;
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
}

DeckCustomizationCoordinator& CustomizationTest::BuildDeck() {
  Engine::GameObject* board = Engine::GameObject::Create("Board");
  board->SetTag(DeckCustomizationCoordinator::Tag);
  deck = board->AddComponent<DeckCustomizationCoordinator>();
  app.StepFrames(1);
  return *deck;
}

BackgroundCustomizationCoordinator& CustomizationTest::BuildBackground() {
  Engine::GameObject* canvas = Engine::GameObject::Create("Background");
  canvas->SetTag(BackgroundCustomizationCoordinator::Tag);
  auto* table = canvas->AddComponent<Engine::SpriteRenderer>();
  background = canvas->AddComponent<BackgroundCustomizationCoordinator>();
  // Wired by hand before the first frame, so the coordinator has its renderer when that frame
  // runs.
  background->_table = table;
  app.StepFrames(1);
  return *background;
}

void CustomizationTest::SettleAll() {
  Settle([this] { return content.PendingRequests() == 0; });
  // One more pump, for work that the last completion may have queued in the content system.
  content.Pump();
}

void CustomizationTest::NewGame() {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
  // Counts two turns for each coordinator built and fills the cycle up to 11 with tasks that carry
  // no callback: 7 fillers with both built, 9 with one, 11 with none.
  const int own = (deck ? 2 : 0) + (background ? 2 : 0);
  for (int i = own; i < 11; ++i) {
    SolitaireTaskQueue::MainTaskQueue()->PassTask(SolitaireTask{SolitaireTaskType::TrophyPopup, nullptr});
  }
  SettleAll();
}
