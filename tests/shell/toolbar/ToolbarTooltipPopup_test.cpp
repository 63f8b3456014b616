/*
 * Checks the toolbar tooltip, first through its static lookups for look, texts and close time,
 * then as a live bubble in a small scene. Refusals dim the screen, block taps and last five
 * seconds, while information leaves the game reachable and lasts four. Showing a bubble over
 * another swaps the texts and settles the old callback but keeps the running timer. Closing
 * happens in two steps: the bubble first stops being presented, and after the fades the clock and
 * the object's active state are restored.
 */
#include "shell/toolbar/ToolbarTooltipPopup.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PostCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Type = ToolbarTooltipPopupType;
using Content = ToolbarTooltipPopupContent;

// In these rows the two looks go with the two times: the types that are not blue close after 5 s
// and the blue ones after 4 s. The titles are translation keys, not displayed text.
TEST(ToolbarTooltipPopupTypes, EachTypeHasItsLookBehaviourAndCloseTime) {
  struct Case {
    Type type;
    bool blue;
    float closeSeconds;
    const char* title;
  };
  const Case cases[] = {
      {Type::AdLimit, false, 5.0f, "LimitReached"},
      {Type::NotExist, false, 5.0f, "Sorry"},
      {Type::Offline, false, 5.0f, "Sorry"},
      {Type::NoFill, false, 5.0f, "Sorry"},
      {Type::CcpaNotAllowed, false, 5.0f, "Sorry"},
      {Type::EasyToWin, true, 4.0f, "EasyToWin"},
      {Type::EasyToWinTutorial, true, 4.0f, "EasyToWin"},
      {Type::DailyChallengeDailyOffer, true, 4.0f, "DailyChallengeEventPopUpHeader_DailyChallenge"},
      {Type::DailyChallengeDataFetch, true, 4.0f, "DailyChallengeEventPopUpHeader_DailyChallenge"},
      {Type::DeckCustomizationFirstTime, true, 4.0f, "DCNewDecks"},
      // Worn out: the red look, but it behaves as information.
      {Type::DeckCustomizationDrained, true, 4.0f, "DCDeckDurability"},
      {Type::BackgroundCustomizationDrained, true, 4.0f, "BackgroundCustomizationDrained"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(ToolbarTooltipPopup::IsBlueType(c.type), c.blue);
    EXPECT_EQ(ToolbarTooltipPopup::AutoCloseSeconds(c.type), c.closeSeconds);
    EXPECT_EQ(ToolbarTooltipPopup::TitleTerm(c.type), c.title);
  }
}

// Offline has its own text for hint, shuffle and easy-to-win, so the content must be passed along
// with the type. An empty term is a valid answer, not an error.
TEST(ToolbarTooltipPopupTypes, TheTextFollowsTheContentWhereTheTypeSaysSo) {
  struct Case {
    Type type;
    Content content;
    const char* term;
  };
  const Case cases[] = {
      {Type::NotExist, Content::Hint, "NoHintWarning"},
      {Type::NotExist, Content::Shuffle, "NoShuffleWarning"},
      {Type::NotExist, Content::EasyToWin, ""},  // keeps the previous text
      {Type::Offline, Content::Hint, "OfflineHintWarning"},
      {Type::Offline, Content::Shuffle, "OfflineShuffleWarning"},
      {Type::Offline, Content::EasyToWin, "WH_Tooltip_Offline"},
      {Type::Offline, Content::DailyChallenge, ""},
      {Type::NoFill, Content::Shuffle, "NoAdWarning"},
      {Type::DailyChallengeSpecialEventEndSoon, Content::DailyChallenge,
       "DailyChallengeButtonTooltipSpecialEventSoonEnds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    EXPECT_EQ(ToolbarTooltipPopup::TextTerm(c.type, c.content), c.term);
  }
}

// Holds a tagged stopwatch, the dimming, one toolbar button copy and a separate menu with its own
// button, so that both kinds of anchor can be tested: a copy that stays in place and a button that
// is moved.
class ToolbarTooltipPopupTest : public ::testing::Test {
 protected:
  ToolbarTooltipPopupTest() {
    app = std::make_unique<Engine::Application>();
    stopwatch = GameObject::Create("Stopwatch")->AddComponent<SolitaireStopwatch>();
    stopwatch->GetGameObject()->SetTag(SolitaireStopwatch::Tag);
    GameObject* container = GameObject::Create("Container");
    container->AddComponent<RectTransform>();
    GameObject* dim = GameObject::Create("Dim", container);
    dim->AddComponent<RectTransform>();
    dimming = dim->AddComponent<Engine::UI::Image>();
    dimGroup = dim->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* hintObject = GameObject::Create("HintCopy", container);
    hintObject->AddComponent<RectTransform>();
    hintObject->AddComponent<Engine::UI::Image>();
    hintButton = hintObject->AddComponent<Engine::UI::Button>();
    GameObject* bubble = GameObject::Create("Bubble", container);
    bubble->AddComponent<RectTransform>();
    bubbleGroup = bubble->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* titleObject = GameObject::Create("Title", bubble);
    titleObject->AddComponent<RectTransform>();
    title = titleObject->AddComponent<Engine::UI::Label>();
    // The container is already active here, so the fields are filled straight after the component
    // is added and before the first frame is stepped below.
    tooltip = bubble->AddComponent<ToolbarTooltipPopup>();
    tooltip->_container = container;
    tooltip->_containerBackground = dimming;
    tooltip->_titleText = title;
    tooltip->_hintRectTransform = hintObject->GetComponent<RectTransform>();
    // The menu's easy-to-win button, lifted above the dimming while its bubble shows.
    GameObject* menu = GameObject::Create("Menu");
    menuRect = menu->AddComponent<RectTransform>();
    GameObject* easy = GameObject::Create("EasyToWin", menu);
    easyRect = easy->AddComponent<RectTransform>();
    // Uneven anchors and offsets on purpose: with plain centred values, a button put back with the
    // wrong layout could still look unchanged.
    easyRect->SetAnchorMin({0.1f, 0.2f});
    easyRect->SetAnchorMax({0.9f, 0.4f});
    easyRect->SetOffsetMin({4, 6});
    easyRect->SetOffsetMax({-8, -10});
    easy->AddComponent<Engine::UI::Image>();
    easyButton = easy->AddComponent<Engine::UI::Button>();
    tooltip->_easyToWinButton = easyRect;
    // The parent that the button must return to when its bubble closes.
    tooltip->_easyToWinButtonParent = menuRect;
    app->Step();
  }
  // Ends the scene before the remaining members go; app is declared first and would otherwise be
  // destroyed last.
  ~ToolbarTooltipPopupTest() override { app.reset(); }

  // Rounds to whole frames at 60 a second. Waiting 4.9 s and then 0.2 s runs 294 and 12 frames,
  // which lands just before and just after the 300 frames of a 5 s bubble.
  void Seconds(float s) { app->StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  std::unique_ptr<Engine::Application> app;
  SolitaireStopwatch* stopwatch = nullptr;
  Engine::UI::Image* dimming = nullptr;
  Engine::UI::CanvasGroup* dimGroup = nullptr;
  Engine::UI::CanvasGroup* bubbleGroup = nullptr;
  Engine::UI::Button* hintButton = nullptr;
  Engine::UI::Label* title = nullptr;
  RectTransform* menuRect = nullptr;
  RectTransform* easyRect = nullptr;
  Engine::UI::Button* easyButton = nullptr;
  ToolbarTooltipPopup* tooltip = nullptr;
};

TEST_F(ToolbarTooltipPopupTest, ARefusalDimsDisablesItsButtonAndClosesAfterFiveSecondsThenFreesTheClock) {
  // The clock has to be running first, or the test could not tell that the bubble stops it and
  // later lets it go on.
  stopwatch->StartTimer();
  int callbacks = 0;
  tooltip->ShowPopup(
      Type::AdLimit, Content::Hint, false, true, [&] { ++callbacks; }, nullptr);
  EXPECT_TRUE(tooltip->IsPresented());
  EXPECT_FALSE(stopwatch->IsRunning());
  EXPECT_NEAR(dimming->GetColor().a, 159.0f / 255.0f, 1e-6);
  EXPECT_TRUE(dimGroup->BlocksRaycasts());
  // The button the bubble points at cannot be tapped while the refusal explains why it did
  // nothing.
  EXPECT_FALSE(hintButton->Interactable());
  EXPECT_EQ(title->GetText(), Engine::Localization::Translate("LimitReached"));
  Seconds(4.9f);
  EXPECT_TRUE(tooltip->IsPresented());
  Seconds(0.2f);
  EXPECT_FALSE(tooltip->IsPresented());
  // At 5.1 s the bubble has closed but its fades are still running, so IsPresented is already
  // false while the clock is still held. Code that waits for the game to go on cannot rely on
  // IsPresented alone.
  EXPECT_FALSE(stopwatch->IsRunning()) << "held until the fades have ended";
  Seconds(0.5f);
  EXPECT_TRUE(stopwatch->IsRunning());
  EXPECT_TRUE(hintButton->Interactable());
  EXPECT_FALSE(tooltip->GetGameObject()->ActiveSelf());
  // Counted after the fades, so a callback run both at the close and at the end of the fade would
  // show as 2.
  EXPECT_EQ(callbacks, 1);
}

TEST_F(ToolbarTooltipPopupTest, InformationLeavesTheScreenUndimmedAndClosesAfterFourSeconds) {
  // A worn-out deck is a warning in its title, yet it must follow the information rules. That
  // makes it the case most easily broken by a change to how types are grouped.
  tooltip->ShowPopup(Type::DeckCustomizationDrained, Content::DeckCustomization, false, true, nullptr, nullptr);
  EXPECT_EQ(dimming->GetColor().a, 0.0f);
  EXPECT_FALSE(dimGroup->BlocksRaycasts()) << "taps reach the game behind an information bubble";
  EXPECT_TRUE(hintButton->Interactable());
  // 3.9 s is 234 frames and the next 0.2 s brings it to 246, either side of the 240 frames in 4 s.
  Seconds(3.9f);
  EXPECT_TRUE(tooltip->IsPresented());
  Seconds(0.2f);
  EXPECT_FALSE(tooltip->IsPresented());
}

TEST_F(ToolbarTooltipPopupTest, EveryCallbackRunsOnceWhetherItsBubbleIsReplacedOrClosedByARotation) {
  int first = 0, second = 0;
  tooltip->ShowPopup(
      Type::DailyChallengeDailyOffer, Content::DailyChallenge, false, false, [&] { ++first; }, nullptr);
  tooltip->ShowPopup(
      Type::DailyChallengePlayTodayChallenge, Content::DailyChallenge, false, false, [&] { ++second; }, nullptr);
  // No frame has passed, so the first callback must run inside the second ShowPopup call, before
  // its owner is forgotten.
  EXPECT_EQ(first, 1) << "the replaced bubble's callback runs when it is replaced";
  EXPECT_EQ(second, 0);
  // Well past both close times, 4 s and 5 s, so a timer started in spite of the false flag would
  // have fired.
  Seconds(10.0f);
  EXPECT_TRUE(tooltip->IsPresented()) << "no auto close";
  SolitaireMessenger::Broadcast<SolitaireOrientation>(SolitaireMessengerEvents::OrientationChanged,
                                                      SolitaireOrientation::Landscape);
  // One frame is enough for a rotation to close the bubble and run the waiting callback.
  app->Step();
  EXPECT_FALSE(tooltip->IsPresented());
  EXPECT_EQ(second, 1);
  SolitaireMessenger::Broadcast<SolitaireOrientation>(SolitaireMessengerEvents::OrientationChanged,
                                                      SolitaireOrientation::Portrait);
  // Gives a late fade or the second rotation the chance to run a callback again; both counts must
  // stay at 1.
  Seconds(1.0f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ToolbarTooltipPopupTest, ABubbleShownWhilePresentedTakesOverItsTextsButNotItsTiming) {
  tooltip->ShowPopup(Type::AdLimit, Content::Hint, false, true, nullptr, nullptr);
  Seconds(3.0f);
  tooltip->ShowPopup(Type::NoFill, Content::Hint, false, true, nullptr, nullptr);
  EXPECT_EQ(tooltip->Shown()->type, Type::NoFill);
  // The first bubble is now 5.1 s old and the second only 2.1 s. Both types last 5 s, so a timer
  // restarted by the second call would keep the bubble open here.
  Seconds(2.1f);
  EXPECT_FALSE(tooltip->IsPresented()) << "closed 5 s after the first, not the second";
}

TEST_F(ToolbarTooltipPopupTest, TheOfflineEasyToWinBubbleLiftsItsButtonAndPutsItBackAsItWas) {
  PostCounter hideBanner(SolitaireMessengerEvents::ShouldHideMenuBannerAd);
  PostCounter showBanner(SolitaireMessengerEvents::ShouldShowMenuBannerAd);
  // Taken before the bubble opens, because moving the button to another parent can change these
  // values.
  const Engine::Vector2 offsetMin = easyRect->OffsetMin(), offsetMax = easyRect->OffsetMax();
  const Engine::Vector2 size = easyRect->SizeDelta();
  tooltip->ShowPopup(Type::Offline, Content::EasyToWin, true, true, nullptr, nullptr);
  EXPECT_EQ(hideBanner.count, 1);
  // The button becomes a sibling of the bubble and the dimming, which lets it be drawn above the
  // dimming instead of under it with the rest of the menu.
  EXPECT_EQ(easyRect->GetGameObject()->GetTransform()->Parent(), tooltip->GetGameObject()->GetTransform()->Parent());
  EXPECT_FALSE(easyButton->Interactable());
  EXPECT_NEAR(dimming->GetColor().a, 159.0f / 255.0f, 1e-6);
  Seconds(5.1f);
  EXPECT_FALSE(tooltip->IsPresented());
  // Checked about 0.1 s after the close, without the extra wait for fades used in the refusal
  // test, so the button must be home by then.
  EXPECT_EQ(easyRect->GetGameObject()->GetTransform()->Parent(), menuRect->GetGameObject()->GetTransform());
  EXPECT_TRUE(easyButton->Interactable());
  // Parent, offsets and size are compared separately, since returning to the right parent does not
  // by itself restore the layout.
  EXPECT_EQ(easyRect->OffsetMin(), offsetMin);
  EXPECT_EQ(easyRect->OffsetMax(), offsetMax);
  EXPECT_EQ(easyRect->SizeDelta(), size);
  EXPECT_EQ(showBanner.count, 1);
}

}  // namespace
