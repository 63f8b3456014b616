/*
 * Exercises the canvas that opens, hides and closes the daily challenge panels, through bus
 * messages, button presses, the back key, orientation calls and frame steps. The fixture builds a
 * task queue and a small tree of panels, and the canvas then takes charge of them. A pop-up asked
 * for between games waits for its turn in that queue and holds the turn until it is answered, so
 * several tests add counting actions behind it to see when the turn ends and that it ends once.
 * Preferences, the screen profile and the coordinator are shared state, which tests set before the
 * step that reads it.
 */
#include "daily_challenge/ui/DailyChallengeCanvas.h"

#include "core/board/Board.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/ui/DailyPanel.h"
#include "daily_challenge/ui/EventPopUp.h"
#include "daily_challenge/ui/HowToPlayPopUp.h"
#include "daily_challenge/ui/LandscapeWarningPanel.h"
#include "daily_challenge/ui/TrophyPopUp.h"
#include "daily_challenge/ui/TrophyRoomPanel.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenState.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/TutorialCoordinator.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"
#include "tests/support/RecordingTutorials.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Events = SolitaireMessengerEvents;
using Type = DailyChallengePanelType;
using Blocker = SolitaireStopwatch::StopwatchBlocker;

// Records the posts of one bus message that carries one argument.
template <typename T>
class ArgumentLog {
 public:
  // Listening starts at construction, so a log sees only posts made after its own declaration:
  // declare it before BuildCanvas to catch what creation posts, and after it to leave those out.
  // The name is kept as a view, so its text must outlive the log.
  explicit ArgumentLog(std::string_view name) : _name(name) {
    SolitaireMessenger::AddListener(_name, Callback<T>(this, &ArgumentLog::Add));
  }
  // Names the same object and method as the constructor did. The log dies with the test body while
  // the bus is reached statically, so a listener left behind would push into a destroyed vector.
  ~ArgumentLog() { SolitaireMessenger::RemoveListener(_name, Callback<T>(this, &ArgumentLog::Add)); }
  std::vector<T> values;

 private:
  void Add(T value) { values.push_back(value); }
  std::string_view _name;
};

// A null parent gives a root object. The transform is added here so that panels, tints and buttons
// made by the fixture all start from the same kind of UI object.
Engine::GameObject* Object(Engine::GameObject* parent, const std::string& name) {
  Engine::GameObject* o = Engine::GameObject::Create(name, parent);
  o->AddComponent<Engine::RectTransform>();
  return o;
}

// One panel of every type, each inside its own tint, the canvas added last as the screen does.
class DailyChallengeCanvasTest : public DailyChallengeTest {
 protected:
  // The tint object is the panel's parent and TintImage points back at it. Nothing else in the
  // test scene fills these public fields, so both are set here, before the canvas exists.
  template <class T>
  T* AddPanel(Engine::GameObject* root, Type type) {
    Engine::GameObject* tint = Object(root, "Tint" + std::to_string(static_cast<int>(type)));
    T* panel = Object(tint, "Panel" + std::to_string(static_cast<int>(type)))->AddComponent<T>();
    panel->TintImage = tint->AddComponent<Engine::UI::Image>();
    // Written after AddComponent has returned, so the type is in place for the canvas, which
    // registers panels by it, but not yet while the panel component itself is being added.
    panel->panelType = type;
    return panel;
  }

  // Call it at most once in a test: it overwrites the fixture's pointers and would put a second
  // queue under the same tag. The queue comes first, so it exists by the time the canvas is
  // created.
  DailyChallengeCanvas& BuildCanvas() {
    Engine::GameObject* queue = Engine::GameObject::Create("Queue");
    queue->SetTag(SolitaireTaskQueue::Tag);
    queue->AddComponent<SolitaireTaskQueue>();
    Engine::GameObject* root = Object(nullptr, "DailyChallengeCanvas");
    daily = AddPanel<DailyPanel>(root, Type::DailyPanel);
    // Buttons are placed below their panel's object. The trophy room, help and warning panels get
    // none, so a test that wants to press one there has to add it before the canvas is created.
    daily->backButton = Object(daily->GetGameObject(), "Back")->AddComponent<Engine::UI::Button>();
    room = AddPanel<TrophyRoomPanel>(root, Type::TrophyRoomPanel);
    trophy = AddPanel<TrophyPopUp>(root, Type::TrophyPopUp);
    trophy->mainButton = Object(trophy->GetGameObject(), "Great")->AddComponent<Engine::UI::Button>();
    event = AddPanel<EventPopUp>(root, Type::EventPopUp);
    event->mainButton = Object(event->GetGameObject(), "Main")->AddComponent<Engine::UI::Button>();
    event->laterButton = Object(event->GetGameObject(), "Later")->AddComponent<Engine::UI::Button>();
    howTo = AddPanel<HowToPlayPopUp>(root, Type::HowToPlayPopUp);
    warning = AddPanel<LandscapeWarningPanel>(root, Type::LandscapeWarningPanel);
    // Creation takes effect inside this call: the first test finds the panels closed right after
    // BuildCanvas, and the duplicate test reads the registry, both without stepping a frame.
    canvas = root->AddComponent<DailyChallengeCanvas>();
    return *canvas;
  }

  // Both shapes have the same size and differ only in which side is the width. With the third
  // argument as dots per inch, the diagonal is about 2203 pixels / 480 = 4.6 inches, well below
  // the 6.9 inches of the tablet test.
  static void Phone(bool landscape) {
    const int shortSide = 1080, longSide = 1920;
    // Replaces the profile and tells the canvas nothing. A test that turns the phone must call
    // OnOrientationChanged afterwards, with the profile already new.
    Engine::Screen::State().SetProfile(landscape ? Engine::DeviceProfile::Desktop(longSide, shortSide, 480)
                                                 : Engine::DeviceProfile::Desktop(shortSide, longSide, 480));
  }

  // These stay null until BuildCanvas runs, and a test that builds its own tree leaves them null.
  // The objects belong to the scene; the fixture does not delete them.
  DailyChallengeCanvas* canvas = nullptr;
  DailyPanel* daily = nullptr;
  TrophyRoomPanel* room = nullptr;
  TrophyPopUp* trophy = nullptr;
  EventPopUp* event = nullptr;
  HowToPlayPopUp* howTo = nullptr;
  LandscapeWarningPanel* warning = nullptr;
};

// The three listeners are set up before BuildCanvas because closing the panels already posts
// during creation.
TEST_F(DailyChallengeCanvasTest, StartsWithEveryPanelClosedAndTheBannerAndClockFree) {
  ArgumentLog<bool> mainCanvas(Events::MainCanvasVisibilityChanged);
  ArgumentLog<Blocker> removed(Events::StopwatchRemoveBlocker);
  PostCounter bannerShown(Events::ShouldShowBannerAd);
  BuildCanvas();
  for (DailyChallengePanelBase* panel :
       std::vector<DailyChallengePanelBase*>{daily, room, trophy, event, howTo, warning}) {
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  }
  // The daily panel and the trophy room give the game screen back as they close.
  EXPECT_EQ(mainCanvas.values, (std::vector<bool>{true, true}));
  // Two frames are stepped although each report is expected once: a canvas that repeated its
  // report on each frame would give a count of 2 here.
  Step();
  Step();
  EXPECT_EQ(bannerShown.count, 1);
  EXPECT_EQ(removed.values, std::vector<Blocker>{Blocker::DailyChallenge});
}

// The listeners come after the first build and step, so the posts made while everything was closed
// are not counted. Only the change from no open panel to one open panel is measured.
TEST_F(DailyChallengeCanvasTest, AnOpenPanelHidesTheBannerAndStopsTheClock) {
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  Step();
  ArgumentLog<Blocker> added(Events::StopwatchAddBlocker);
  PostCounter bannerHidden(Events::ShouldHideBannerAd);
  ArgumentLog<bool> mainCanvas(Events::MainCanvasVisibilityChanged);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeCalendarShouldShow);
  Step();
  EXPECT_TRUE(daily->IsActive());
  EXPECT_EQ(bannerHidden.count, 1);
  EXPECT_EQ(added.values, std::vector<Blocker>{Blocker::DailyChallenge});
  // Only the latest value matters: false while the daily panel covers the game screen, true again
  // once its back button has closed it.
  EXPECT_EQ(mainCanvas.values.back(), false);
  daily->backButton->Click();
  EXPECT_FALSE(daily->IsActive());
  EXPECT_EQ(mainCanvas.values.back(), true);
}

// Builds its own tree, since BuildCanvas gives each type a single panel. A rejected duplicate must
// neither lose the component nor replace the first entry, and a type that was not added is
// answered with null rather than an error.
TEST_F(DailyChallengeCanvasTest, TwoPanelsOfOneTypeAreRejected) {
  Engine::GameObject* root = Object(nullptr, "Canvas");
  TrophyRoomPanel* first = AddPanel<TrophyRoomPanel>(root, Type::TrophyRoomPanel);
  AddPanel<TrophyRoomPanel>(root, Type::TrophyRoomPanel);
  DailyChallengeCanvas* twice = root->AddComponent<DailyChallengeCanvas>();
  // The host reports the creation step's error; the registry keeps the first panel only.
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice->Panel(Type::TrophyRoomPanel), first);
  EXPECT_EQ(twice->Panel(Type::DailyPanel), nullptr);
}

// The phone starts upright so that the calendar can open. Turning it parks the open panel in
// landscapeWarningRelatedHidedPanels and opens the warning; turning it back closes the warning and
// brings the same panel back.
TEST_F(DailyChallengeCanvasTest, APhoneTurnedToLandscapeHoldsThePanelsBehindTheWarning) {
  Phone(false);
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  canvas->ShowCalendar();
  ASSERT_TRUE(daily->IsActive());
  PostCounter bannerShown(Events::ShouldShowBannerAd);
  Phone(true);
  canvas->OnOrientationChanged(SolitaireOrientation::Landscape);
  Step();
  EXPECT_TRUE(warning->IsActive());
  // Asks for the state in the hierarchy, because what counts is that the player no longer sees the
  // panel, whichever object was switched off to hide it.
  EXPECT_FALSE(daily->GetGameObject()->ActiveInHierarchy());
  // The warning counts as an open panel. If parking the daily panel were taken for closing it, the
  // banner would come back here, over the warning.
  EXPECT_EQ(bannerShown.count, 0);
  Phone(false);
  canvas->OnOrientationChanged(SolitaireOrientation::Portrait);
  EXPECT_FALSE(warning->IsActive());
  EXPECT_TRUE(daily->IsActive());
  // The list has to be empty after the restore; an entry left in it would still name a panel that
  // is no longer held back.
  EXPECT_TRUE(canvas->landscapeWarningRelatedHidedPanels.empty());
}

// The counterpart of the phone test: the same landscape call, but 6.9 inches instead of 4.6, and
// no warning opens. The two tests bracket the size limit without fixing its exact value.
TEST_F(DailyChallengeCanvasTest, AWindowWideEnoughForATabletKeepsThePanelsInLandscape) {
  // 960 x 540 at 160 dpi: a diagonal of 6.9 inches.
  Engine::Screen::State().SetProfile(Engine::DeviceProfile::Desktop(960, 540));
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  canvas->ShowCalendar();
  canvas->OnOrientationChanged(SolitaireOrientation::Landscape);
  EXPECT_FALSE(warning->IsActive());
  EXPECT_TRUE(daily->IsActive());
}

// A stored 0 stands for a notice not shown yet. Data that arrives before the terms are accepted
// asks for nothing; the first data after acceptance asks once, and the next data leaves the count
// at 1.
TEST_F(DailyChallengeCanvasTest, TheFirstTimeNoticeIsAskedForOnceAfterTheTerms) {
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::DailyChallengeDidShowFirstTimePopup, 0);
  BuildCanvas();
  PostCounter asked(Events::DailyChallengeFirstTimePopupShouldBeShown);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeDataReceived);
  EXPECT_EQ(asked.count, 0);
  SolitaireMessenger::Broadcast<>(Events::TosPPAccepted);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeDataReceived);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeDataReceived);
  EXPECT_EQ(asked.count, 1);
}

TEST_F(DailyChallengeCanvasTest, AMessageWaitsForTheActivePopUpAndEndsItsOwnActionOnce) {
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  int otherRuns = 0;
  // An action holds the queue until something completes it. This one does not complete itself, so
  // the pop-up asked for next has to wait behind it until CompleteActiveAction.
  queue->AddAction([&otherRuns] { ++otherRuns; });
  canvas->ShowSpecialEventEndPopUp();
  EXPECT_FALSE(event->IsActive());
  queue->CompleteActiveAction();
  EXPECT_TRUE(event->IsActive());
  EXPECT_EQ(event->type, EventPopUpType::EventOver);
  int laterRuns = 0;
  // Queued while the pop-up holds the turn. It runs when the press ends that turn, and then holds
  // the queue itself.
  queue->AddAction([&laterRuns] { ++laterRuns; });
  event->mainButton->Click();
  EXPECT_FALSE(event->IsActive());
  EXPECT_EQ(laterRuns, 1);
  // A second press of a pop-up already answered must not end the action it has just started.
  event->mainButton->Click();
  // Detects a turn ended twice. Had the second press ended the turn of the later action, the queue
  // would be idle and this action would run at once, giving 1 instead of 0.
  int lastRuns = 0;
  queue->AddAction([&lastRuns] { ++lastRuns; });
  EXPECT_EQ(lastRuns, 0);
}

// The back key closes the two plain notices, while the missions message ignores it and has to be
// answered by its button.
TEST_F(DailyChallengeCanvasTest, TheBackKeyAnswersEachMessageAsItsButtons) {
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  struct Case {
    EventPopUpType type;
    bool closes;
  };
  constexpr Case cases[] = {
      {EventPopUpType::NoInternet, true}, {EventPopUpType::EventOver, true}, {EventPopUpType::Missions, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EventPopUpTypeName(c.type)));
    // The type and its callback are set before the panel is shown. The second callback is null, so
    // the back key has to manage without one.
    event->SetEventType(
        c.type, [this] { canvas->HideAll(); }, nullptr);
    canvas->ShowPanel(event);
    ASSERT_TRUE(event->IsActive());
    event->HandleBackButton();
    EXPECT_EQ(event->IsActive(), !c.closes);
    // Needed after the missions case, which is still open at this point; for the other two the
    // pop-up is already closed.
    canvas->HideAll();
  }
  // A number outside the enumeration throws instead of yielding some name, so a wrong cast does
  // not go unnoticed.
  EXPECT_THROW(EventPopUpTypeName(static_cast<EventPopUpType>(6)), std::out_of_range);
}

TEST_F(DailyChallengeCanvasTest, AWonDayShowsItsCupAtTheNextGameAndMarksTheTrophyRoom) {
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  // Ten solved days meet the bronze limit of 10 and miss the silver limit of 20, so the cup is
  // bronze. Winning it only prepares the pop-up; a separate message, posted between games, shows
  // it.
  MonthlyProgress march = Month(202103, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  march.bronzeTrophyLimit = 10;
  march.silverTrophyLimit = 20;
  SolitaireMessenger::Broadcast<MonthlyProgress>(Events::DailyChallengeTrophyWon, march);
  EXPECT_EQ(trophy->trophyPopUpType, TrophyPopUpType::Bronze);
  EXPECT_FALSE(trophy->IsActive());
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeGameWonPopupShow);
  EXPECT_TRUE(trophy->IsActive());
  EXPECT_TRUE(DailyChallengePersistentStore::GetNewItemAvailableInTrophyRoom());
  trophy->HandleBackButton();
  EXPECT_FALSE(trophy->IsActive());
  // Opening the room clears the calendar's mark.
  canvas->ShowTrophyRoom();
  EXPECT_TRUE(room->IsActive());
  EXPECT_FALSE(DailyChallengePersistentStore::GetNewItemAvailableInTrophyRoom());
}

// Help leaves the panel below it active, unlike the landscape warning, which takes the open panels
// away until the phone is turned back.
TEST_F(DailyChallengeCanvasTest, TheHelpPopUpOpensOverTheDailyPanel) {
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  canvas->ShowCalendar();
  int closed = 0;
  canvas->ShowHowToPlayPopUp([&closed] { ++closed; });
  EXPECT_TRUE(howTo->IsActive());
  EXPECT_TRUE(daily->IsActive());
}

TEST_F(DailyChallengeCanvasTest, TheFirstTimeNoticeAnsweredDuringANewEventBecomesTheEventsMessage) {
  const std::int64_t now = UnixTime(2021, 3, 16, 12);
  // The window began a minute ago and ends in an hour, so the event is on during the whole test.
  // The last field is 0, which gives no following event.
  Ready(now, "{\"id\":5,\"start\":" + std::to_string(now - 60) + ",\"end\":" + std::to_string(now + 3600) +
                 ",\"next_event_start\":0}");
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::DailyChallengeDidShowFirstTimePopup, 0);
  // Written after Ready, because the time reply sets the id to 5. With 6, any announcement
  // recorded for event 5 no longer matches.
  coordinator->SpecialEventId = 6;  // an event whose start was not announced yet
  BuildCanvas();
  PostCounter acknowledged(Events::DailyChallengeFirstTimePopUpShowed);
  canvas->ShowDailyChallengeFirstTimePopUp();
  ASSERT_TRUE(event->IsActive());
  EXPECT_EQ(event->type, EventPopUpType::DailyChallenge);
  event->mainButton->Click();
  // The press does not close the pop-up: the same object changes its type and loses its later
  // button. One press therefore settles both notices, and the coordinator no longer wants to
  // announce the event separately.
  EXPECT_EQ(event->type, EventPopUpType::SpecialEvent);
  EXPECT_FALSE(event->laterButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(DailyChallengeManager::Instance().ShouldShowFirstTimePopup());
  EXPECT_EQ(acknowledged.count, 1);
  EXPECT_FALSE(coordinator->ShouldShowSpecialEventStartedPopUp());
  // Its "Okay" opens the calendar.
  event->mainButton->Click();
  EXPECT_TRUE(daily->IsActive());
}

// Refusing raises the later count from 2 to 3 and restarts the count of games from 9 to 0.
TEST_F(DailyChallengeCanvasTest, LaterOnTheCustomizationMessageCountsTheRefusal) {
  Ready(UnixTime(2021, 3, 16, 12));
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::CustomizationFirstTimeCurrentLaterCount, 2);
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::CustomizationTotalGameCount, 9);
  BuildCanvas();
  SolitaireMessenger::Broadcast<>(Events::CustomizationFirstTimePopUpShouldBeShown);
  // The message only leaves a request, and the pop-up opens on the next frame. That delay lets a
  // second message posted in the same frame be weighed against the first.
  EXPECT_FALSE(event->IsActive());
  Step();
  ASSERT_TRUE(event->IsActive());
  EXPECT_EQ(event->type, EventPopUpType::Customization);
  event->laterButton->Click();
  EXPECT_FALSE(event->IsActive());
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::CustomizationFirstTimeCurrentLaterCount), 3);
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::CustomizationTotalGameCount), 0);
}

// Customization is asked for first and still yields, so the order of the posts does not decide.
// Its flag stays set, which keeps the request alive behind the missions message.
TEST_F(DailyChallengeCanvasTest, TheMissionsMessageGoesFirstWhenBothAreAskedForTogether) {
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  SolitaireMessenger::Broadcast<>(Events::CustomizationFirstTimePopUpShouldBeShown);
  SolitaireMessenger::Broadcast<>(Events::DailyMissionFirstTimePopUpShouldBeShown);
  Step();
  ASSERT_TRUE(event->IsActive());
  EXPECT_EQ(event->type, EventPopUpType::Missions);
  EXPECT_TRUE(canvas->shouldShowCustomizationPopup);
  event->HandleBackButton();  // the back key does nothing on it
  EXPECT_TRUE(event->IsActive());
  event->mainButton->Click();
  EXPECT_FALSE(event->IsActive());
  Step();
  Step();
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::DailyMissionFirstTimePopUpShowed), 1);
}

TEST_F(DailyChallengeCanvasTest, AnAcceptedFirstTimeMessageHandsItsTurnToTheTutorialWhichEndsItOnce) {
  Ready(UnixTime(2021, 3, 16, 12));
  // A board that already exists is reused, so the test does not put a second object under the same
  // tag.
  Engine::GameObject* board = Engine::GameObject::FindWithTag(Board::Tag);
  if (!board) {
    board = Engine::GameObject::Create("Board");
    board->SetTag(Board::Tag);
  }
  auto* tutorials = board->AddComponent<TutorialCoordinator>();
  BuildCanvas().tutorials = tutorials;
  SolitaireMessenger::Broadcast<>(Events::CustomizationFirstTimePopUpShouldBeShown);
  Step();
  ASSERT_TRUE(event->IsActive());
  ASSERT_EQ(event->type, EventPopUpType::Customization);
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  // Two counters tell one end of the turn from two. Ended once, the next action runs and keeps the
  // queue, leaving the other at 0; ended twice, the next action would lose its turn and the other
  // would run as well.
  int nextRuns = 0, afterRuns = 0;
  queue->AddAction([&nextRuns] { ++nextRuns; });
  queue->AddAction([&afterRuns] { ++afterRuns; });
  event->mainButton->Click();
  EXPECT_FALSE(event->IsActive());
  EXPECT_EQ(nextRuns, 0) << "the tutorial's starter ends the turn, a frame later";
  Step();
  Step();
  EXPECT_EQ(nextRuns, 1);
  EXPECT_EQ(afterRuns, 0) << "the turn is ended once: the next action keeps its own";
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::CustomizationFirstTimePopUpShowed), 1);
}

// An accepted first-time message hides before it asks the tutorials for its own, and hands its turn in
// the between-games queue over only when it asks: the customization message always (the coordinator
// refuses a start while another tutorial runs), the missions message only while none runs; without a
// hand-over the press ends the turn.
struct HandOverCase {
  const char* name;
  std::string_view message;
  EventPopUpType type;
  // Copied to the recording tutorials before the press, to play the part of a tutorial already in
  // progress.
  bool anotherRuns;
  // The requests expected, in order. An empty list also means that the press itself must end the
  // turn.
  std::vector<std::string> requests;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const HandOverCase& c, std::ostream* os) {
  *os << c.name;
}

// The base fixture already is a GoogleTest fixture, so only the parameter interface is added;
// deriving from TestWithParam would bring in the Test base a second time.
class DailyChallengeCanvasHandOverTest : public DailyChallengeCanvasTest,
                                         public testing::WithParamInterface<HandOverCase> {};

TEST_P(DailyChallengeCanvasHandOverTest, AnAcceptedMessageHidesThenAsksForItsTutorial) {
  const HandOverCase& c = GetParam();
  Ready(UnixTime(2021, 3, 16, 12));
  BuildCanvas();
  auto* tutorials = Engine::GameObject::Create("Tutorials")->AddComponent<RecordingTutorials>();
  tutorials->running = c.anotherRuns;
  canvas->tutorials = tutorials;
  std::vector<bool> shownAtRequest;
  // Notes the pop-up's state at the moment of each request. Checking after the press could not
  // tell hiding before the request from hiding after it.
  tutorials->onRequest = [&] { shownAtRequest.push_back(event->IsActive()); };
  SolitaireMessenger::Broadcast<>(c.message);
  Step();
  ASSERT_TRUE(event->IsActive());
  ASSERT_EQ(event->type, c.type);
  int nextRuns = 0;
  SolitaireTaskQueue::MainTaskQueue()->AddAction([&nextRuns] { ++nextRuns; });
  event->mainButton->Click();
  Step();
  Step();
  EXPECT_EQ(tutorials->requests, c.requests);
  // Expects one false for each request: {false} for a single request, and an empty list when
  // nothing was asked.
  EXPECT_EQ(shownAtRequest, std::vector<bool>(c.requests.size(), false)) << "the message hides first";
  // The recording tutorials do not end a turn they were handed, so the waiting action stays at 0
  // after a hand-over and reaches 1 only when the press ended the turn itself.
  EXPECT_EQ(nextRuns, c.requests.empty() ? 1 : 0) << "a handed-over turn is the tutorial's to end";
}

// The last argument builds the test names from the case names, so these have to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Messages, DailyChallengeCanvasHandOverTest,
                         testing::Values(HandOverCase{"Customization",
                                                      Events::CustomizationFirstTimePopUpShouldBeShown,
                                                      EventPopUpType::Customization,
                                                      false,
                                                      {"customization"}},
                                         HandOverCase{"CustomizationWhileAnotherRuns",
                                                      Events::CustomizationFirstTimePopUpShouldBeShown,
                                                      EventPopUpType::Customization,
                                                      true,
                                                      {"customization"}},
                                         HandOverCase{"Missions",
                                                      Events::DailyMissionFirstTimePopUpShouldBeShown,
                                                      EventPopUpType::Missions,
                                                      false,
                                                      {"missions"}},
                                         HandOverCase{"MissionsWhileAnotherRuns",
                                                      Events::DailyMissionFirstTimePopUpShouldBeShown,
                                                      EventPopUpType::Missions,
                                                      true,
                                                      {}}),
                         [](const testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

}  // namespace
