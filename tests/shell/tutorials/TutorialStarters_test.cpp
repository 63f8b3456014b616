/*
 * Checks the hand-over from an accepted popup to its tutorial: the shown flag is stored and the
 * tutorial started after the accepting call has returned. The fixture sets up a tagged task queue
 * and a tagged board whose coordinator holds a one-step tutorial for each of two types. Tests
 * watch three things together: the tutorial's active state, the stored flag, and whether the queue
 * has moved on to the action behind the popup's.
 */
#include "shell/tutorials/TutorialStarters.h"

#include "TutorialFixture.h"

#include "core/board/Board.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/prefs/Preferences.h"
#include "shell/tutorials/TutorialBase.h"
#include "shell/tutorials/TutorialCoordinator.h"

#include <functional>

namespace {
using TutorialTesting::TutorialFixture;

class OneStepTutorial : public TutorialBase {
 public:
  TutorialType type = TutorialType::Customization;
  TutorialType Type() const override { return type; }
  std::string Name() const override { return "One"; }
  // The step has no callbacks, so the tutorial stays active until a test completes the step.
  std::vector<std::shared_ptr<TutorialStep>> BuildTutorial() override {
    auto step = std::make_shared<TutorialStep>();
    step->StepName = "Only";
    return {step};
  }
};

class TutorialStartersTest : public TutorialFixture {
 protected:
  void SetUp() override {
    // Preferences are reached through static calls and not through this fixture, so flags stored
    // by another test are cleared to let each key read 0 at the start.
    Engine::Preferences::DeleteAll();
    Engine::GameObject* queueObject = Engine::GameObject::Create("Queue");
    queueObject->SetTag(SolitaireTaskQueue::Tag);
    queue = queueObject->AddComponent<SolitaireTaskQueue>();
    Engine::GameObject* board = Engine::GameObject::Create("Board");
    board->SetTag(Board::Tag);
    coordinator = board->AddComponent<TutorialCoordinator>();
    for (TutorialType type : {TutorialType::Customization, TutorialType::Missions}) {
      auto* t = board->AddComponent<OneStepTutorial>();
      t->type = type;
      coordinator->_tutorials.push_back(t);
    }
    Frame();
  }
  // Returns null for a type that was not added. Callers dereference the result unchecked, so they
  // may ask only for the two types from SetUp.
  TutorialBase* Tutorial(TutorialType type) const {
    for (TutorialBase* t : coordinator->_tutorials) {
      if (t->Type() == type) { return t; }
    }
    return nullptr;
  }
  SolitaireTaskQueue* queue = nullptr;
  TutorialCoordinator* coordinator = nullptr;
};

TEST_F(TutorialStartersTest, AnAcceptedPopupStoresItsFlagAndStartsItsTutorialOneFrameLater) {
  struct Case {
    const char* name;
    std::function<void()> accept;
    TutorialType type;
    const char* key;
    // Whether starting the tutorial also completes the popup's action in the queue. It does for
    // customization; for missions the action stays open until the test completes it.
    bool popupTurnEndsAtStart;
  };
  const Case cases[] = {
      {"customization", [] { TutorialStarters::CustomizationPopupAccepted(); }, TutorialType::Customization,
       TutorialStarters::CustomizationShownKey, true},
      {"missions", [] { TutorialStarters::MissionsPopupAccepted(); }, TutorialType::Missions,
       TutorialStarters::MissionsShownKey, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int nextTurns = 0;
    queue->AddAction([] {});  // the popup's turn
    // The empty action in front never completes itself, so this counter runs only once something
    // ends the popup's turn.
    queue->AddAction([&] { ++nextTurns; });
    c.accept();
    // Nothing may have happened yet inside the accepting call: neither the start nor the stored
    // flag.
    EXPECT_FALSE(Tutorial(c.type)->IsActive);
    EXPECT_EQ(Engine::Preferences::GetInt(c.key, 0), 0);
    Frame(2);
    EXPECT_TRUE(Tutorial(c.type)->IsActive);
    EXPECT_EQ(Engine::Preferences::GetInt(c.key, 0), 1);
    EXPECT_EQ(nextTurns, c.popupTurnEndsAtStart ? 1 : 0);
    // Ends the tutorial so that the next case is not refused because one is still running.
    Tutorial(c.type)->CurrentStep()->Complete();
    // Empties the queue for the next case. For missions the first call ends the popup's turn and
    // the second the counter's; for customization the start already ended the popup's, so one call
    // is enough.
    if (!c.popupTurnEndsAtStart) { queue->CompleteActiveAction(); }
    queue->CompleteActiveAction();
  }
}

// The features ask through the coordinator's requests, which hand over exactly as the starters do: the
// customization request ends the popup's turn when its tutorial starts, a frame later.
TEST_F(TutorialStartersTest, TheCoordinatorAnswersTheFeaturesRequestsAsTheStartersDo) {
  // Calls go through the interface the features use, not through the coordinator's own type.
  TutorialRequests& requests = *coordinator;
  int nextTurns = 0;
  queue->AddAction([] {});  // the popup's turn
  queue->AddAction([&] { ++nextTurns; });
  requests.CustomizationPopupAccepted();
  EXPECT_FALSE(requests.IsAnyTutorialActive());
  Frame(2);
  EXPECT_TRUE(Tutorial(TutorialType::Customization)->IsActive);
  EXPECT_TRUE(requests.IsAnyTutorialActive());
  EXPECT_EQ(Engine::Preferences::GetInt(TutorialStarters::CustomizationShownKey, 0), 1);
  EXPECT_EQ(nextTurns, 1);
  // Customization is still running, so this start is refused, but the missions flag is stored all
  // the same.
  requests.MissionsPopupAccepted();
  Frame(2);
  EXPECT_FALSE(Tutorial(TutorialType::Missions)->IsActive) << "one tutorial at a time";
  EXPECT_EQ(Engine::Preferences::GetInt(TutorialStarters::MissionsShownKey, 0), 1);
}

}  // namespace
