/*
 * Checks the object that carries `OperationServices` in two settings. The first fixture launches
 * the whole game and inspects the object found by its tag, its link to `Initializer`, and the
 * notices and loading cover driven through the customization interface. The second builds the
 * object alone in a registered scene, wraps the hook that adds the other components, and uses a
 * later object as witness to the order of waking. Results from inside the scene builder and
 * `Awake` travel back to the test body through static variables, which have to be reset before the
 * scene loads.
 */
#include "app/scenes/OperationsObjectBuilder.h"

#include "daily_challenge/DailyChallengeManager.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "operations/DataTransitionOperation.h"
#include "operations/ForceUpdateManager.h"
#include "operations/ICustomizationOperations.h"
#include "operations/IdentityManager.h"
#include "operations/LocalNotificationOperation.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "shell/boot/Initializer.h"
#include "shell/main/LoadingScreen.h"
#include "shell/toolbar/ToolbarActionPopup.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Names come out in component order, so comparing the list also checks the order of adding. A
// component of none of the four kinds adds no name, so a matching list does not rule out further
// components.
std::vector<std::string> ComponentKinds(Engine::GameObject& object) {
  std::vector<std::string> kinds;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Engine::Component* c = object.ComponentAt(i);
    if (dynamic_cast<OperationServices*>(c)) { kinds.emplace_back("OperationServices"); }
    if (dynamic_cast<LocalNotificationOperation*>(c)) { kinds.emplace_back("LocalNotificationOperation"); }
    if (dynamic_cast<DataTransitionOperation*>(c)) { kinds.emplace_back("DataTransitionOperation"); }
    if (dynamic_cast<ForceUpdateManager*>(c)) { kinds.emplace_back("ForceUpdateManager"); }
  }
  return kinds;
}

class OperationsObjectInTheGameTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "operations-object-test"; }
};

TEST_F(OperationsObjectInTheGameTest, CarriesTheRootThenItsThreeComponentsAllStarted) {
  Launch();
  Engine::GameObject* object = Engine::GameObject::FindWithTag(OperationServices::Tag);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(ComponentKinds(*object), (std::vector<std::string>{"OperationServices", "LocalNotificationOperation",
                                                               "DataTransitionOperation", "ForceUpdateManager"}));
  // Goes over every component, including kinds that `ComponentKinds` leaves out; the streamed
  // index tells which one was not awake.
  for (int i = 0; i < object->ComponentCount(); ++i) { EXPECT_TRUE(object->ComponentAt(i)->IsAwake()) << i; }
  EXPECT_EQ(LocalNotificationOperation::MainOperation(), object->GetComponent<LocalNotificationOperation>());
}

TEST_F(OperationsObjectInTheGameTest, TheStartupWiringNamesTheRootsPlayerAndReportsToItsAnalytics) {
  Launch();
  OperationServices* services = OperationServices::MainOperationServices();
  ASSERT_NE(services, nullptr);
  const std::string id = services->IdentityManager().PlayerId();
  // An empty id on the root has to read as "0" through `Initializer`, while an id such as "abc"
  // has to come through unchanged, so the check holds whether or not the root has an id yet.
  EXPECT_EQ(Initializer::PlayerId(), id.empty() ? "0" : id);
  ASSERT_TRUE(Initializer::AnalyticsSource);
  EXPECT_NE(Initializer::AnalyticsSource(), nullptr);
}

TEST_F(OperationsObjectInTheGameTest, CustomizationsCoverAndNoticesReachTheScreens) {
  Launch();
  ICustomizationOperations& customization = ICustomizationOperations::Current();
  // A rewarded flow puts the cover up long after the start cover has lifted (a tag look-up no longer
  // finds it then).
  auto* cover = Engine::GameObject::FindObjectOfType<LoadingScreen>(true);
  ASSERT_NE(cover, nullptr);
  // Stops at the first frame without the cover; the limit of 600 steps turns a cover that never
  // lifts into a failure below instead of an endless loop.
  for (int i = 0; i < 600 && cover->IsShown(); ++i) { app->Step(); }
  ASSERT_FALSE(cover->IsShown()) << "the start cover lifts";
  customization.ActivateLoadingScreen(true, false);
  EXPECT_TRUE(cover->IsShown()) << "it waits for the deck";
  customization.HideLoadingScreen();
  // No frame is stepped between the calls and the checks, so both showing and hiding must take
  // effect within the call itself.
  EXPECT_FALSE(cover->IsShown());

  struct Case {
    ICustomizationOperations::Notice notice;
    ToolbarActionPopupContent content;
  };
  const Case cases[] = {
      {ICustomizationOperations::Notice::DeckNewItem, ToolbarActionPopupContent::DeckNewItem},
      {ICustomizationOperations::Notice::BackgroundNewItem, ToolbarActionPopupContent::BackgroundNewItem},
      {ICustomizationOperations::Notice::DeckDrained, ToolbarActionPopupContent::DeckDrained},
      {ICustomizationOperations::Notice::BackgroundDrained, ToolbarActionPopupContent::BackgroundDrained},
  };
  ToolbarActionPopup* popup = ToolbarActionPopup::Main();
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.notice));
    // Counted afresh for each notice, so the final 1 means this notice's callback ran exactly
    // once.
    int closed = 0;
    customization.ShowNotice(
        c.notice, "Worn out", [&closed] { ++closed; }, nullptr);
    EXPECT_EQ(closed, 0) << "the bubble is up, not closed at once";
    EXPECT_EQ(popup->ShownContent(), c.content);
    // The 60 frames let the bubble go and its callback run while `closed` still exists, before the
    // next notice is asked for.
    Play("key back\nframes 60");
    EXPECT_EQ(closed, 1) << "closed once the bubble has gone";
  }
}

TEST_F(OperationsObjectInTheGameTest, TheGameTypeOfAGameStartFollowsTheDailyChallengesFlow) {
  Launch();
  // With true first, the second pass also proves that the game type returns to normal after a
  // daily challenge.
  for (bool daily : {true, false}) {
    SCOPED_TRACE(daily);
    DailyChallengeManager::Instance().IsDailyChallengeFlowActive = daily;
    QTrackEvents::SendGameStart(true, "new_game");
    EXPECT_EQ(QTrackEvents::GameType, daily ? QTrackEvents::DailyChallengeGameType : QTrackEvents::NormalGameType);
  }
}

// The builder's operations object alone in a scene, with an object built after it, as the game scene has.
class OperationsObjectStartupTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "operations-startup-test"; }

  void SetUp() override {
    GameFolderTest::SetUp();
    Engine::DataFolders folders = Engine::DataFolders::UnderRoot(dir);
    std::string error;
    ASSERT_TRUE(folders.Create(error)) << error;
    // The folders are made current before the application is constructed, the same order `Launch`
    // keeps in the full game.
    Engine::DataFolders::SetCurrent(folders);
    Engine::ApplicationOptions options;
    options.preferencesFolder = folders.data;
    app = std::make_unique<Engine::Application>(options);
  }
  void TearDown() override {
    // `app` is still null when `SetUp` stopped at the folder check.
    if (app) {
      app->QuitNow();
      app.reset();
    }
    // These statics outlive the application, so they are cleared for the next test in the process.
    Initializer::PlayerIdSource = nullptr;
    Initializer::AnalyticsSource = nullptr;
    Engine::Settings::Clear();
    GameFolderTest::TearDown();
  }

  std::unique_ptr<Engine::Application> app;
};

// Notes, when it wakes, whether the operations object's components are awake already.
class NextObject : public Engine::Component {
 public:
  void Awake() override {
    Engine::GameObject* operations = Engine::GameObject::FindWithTag(OperationServices::Tag);
    woke = operations ? ComponentKinds(*operations) : std::vector<std::string>{};
    forceUpdateAwake = operations && operations->GetComponent<ForceUpdateManager>() &&
                       operations->GetComponent<ForceUpdateManager>()->IsAwake();
  }
  // Static because the scene builder creates the component and the test keeps no pointer to it.
  static inline std::vector<std::string> woke;
  static inline bool forceUpdateAwake = false;
};

TEST_F(OperationsObjectStartupTest, TheThreeComponentsWakeInTheRootsCreationStepOnceItsServicesAreReady) {
  struct Seen {
    bool called = false;
    bool servicesReady = false;
    std::vector<std::string> before;
    std::string playerBefore;
    bool analyticsBefore = true;
  };
  static Seen seen;
  // A static is initialised only once, so a repeated run needs this assignment to start clean.
  seen = Seen{};
  NextObject::woke.clear();
  NextObject::forceUpdateAwake = false;
  Engine::SceneManager::RegisterBuilder("OperationsObjectStartupTest", [](Engine::Scene&) {
    Engine::GameObject* object = OperationsObjectBuilder::Build();
    auto* services = object->GetComponent<OperationServices>();
    // Before the scene wakes there is neither a player nor analytics, as before the root existed.
    seen.playerBefore = Initializer::PlayerId();
    seen.analyticsBefore = Initializer::AnalyticsSource && Initializer::AnalyticsSource() != nullptr;
    auto add = services->_addOperationComponents;
    // A failure here leaves only the lambda, with the hook unwrapped and "Next" never created;
    // `seen.called` then stays false and stops the test body too.
    ASSERT_TRUE(add);
    services->_addOperationComponents = [services, add](Engine::GameObject& o) {
      seen.called = true;
      seen.servicesReady = services->ServicesReady();
      // Taken before `add` runs, so the list must hold the root alone.
      seen.before = ComponentKinds(o);
      add(o);
    };
    // Created after the operations object, so its `Awake` sees whether the added components woke
    // with the root or only later.
    Engine::GameObject::Create("Next")->AddComponent<NextObject>();
  });
  ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("OperationsObjectStartupTest"));

  EXPECT_EQ(seen.playerBefore, "0");
  EXPECT_FALSE(seen.analyticsBefore);
  ASSERT_TRUE(seen.called);
  EXPECT_TRUE(seen.servicesReady) << "the components find the services built when they wake";
  EXPECT_EQ(seen.before, (std::vector<std::string>{"OperationServices"}));
  EXPECT_EQ(NextObject::woke, (std::vector<std::string>{"OperationServices", "LocalNotificationOperation",
                                                        "DataTransitionOperation", "ForceUpdateManager"}));
  EXPECT_TRUE(NextObject::forceUpdateAwake) << "woken before the next object of the scene";
  EXPECT_NE(Initializer::AnalyticsSource(), nullptr);

  // Once the root has released its services, the wiring has no player and no analytics again.
  Engine::GameObject::DestroyImmediate(Engine::GameObject::FindWithTag(OperationServices::Tag));
  EXPECT_EQ(Initializer::PlayerId(), "0");
  // The source is still called here: what changes is its answer, not whether it is set.
  EXPECT_EQ(Initializer::AnalyticsSource(), nullptr);
}

}  // namespace
