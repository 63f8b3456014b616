/*
 * Assembles the part of the game scene that the mission tests need and feeds it the inputs that
 * would otherwise come from the network or the game. The constructor prepares process-wide state,
 * Build creates the objects and links them, and the remaining helpers deliver server replies and
 * bus events. Build has to run before Reply, because the coordinator pointers are null until then.
 */
#include "tests/customization/missions/MissionSceneSupport.h"

#include "core/aids/EasyToWinManager.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/DailyChallengeMissionFacts.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"

// The managers are singletons that outlive a test, so their flow flags are reset by hand. The base
// constructor has already emptied the preferences, so the records are read from a cleared store,
// and the first-time flag written below isn't wiped again.
MissionSceneTest::MissionSceneTest() {
  Engine::Settings::Set(DailyChallengeCoordinator::WebAddressSetting, "http://127.0.0.1:9");
  Engine::Reachability::SetOnline(true);
  DailyChallengeManager::Instance().ReadStoredRecords();
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
  EasyToWinManager::Instance().IsWinnableHandFlowActive = false;
  IDailyChallengeOperations::Install(operations);
  // The missions read the scene's daily challenge as in the running game.
  DailyChallengeMissionFacts::Install();
  // The daily challenge's own first-time notices are not what these tests look at.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::DailyChallengeDidShowFirstTimePopup, 1);
}

// Undoes the process-wide installs and the address setting, so that a later test doesn't reach
// this fixture's operations.
MissionSceneTest::~MissionSceneTest() {
  IDailyChallengeOperations::Install(nullptr);
  IDailyMissionChallenge::Install(nullptr);
  Engine::Settings::Set(DailyChallengeCoordinator::WebAddressSetting, "");
}

void MissionSceneTest::Build() {
  Engine::GameObject* queueObject = Engine::GameObject::Create("TaskQueue");
  queueObject->SetTag(SolitaireTaskQueue::Tag);
  queue = queueObject->AddComponent<SolitaireTaskQueue>();
  Engine::GameObject* screen = Engine::GameObject::Create("Notifications");
  toast = Engine::GameObject::Create("Toast", screen)->AddComponent<DailyMissionProgressNotification>();
  banner = Engine::GameObject::Create("Banner", screen)->AddComponent<DailyMissionCompletedNotification>();
  Engine::GameObject* board = Engine::GameObject::Create("Board");
  board->SetTag(DailyMissionCoordinator::Tag);
  missions = board->AddComponent<DailyMissionCoordinator>();
  // The notifications are linked by hand before Build returns, so they are set by the first frame
  // a test steps.
  missions->progressNotification = toast;
  missions->completedNotification = banner;
  daily = board->AddComponent<DailyChallengeCoordinator>();
}

// Hands the coordinator the reply text directly, with the time as a bare JSON number: Reply(5)
// delivers {"timestamp":5}.
void MissionSceneTest::Reply(std::int64_t timestamp) {
  daily->TimeStampReceived("{\"timestamp\":" + std::to_string(timestamp) + "}");
}

void MissionSceneTest::ExperimentsArrive() {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
}

// Suits events without a payload; listeners that expect an argument need a typed broadcast.
void MissionSceneTest::Post(std::string_view name) {
  SolitaireMessenger::Broadcast<>(name);
}
