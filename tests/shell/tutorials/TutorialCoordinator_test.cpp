/*
 * Runs the tutorial coordinator against tutorials whose steps each test scripts, and compares the
 * exact order of what happens. The tutorial's callbacks and the captured log lines go into one
 * shared vector, so their order relative to each other is checked as well. Add puts a scripted
 * tutorial on the board object and into the coordinator's list. StartTutorial then has it build
 * its steps, and completing a step sets up the next one in the same call. Tests clear the vector
 * between phases, so an expected list covers just the calls since the last clear.
 */
#include "shell/tutorials/TutorialCoordinator.h"

#include "TutorialFixture.h"

#include "core/board/Board.h"
#include "core/log/Logger.h"
#include "engine/resources/Localization.h"
#include "shell/tutorials/TutorialBase.h"

#include <functional>
#include <string>
#include <vector>

namespace {
using TutorialTesting::TutorialFixture;

// A tutorial whose steps are described by the test; everything it does is written to `events`,
// together with the log lines.
class ScriptedTutorial : public TutorialBase {
 public:
  struct StepSpec {
    std::string name;
    bool tapToContinue = false;
    // Makes the step call Complete from inside its own activation callback, so the move to the
    // next step happens while that activation is still on the stack.
    bool completeInSetUp = false;
  };

  TutorialType type = TutorialType::Customization;
  std::string name = "Scripted";
  std::vector<StepSpec> specs;
  std::vector<std::string>* events = nullptr;
  // Shares ownership of the steps handed to the base class, so a test can still call Complete on a
  // step that is no longer the current one.
  std::vector<std::shared_ptr<TutorialStep>> built;
  // Must be set, like events, before the tutorial starts: Note calls it unconditionally, and an
  // empty std::function throws when called.
  std::function<bool()> anyActive;

  TutorialType Type() const override { return type; }
  std::string Name() const override { return name; }
  void PreCheckConditions() override { Note("precheck"); }
  std::vector<std::shared_ptr<TutorialStep>> BuildTutorial() override {
    Note("build");
    // BuildTutorial runs again on every start, so without this a restarted tutorial would return
    // the steps of its earlier run in front of the new ones.
    built.clear();
    for (const StepSpec& spec : specs) {
      auto step = std::make_shared<TutorialStep>();
      step->StepName = spec.name;
      step->TapToContinueEnabled = spec.tapToContinue;
      // The callback is stored in the step itself. Capturing the shared pointer there would make
      // the step own itself and never be freed, so it gets the raw pointer.
      TutorialStep* raw = step.get();
      step->OnStepActivated = [this, spec, raw] {
        Note("setup " + spec.name);
        if (spec.completeInSetUp) { raw->Complete(); }
      };
      step->OnStepDeactivated = [this, spec] { Note("teardown " + spec.name); };
      built.push_back(step);
    }
    return built;
  }
  void OnTutorialCompleted() override {
    // The base class goes first, so the note records the state after its own completion work.
    TutorialBase::OnTutorialCompleted();
    Note("completed");
  }
  // The suffix records whether the coordinator counted a tutorial as active at the moment of the
  // note, which lets one list check both order and state.
  void Note(const std::string& what) { events->push_back(what + (anyActive() ? " (active)" : "")); }
};

class TutorialCoordinatorTest : public TutorialFixture {
 protected:
  void SetUp() override {
    Logger::SetCrashReportingLog([this](const std::string& line) { events.push_back("log: " + line); });
    Engine::Localization::Current().AddTerms("en", {{"WinOffer_TapToContinue", "Tap to continue"}});
    board = Engine::GameObject::Create("Board");
    board->SetTag(Board::Tag);
    coordinator = board->AddComponent<TutorialCoordinator>();
  }
  // The sink captures this fixture. Left installed, it would push later log lines into a vector
  // that no longer exists.
  void TearDown() override { Logger::SetCrashReportingLog(nullptr); }

  // Fills in the tutorial after AddComponent and before any start, and appends it straight to the
  // coordinator's list, which is where a start by type has to find it.
  ScriptedTutorial* Add(TutorialType type, std::string name, std::vector<ScriptedTutorial::StepSpec> specs) {
    auto* t = board->AddComponent<ScriptedTutorial>();
    t->type = type;
    t->name = std::move(name);
    t->specs = std::move(specs);
    t->events = &events;
    t->anyActive = [this] { return coordinator->IsAnyTutorialActive(); };
    coordinator->_tutorials.push_back(t);
    return t;
  }

  Engine::GameObject* board = nullptr;
  TutorialCoordinator* coordinator = nullptr;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TutorialCoordinatorTest, StepsRunInOrderAndEachCompletionSetsUpTheNextInTheSameCall) {
  ScriptedTutorial* t = Add(TutorialType::Missions, "Missions", {{"One"}, {"Two"}});
  EXPECT_EQ(TutorialCoordinator::MainCoordinator(), coordinator);
  TutorialCoordinator::MainCoordinator()->StartTutorial(TutorialType::Missions);
  // No entry carries the active suffix here, because the coordinator reports a running tutorial
  // only once the first step's set-up has returned.
  EXPECT_EQ(events, (Events{"log: Missions Tutorial Started", "precheck", "build", "log: One Started", "setup One"}))
      << "not active before the first step's set-up has run";
  EXPECT_TRUE(coordinator->IsAnyTutorialActive());
  events.clear();
  t->built[0]->Complete();
  EXPECT_EQ(events, (Events{"log: One Completed", "teardown One (active)", "log: Two Started", "setup Two (active)"}));
  events.clear();
  t->built[1]->Complete();
  // Completing a finished step again must add nothing: the list below holds a single completion of
  // Two and a single end of the tutorial.
  t->built[1]->Complete();
  EXPECT_EQ(events, (Events{"log: Two Completed", "teardown Two (active)", "log: Missions Tutorial Completed",
                            "completed (active)"}));
  EXPECT_FALSE(coordinator->IsAnyTutorialActive());
  // It can run again; only its starter's flag keeps it from that.
  events.clear();
  coordinator->StartTutorial(TutorialType::Missions);
  EXPECT_TRUE(t->IsActive);
}

TEST_F(TutorialCoordinatorTest, StartsAreRefusedWhileAnyTutorialRunsAndForMissingTypes) {
  Add(TutorialType::Customization, "Customization", {{"A"}});
  ScriptedTutorial* missions = Add(TutorialType::Missions, "Missions", {{"M"}});
  coordinator->StartTutorial(TutorialType::Customization);
  events.clear();
  coordinator->StartTutorial(TutorialType::Customization);
  coordinator->StartTutorial(TutorialType::Missions);
  // No tutorial of this type was added, yet the refusal names the running one as the reason: that
  // check comes before the lookup. Once nothing runs, the same call further down reports the
  // missing reference instead.
  coordinator->StartTutorial(TutorialType::ExclusiveOffer);
  EXPECT_EQ(events, (Events{"log: Customization Tutorial can't start, another tutorial in progress ",
                            "log: Missions Tutorial can't start, another tutorial in progress ",
                            "log: ExclusiveOffer Tutorial can't start, another tutorial in progress "}));
  EXPECT_FALSE(missions->IsActive);
  // Ends the tutorial's one step and with it the tutorial, so the next start gets past the check
  // for a running one.
  coordinator->_tutorials.front()->CurrentStep()->Complete();
  events.clear();
  coordinator->StartTutorial(TutorialType::ExclusiveOffer);
  EXPECT_EQ(events, (Events{"log: ExclusiveOffer tutorial can't start, tutorial reference missing"}));
}

// With an empty step list the completion follows the build directly. Its note has no active
// suffix, unlike the end of a tutorial that has steps.
TEST_F(TutorialCoordinatorTest, ATutorialWithoutStepsStartsAndCompletesInTheCallAndIsNeverActive) {
  ScriptedTutorial* t = Add(TutorialType::Customization, "Empty", {});
  coordinator->StartTutorial(TutorialType::Customization);
  EXPECT_EQ(events,
            (Events{"log: Empty Tutorial Started", "precheck", "build", "log: Empty Tutorial Completed", "completed"}));
  EXPECT_FALSE(t->IsActive);
}

TEST_F(TutorialCoordinatorTest, StepsThatEndInTheirOwnSetUpMoveOnAndALastOneLeavesTheTutorialIdle) {
  struct Case {
    const char* name;
    std::vector<ScriptedTutorial::StepSpec> specs;
    // What IsActive must be as soon as StartTutorial returns; current is the step then expected,
    // or null when the tutorial has already ended.
    bool activeAfterStart;
    const char* current;
  };
  const Case cases[] = {
      {"skipped middle step", {{"A", false, true}, {"B"}}, true, "B"},
      {"skipped last step", {{"A", false, true}}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases use the same type, so the first case's tutorial has to leave the list or it would
    // still be there for the second start. Its component stays on the board.
    coordinator->_tutorials.clear();
    ScriptedTutorial* t = Add(TutorialType::Missions, "Skip", c.specs);
    coordinator->StartTutorial(TutorialType::Missions);
    EXPECT_EQ(t->IsActive, c.activeAfterStart);
    if (c.current != nullptr) {
      ASSERT_NE(t->CurrentStep(), nullptr);
      EXPECT_EQ(t->CurrentStep()->StepName, c.current);
      t->CurrentStep()->Complete();
    }
    EXPECT_FALSE(t->IsActive);
  }
}

TEST_F(TutorialCoordinatorTest, TapToContinueEndsItsStepAndIsDisarmedWhenTheStepEndsAnotherWay) {
  // The first two steps arm the control and the last does not. Tap ends through a real tap, Again
  // through a direct Complete, so both ways of disarming are covered.
  ScriptedTutorial* t = Add(TutorialType::Missions, "Timer", {{"Tap", true}, {"Again", true}, {"Last"}});
  coordinator->StartTutorial(TutorialType::Missions);
  Engine::GameObject* control = overlay->_tapToContinueButton->GetGameObject();
  ASSERT_TRUE(control->ActiveSelf());
  EXPECT_EQ(overlay->_tapToContinueText->GetText(), "Tap to continue");
  // The tap below goes through the input path with interaction masked, so it also shows that the
  // control stays reachable under the mask.
  overlay->MaskInteraction();
  Frame();
  Tap(control->GetComponent<Engine::RectTransform>());
  EXPECT_EQ(t->CurrentStep()->StepName, "Again");
  EXPECT_TRUE(control->ActiveSelf()) << "armed again for the next step";
  // The second step ends by another path: its control goes away and a late tap does nothing.
  t->CurrentStep()->Complete();
  EXPECT_EQ(t->CurrentStep()->StepName, "Last");
  EXPECT_FALSE(control->ActiveSelf());
  EXPECT_FALSE(overlay->IsTapToContinueArmed());
  // Forces the hidden control back so that the click really reaches the button. A handler left
  // over from the ended step would now move the tutorial past Last.
  control->SetActive(true);
  overlay->_tapToContinueButton->Click();
  EXPECT_EQ(t->CurrentStep()->StepName, "Last");
  EXPECT_TRUE(t->IsActive);
}

}  // namespace
