/*
 * Takes the missions tutorial from the daily button through the tab switch and the collect button
 * to the countdown, using taps that must pass the overlay. The fixture builds both screens with a
 * real recycling list fed by a small data source, and counts the collect step's two messages.
 * Progress comes from button clicks, from the broadcast that a row animation has finished and from
 * the tap-to-continue control. The messenger and the daily challenge manager outlive a test, so
 * TearDown undoes what was left in them.
 */
#include "shell/tutorials/MissionsTutorial.h"

#include "TutorialFixture.h"

#include "core/board/Board.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "engine/resources/Localization.h"
#include "engine/ui/ListRowView.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "shell/tutorials/TutorialCoordinator.h"
#include "shell/tutorials/TutorialInfoPanel.h"
#include "shell/tutorials/TutorialPointer.h"
#include "shell/tutorials/TutorialTarget.h"

#include <string>
#include <vector>

namespace {
using Engine::RectTransform;
using Engine::Vector2;
using Events = SolitaireMessengerEvents;
using TutorialTesting::TutorialFixture;

class Row : public Engine::UI::ListRowView {
 public:
  // Declaring the copy constructor removes the implicit default one, which AddComponent<Row>()
  // needs, so it is asked for explicitly.
  Row() = default;
  Row(const Row&) = default;
};

class Missions : public Engine::UI::IListViewDataSource {
 public:
  // Read anew on each query, so a test can still change it after SetUp while the daily screen is
  // closed.
  int count = 3;
  Row* prefab = nullptr;
  int GetNumberOfCells(Engine::UI::RecyclingListView&) override { return count; }
  float GetCellViewSize(Engine::UI::RecyclingListView&, int) override { return 150; }
  Engine::UI::ListRowView* GetCellView(Engine::UI::RecyclingListView& list, int, int) override {
    return list.GetCellView(prefab);
  }
};

// The game screen's daily button opens a daily screen with a tab switch, a missions list whose rows
// carry a marked collect button, and the countdown.
class MissionsTutorialTest : public TutorialFixture {
 protected:
  void SetUp() override {
    Engine::Localization::Current().AddTerms("en", {{"WinOffer_TapToContinue", "Tap to continue"}});
    Engine::GameObject* queueObject = Engine::GameObject::Create("Queue");
    queueObject->SetTag(SolitaireTaskQueue::Tag);
    queue = queueObject->AddComponent<SolitaireTaskQueue>();

    daily = PlaceButton("Daily", {270, 60}, {90, 110}, nullptr);
    dailyScreen = Engine::GameObject::Create("DailyScreen", screenObject);
    auto* dailyRect = dailyScreen->AddComponent<RectTransform>();
    // Stretched anchors with a zero size difference make the daily screen fill its parent, so
    // positions inside it count in the same coordinates as those on the screen itself.
    dailyRect->SetAnchorMin({0, 0});
    dailyRect->SetAnchorMax({1, 1});
    dailyRect->SetSizeDelta({0, 0});
    daily->OnClick().AddListener([this] { dailyScreen->SetActive(true); });
    segmented = Place("Segmented", {270, 860}, {400, 70}, dailyScreen);
    right = PlaceButton("Right", {370, 860}, {200, 70}, nullptr, dailyScreen);
    RectTransform* label = Place("Label", {100, 35}, {120, 40}, right->GetGameObject());
    // The label lies over the centre of the button, (100, 35) of 200 by 70, which is where a tap
    // lands. Without raycasts it leaves that tap to the button.
    label->GetGameObject()->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    timer = Place("Timer", {270, 780}, {200, 50}, dailyScreen);
    anchor = Place("InfoAnchor", {270, 500}, {500, 140}, dailyScreen);
    anchor->GetGameObject()->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);

    RectTransform* viewport = Place("List", {270, 400}, {480, 500}, dailyScreen);
    auto* scroll = viewport->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
    RectTransform* content = Place("Content", {240, 500}, {480, 0}, viewport->GetGameObject());
    // The content hangs from the top edge so that rows run downwards. Three rows of 150 make 450,
    // which fits the 500 high viewport, so row 1 is present without scrolling.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    list = viewport->GetGameObject()->AddComponent<Engine::UI::RecyclingListView>();
    Engine::GameObject* rowTemplate = Engine::GameObject::Create("RowTemplate", dailyScreen);
    rowTemplate->AddComponent<RectTransform>()->SetSizeDelta({480, 150});
    rowTemplate->AddComponent<Engine::UI::Image>();
    missions.prefab = rowTemplate->AddComponent<Row>();
    missions.prefab->cellIdentifier = "mission";
    Engine::UI::Button* collect = PlaceButton("Collect", {400, 75}, {120, 60}, nullptr, rowTemplate);
    // The mark goes on the template, so the rows made from it carry it too.
    collect->GetGameObject()->AddComponent<TutorialTarget>();
    // The template itself stays hidden; only the rows made from it are to be seen and tapped.
    rowTemplate->SetActive(false);
    list->SetDelegate(&missions);
    // Closed last, once its contents are wired; the daily button's listener opens it again.
    dailyScreen->SetActive(false);

    board = Engine::GameObject::Create("Board");
    board->SetTag(Board::Tag);
    coordinator = board->AddComponent<TutorialCoordinator>();
    tutorial = board->AddComponent<MissionsTutorial>();
    tutorial->_dailyButton = daily;
    tutorial->_segmentedView = segmented;
    tutorial->_segmentedRightButton = right;
    tutorial->_missionsScroller = list;
    tutorial->_timer = timer;
    tutorial->_infoParentRectTransform = anchor;
    tutorial->_infoPanelTemplate = TutorialCanvasBuilder::InfoPanelTemplate(*overlay);
    coordinator->_tutorials.push_back(tutorial);
    SolitaireMessenger::AddListener(Events::DailyMissionTutorialCollectStepActivated, activated);
    SolitaireMessenger::AddListener(Events::DailyMissionTutorialCollectStepDeactivated, deactivated);
  }
  void TearDown() override {
    // The callbacks capture this fixture, and the messenger is static. Left registered, they would
    // run on a destroyed object at the next broadcast. The same callback objects are passed as in
    // SetUp.
    SolitaireMessenger::RemoveListener(Events::DailyMissionTutorialCollectStepActivated, activated);
    SolitaireMessenger::RemoveListener(Events::DailyMissionTutorialCollectStepDeactivated, deactivated);
    // A test may finish with the tutorial still running, as the one with a single mission does,
    // and the manager would carry the flag into the next test.
    DailyChallengeManager::Instance().MissionsTutorialActive = false;
  }

  std::string Step() const { return tutorial->CurrentStep() ? tutorial->CurrentStep()->StepName : "none"; }
  // Takes a data index counted from 0 and gives null when the list has no cell for it.
  RectTransform* RowRect(int i) const {
    Engine::UI::ListRowView* row = list->GetCellViewAtDataIndex(i);
    return row != nullptr ? row->GetGameObject()->GetComponent<RectTransform>() : nullptr;
  }
  // The row must exist, since its result is used unchecked; assert RowRect(i) first.
  RectTransform* CollectRect(int i) const {
    return RowRect(i)->GetGameObject()->FindChild("Collect")->GetComponent<RectTransform>();
  }
  // Looks up the panel shown at the info anchor. A missing entry and an entry whose panel is
  // already destroyed both give an empty string.
  std::string InfoTerm() const {
    auto it = overlay->CanvasItems().find(anchor);
    if (it == overlay->CanvasItems().end() || !it->second.Get()) { return ""; }
    return dynamic_cast<TutorialInfoPanel*>(it->second.Get())->Term();
  }

  SolitaireTaskQueue* queue = nullptr;
  Engine::UI::Button* daily = nullptr;
  Engine::GameObject* dailyScreen = nullptr;
  RectTransform* segmented = nullptr;
  Engine::UI::Button* right = nullptr;
  RectTransform* timer = nullptr;
  RectTransform* anchor = nullptr;
  Engine::UI::RecyclingListView* list = nullptr;
  Missions missions;
  Engine::GameObject* board = nullptr;
  TutorialCoordinator* coordinator = nullptr;
  MissionsTutorial* tutorial = nullptr;
  int activations = 0;
  int deactivations = 0;
  Callback<> activated{this, [this] { ++activations; }};
  Callback<> deactivated{this, [this] { ++deactivations; }};
};

TEST_F(MissionsTutorialTest, RunsFromTheDailyButtonToTheCountdownWithOnlyTheCutOutsTakingTouches) {
  int popupTurnsEnded = 0;
  queue->AddAction([] {});  // the first-time missions popup's turn
  // This action runs once the one before it gives up its turn, so the counter shows when the
  // tutorial releases the queue.
  queue->AddAction([&] { ++popupTurnsEnded; });
  coordinator->StartTutorial(TutorialType::Missions);
  EXPECT_TRUE(DailyChallengeManager::Instance().MissionsTutorialActive);
  Frame();
  EXPECT_EQ(Step(), "Daily Button Step");
  EXPECT_NEAR(overlay->TintColor().a, 0.9f, 1e-6f);
  // Outside the cut-out nothing is reached.
  Tap(Vector2{60, 60});
  EXPECT_EQ(popupTurnsEnded, 0) << "the popup's turn lasts until the daily button is tapped";
  Tap(daily->GetGameObject()->GetComponent<RectTransform>());
  EXPECT_EQ(popupTurnsEnded, 1);
  EXPECT_TRUE(dailyScreen->ActiveSelf());
  EXPECT_EQ(Step(), "Segmented View Missions Selection Step");
  EXPECT_EQ(InfoTerm(), MissionsTutorial::SegmentedTerm);
  // The anchor is moved to the height of the tab switch, with an offset in canvas units. At a
  // scale factor of 0.75 that is 860 - 112.5 = 747.5.
  EXPECT_NEAR(anchor->Position().y, 860 + overlay->GetScaleFactor() * -150, 0.01f);

  Tap(timer);
  EXPECT_EQ(Step(), "Segmented View Missions Selection Step") << "swallowed";
  Tap(right->GetGameObject()->GetComponent<RectTransform>());
  EXPECT_EQ(Step(), "Collect Reward Step");
  EXPECT_EQ(activations, 1);
  ASSERT_NE(RowRect(1), nullptr);
  // Index 1 is the second mission: the cut-out covers the whole row, not just its collect button.
  EXPECT_EQ(overlay->Masks().count(RowRect(1)), 1u);
  EXPECT_EQ(InfoTerm(), MissionsTutorial::CollectTerm);

  Tap(CollectRect(1));
  Frame();
  // Taking the first entry is enough here, as the test expects a single hand in this step.
  TutorialPointer* hand = overlay->Pointers().begin()->second.Get();
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->_image->Enabled()) << "the hand hides while the row animates";
  // Only the hand's image is off. Its entry remains, so the overlay stays up and keeps blocking
  // the rest of the screen.
  EXPECT_TRUE(overlay->IsVisible());
  // A repeated tap during the animation must not advance the step; the broadcast below does.
  Tap(CollectRect(1));
  EXPECT_EQ(Step(), "Collect Reward Step");
  SolitaireMessenger::Broadcast<>(Events::DailyMissionCellAnimationFinished);
  EXPECT_EQ(Step(), "Timer Step");
  EXPECT_EQ(deactivations, 1);
  EXPECT_EQ(InfoTerm(), MissionsTutorial::TimerTerm);
  EXPECT_NEAR(anchor->Position().y, 780 + overlay->GetScaleFactor() * -180, 0.01f);
  Frame();
  // The tap-to-continue control is the way on.
  Engine::GameObject* control = overlay->_tapToContinueButton->GetGameObject();
  ASSERT_TRUE(control->ActiveSelf());
  Tap(control->GetComponent<RectTransform>());
  EXPECT_EQ(Step(), "none");
  EXPECT_FALSE(tutorial->IsActive);
  EXPECT_FALSE(DailyChallengeManager::Instance().MissionsTutorialActive);
  // The overlay is checked after a frame, once the tutorial has already reported its end.
  Frame();
  EXPECT_FALSE(overlay->IsVisible());
  EXPECT_TRUE(overlay->Masks().empty());
  EXPECT_TRUE(overlay->Pointers().empty());
  EXPECT_TRUE(overlay->CanvasItems().empty());
  // A late finish of a row animation changes nothing.
  SolitaireMessenger::Broadcast<>(Events::DailyMissionCellAnimationFinished);
  // A count of 2 here would mean that the collect step still listened after it was over.
  EXPECT_EQ(deactivations, 1);
}

// The collect step points at row 1, which a list of one mission does not have. The step is passed
// over and neither message is sent, so listeners never see a deactivation without its activation.
TEST_F(MissionsTutorialTest, WithFewerThanTwoMissionsTheCollectStepPassesWithoutItsMessages) {
  missions.count = 1;
  coordinator->StartTutorial(TutorialType::Missions);
  // Click() calls the buttons directly, past the overlay and the layout, so no frames are needed
  // between the steps.
  daily->Click();
  right->Click();
  EXPECT_EQ(Step(), "Timer Step");
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(deactivations, 0);
  EXPECT_TRUE(tutorial->IsActive);
}

}  // namespace
