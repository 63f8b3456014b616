/*
 * Checks the settings sheet as it slides in and out over the game. The tests open it through the
 * bus and close it by back key or swipe, then step frames to look at it during and after the
 * slide. A log of the visibility messages shows when the game behind is hidden or shown, and a
 * real stopwatch shows when the clock stops. Opening hides the game late and closing shows it
 * early, so the game is visible behind the sheet throughout either slide.
 */
#include "shell/settings/SettingsCanvas.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/shell/settings/SettingsTestScene.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Events = SolitaireMessengerEvents;

// Records the visibility messages the sheet posts, in order, as "main:0", "background:1".
class VisibilityLog {
 public:
  // The callbacks hold a pointer to this log. As a fixture member it is built before SetUp and
  // destroyed after TearDown, so messages posted while the scene is built are recorded too.
  VisibilityLog() {
    SolitaireMessenger::AddListener(Events::MainCanvasVisibilityChanged, Callback<bool>(this, &VisibilityLog::Main));
    SolitaireMessenger::AddListener(Events::BackgroundCanvasVisibilityChanged,
                                    Callback<bool>(this, &VisibilityLog::Background));
  }
  // Each listener is removed with a callback built from the same object and method as the one
  // added; a leftover would let the bus call a destroyed log.
  ~VisibilityLog() {
    SolitaireMessenger::RemoveListener(Events::MainCanvasVisibilityChanged, Callback<bool>(this, &VisibilityLog::Main));
    SolitaireMessenger::RemoveListener(Events::BackgroundCanvasVisibilityChanged,
                                       Callback<bool>(this, &VisibilityLog::Background));
  }
  std::vector<std::string> posts;

 private:
  void Main(bool shown) { posts.push_back(std::string("main:") + (shown ? "1" : "0")); }
  void Background(bool shown) { posts.push_back(std::string("background:") + (shown ? "1" : "0")); }
};

class SettingsCanvasTest : public SettingsTestScene {
 protected:
  void SetUp() override {
    SettingsTestScene::SetUp();
    stopwatch = GameObject::Create("Stopwatch")->AddComponent<SolitaireStopwatch>();
    GameObject* root = GameObject::Create("Sheet", screen);
    rootRect = root->AddComponent<Engine::RectTransform>();
    // Anchors from 0 to 1 make the sheet, and the content below it, stretch with their parents.
    // Tests compare positions with the measured Width() instead of a fixed number.
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    canvas = root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<BackButtonHandler>();
    GameObject* content = GameObject::Create("Content", root);
    contentRect = content->AddComponent<Engine::RectTransform>();
    contentRect->SetAnchorMin({0, 0});
    contentRect->SetAnchorMax({1, 1});
    sheet = root->AddComponent<SettingsCanvas>();
    sheet->_canvas = canvas;
    sheet->_canvasRect = rootRect;
    sheet->_content = contentRect;
    // The clock has to be running beforehand, or the test could not tell that opening stopped it.
    stopwatch->StartTimer();
    // The fields are wired before this first step. After it the tests expect the closed state:
    // canvas off and content parked one width to the right.
    app->Step();
  }
  float Width() const { return rootRect->GetRect().width; }

  SolitaireStopwatch* stopwatch = nullptr;
  Engine::RectTransform* rootRect = nullptr;
  Engine::RectTransform* contentRect = nullptr;
  Engine::UI::Canvas* canvas = nullptr;
  SettingsCanvas* sheet = nullptr;
  VisibilityLog log;
};

TEST_F(SettingsCanvasTest, OpeningStopsTheClockAtOnceAndHidesTheGameOnlyAfterTheSlide) {
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().x, Width()) << "waiting one width to the right";
  SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_FALSE(stopwatch->IsRunning());
  app->StepFrames(9);  // 0.15 s
  EXPECT_TRUE(log.posts.empty());
  // Twelve more frames make 21, or 0.35 s, by which time the slide is over. The messages must come
  // in this order, main canvas first.
  app->StepFrames(12);
  EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().x, 0);
  EXPECT_EQ(log.posts, (std::vector<std::string>{"main:0", "background:0"}));
  EXPECT_EQ(manager->GetHandlers().size(), 1u) << "on the back-key list";
}

TEST_F(SettingsCanvasTest, ClosingShowsTheGameAtOnceAndHidesTheSheetAfterTheSlide) {
  SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
  app->StepFrames(21);
  // The messages from opening are dropped, so the next comparison sees only what closing posts.
  log.posts.clear();
  // The key goes through the manager, so this also shows that the open sheet is registered for it
  // and closes when called.
  manager->OnBackKey();
  EXPECT_EQ(log.posts, (std::vector<std::string>{"main:1", "background:1"}));
  EXPECT_TRUE(stopwatch->IsRunning());
  EXPECT_TRUE(canvas->Enabled()) << "still sliding out";
  app->StepFrames(21);
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().x, Width());
  EXPECT_TRUE(manager->GetHandlers().empty());
}

TEST_F(SettingsCanvasTest, OnlyASwipeFromTheLeftFifthBelowTheTopStripCloses) {
  struct Case {
    const char* name;
    float x, yFromTop;
    bool closes;
  };
  const float w = static_cast<float>(Engine::Screen::Width());
  const float h = static_cast<float>(Engine::Screen::Height());
  // The limit across is 0.2 of the width: 0.15 is inside and 0.25 is outside. The third case shows
  // that a start low on the screen does not matter.
  const Case cases[] = {
      {"15 % across, mid-screen", 0.15f * w, 0.5f * h, true},
      {"25 % across", 0.25f * w, 0.5f * h, false},
      {"15 % across, near the bottom", 0.15f * w, 0.95f * h, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // After the 25 % case the sheet is still open, so the third pass posts this event to an open
    // sheet and relies on it staying open.
    SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
    app->StepFrames(21);
    // Swipe positions count up from the bottom edge, so a distance from the top is subtracted from
    // the height: 0.95 h from the top becomes 0.05 h.
    sheet->OnSwipeDetected(SwipeDirection::Right, {c.x, h - c.yFromTop});
    // IsOpen changes with the swipe itself, before the slide out; the frames below let that slide
    // end before the next case.
    EXPECT_EQ(!sheet->IsOpen(), c.closes);
    app->StepFrames(21);
  }
  // With a top inset strip of 100 pixels, a swipe that starts inside it is ignored.
  GameObject* offer = GameObject::Create("Offer", rootRect->GetGameObject());
  auto* offerRect = offer->AddComponent<Engine::RectTransform>();
  offerRect->SetSizeDelta({100, 100});
  // The panel is set only now, so the cases above ran without a strip.
  sheet->_offerPanel = offerRect;
  SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
  app->StepFrames(21);
  // Both swipes start at a tenth of the width, well within the fifth, so only the height decides:
  // 50 pixels below the top is inside the strip, 150 is below it.
  sheet->OnSwipeDetected(SwipeDirection::Right, {0.1f * w, h - 50});
  EXPECT_TRUE(sheet->IsOpen());
  sheet->OnSwipeDetected(SwipeDirection::Right, {0.1f * w, h - 150});
  EXPECT_FALSE(sheet->IsOpen());
}

TEST_F(SettingsCanvasTest, ACustomizationPanelCoversTheSheetWithoutClosingIt) {
  std::vector<bool> seen;
  sheet->OnVisibilityChanged().AddListener([&](bool visible) { seen.push_back(visible); });
  SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
  app->StepFrames(21);
  // Being open and being drawn are separate states: this message switches the canvas off and on
  // while IsOpen stays true. Listeners hear of each change, hence true, false, true.
  SolitaireMessenger::Broadcast<bool>(Events::SettingsCanvasVisibilityChanged, false);
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_TRUE(sheet->IsOpen());
  SolitaireMessenger::Broadcast<bool>(Events::SettingsCanvasVisibilityChanged, true);
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

}  // namespace
