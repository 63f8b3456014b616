/*
 * Checks the toolbar bubble that offers a hint or shuffle for a video, or announces a
 * customization notice. ShowPopup opens the bubble, points it at one of three button copies, dims
 * the screen and stops the stopwatch; the back key, the action button, a rotation or another
 * ShowPopup ends it. The tests follow what each of these endings does to the callbacks, the clock
 * and the back-key registration. They drive time by stepping frames, because closing normally
 * fades while a rotation hides the bubble by the next frame.
 */
#include "shell/toolbar/ToolbarActionPopup.h"

#include "core/aids/HintManager.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/BackButtonManager.h"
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
using Engine::Localization;
using Engine::RectTransform;
using Content = ToolbarActionPopupContent;

// Offers use their title as translated, while notices have theirs in capitals. The same caller's
// text goes into each case: a notice must return it unchanged, and the hint offer must replace it
// with its own sentence.
TEST(ToolbarActionPopupTexts, EachContentHasItsTitleButtonAndText) {
  struct Case {
    Content content;
    std::string title, action;
  };
  auto upper = [](std::string s) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, and translated text may contain bytes above 127, which are negative where
    // char is signed.
    for (char& c : s) { c = static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
    return s;
  };
  const Case cases[] = {
      {Content::Hint, Localization::Translate("AreYouStuck"), Localization::Translate("Watch")},
      {Content::Shuffle, Localization::Translate("AreYouStuck"), Localization::Translate("Watch")},
      {Content::DeckNewItem, upper(Localization::Translate("DCNewDecks")), Localization::Translate("TryNow")},
      {Content::BackgroundNewItem, upper(Localization::Translate("BackgroundCustomizationFirstTime")),
       Localization::Translate("TryNow")},
      {Content::DeckDrained, upper(Localization::Translate("DCDeckDurability")), Localization::Translate("GoNow")},
      {Content::BackgroundDrained, upper(Localization::Translate("BackgroundCustomizationDrained")),
       Localization::Translate("GoNow")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.content));
    ToolbarActionPopup::Texts texts = ToolbarActionPopup::TextsFor(c.content, "caller's text");
    EXPECT_EQ(texts.title, c.title);
    EXPECT_EQ(texts.action, c.action);
    if (c.content == Content::Hint) {
      // The hint sentence is a translated format with two arguments: the number of hints given per
      // ad, then the capitalised word for a hint.
      std::string expected = Localization::FormatText(
          Localization::Translate("ActionPopupContentF"),
          {std::to_string(HintManager::Instance().GiftAmountPerAd()), upper(Localization::Translate("Hint"))});
      EXPECT_EQ(texts.content, expected);
    } else if (c.content != Content::Shuffle) {
      EXPECT_EQ(texts.content, "caller's text");
    }
  }
}

// Builds a small toolbar scene with a back-key manager, a tagged stopwatch and a container that
// holds the dimming image, the button copies and the bubble. Each test starts with the popup
// connected and the clock running.
class ToolbarActionPopupTest : public ::testing::Test {
 protected:
  ToolbarActionPopupTest() {
    app = std::make_unique<Engine::Application>();
    manager = GameObject::Create("Camera")->AddComponent<BackButtonManager>();
    stopwatch = GameObject::Create("Stopwatch")->AddComponent<SolitaireStopwatch>();
    // The popup is given no pointer to the stopwatch, so the tag is the link this setup provides
    // between them.
    stopwatch->GetGameObject()->SetTag(SolitaireStopwatch::Tag);
    GameObject* container = GameObject::Create("Container");
    // Inactive until the popup's fields are set, so the bubble does not become active in the
    // hierarchy with null references.
    container->SetActive(false);
    auto* rect = container->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    GameObject* dim = GameObject::Create("Dim", container);
    dim->AddComponent<RectTransform>();
    dimming = dim->AddComponent<Engine::UI::Image>();
    dim->AddComponent<Engine::UI::CanvasGroup>();
    // The order matters: the tests address these by index, 0 for hint, 1 for shuffle and 2 for
    // settings, which notices point at.
    for (const char* name : {"HintCopy", "ShuffleCopy", "SettingsCopy"}) {
      GameObject* copy = GameObject::Create(name, container);
      copies.push_back(copy->AddComponent<RectTransform>());
      copy->AddComponent<Engine::UI::Image>();
      copy->AddComponent<Engine::UI::Button>();
    }
    GameObject* bubble = GameObject::Create("Bubble", container);
    // Deliberately far too wide, so that the width test has something to narrow.
    bubble->AddComponent<RectTransform>()->SetSizeDelta({5000, 300});
    bubble->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* actionObject = GameObject::Create("Action", bubble);
    actionObject->AddComponent<RectTransform>();
    actionObject->AddComponent<Engine::UI::Image>();
    popup = bubble->AddComponent<ToolbarActionPopup>();
    popup->_container = container;
    popup->_containerBackground = dimming;
    popup->_hintRectTransform = copies[0];
    popup->_shuffleRectTransform = copies[1];
    popup->_settingRectTransform = copies[2];
    popup->_actionButton = actionObject->AddComponent<Engine::UI::Button>();
    popup->_backButtonHandler = bubble->AddComponent<BackButtonHandler>();
    container->SetActive(true);
    app->Step();
    // Started last, so that a stopped clock in a test is the popup's doing.
    stopwatch->StartTimer();
  }
  // Members are destroyed in reverse order, which would leave app, declared first, until the end.
  // Resetting it here ends the scene while the other members still exist.
  ~ToolbarActionPopupTest() override { app.reset(); }

  // Converts seconds to frames at 60 a second and rounds to the nearest: 0.1 s runs 6 frames and
  // 0.3 s runs 18. Adding the half keeps float error from dropping a frame.
  void Seconds(float s) { app->StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  // ActiveSelf looks at one object's own flag, so the bubble and its container are both asked.
  bool Visible() const { return popup->GetGameObject()->ActiveSelf() && popup->_container->ActiveSelf(); }

  std::unique_ptr<Engine::Application> app;
  BackButtonManager* manager = nullptr;
  SolitaireStopwatch* stopwatch = nullptr;
  Engine::UI::Image* dimming = nullptr;
  std::vector<RectTransform*> copies;
  ToolbarActionPopup* popup = nullptr;
};

TEST_F(ToolbarActionPopupTest, TheHintOfferDimsPointsAtTheHintCopyAndHoldsTheClockUntilClosed) {
  popup->ShowPopup(Content::Hint);
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(copies[0]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(copies[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(copies[2]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(copies[0]->GetGameObject()->GetComponent<Engine::UI::Button>()->Interactable());
  EXPECT_NEAR(dimming->GetColor().a, 159.0f / 255.0f, 1e-6);
  EXPECT_FALSE(stopwatch->IsRunning());
  // Shown again while shown: still one back-key registration.
  popup->ShowPopup(Content::Hint);
  EXPECT_EQ(manager->GetHandlers().size(), 1u);
  // Closing has two stages. The clock and the back-key registration are released within this call,
  // while the bubble stays visible for the fade: still there after 0.1 s, gone after 0.3 s in
  // total.
  manager->OnBackKey();
  EXPECT_TRUE(stopwatch->IsRunning()) << "the clock runs again at once, before the fades end";
  EXPECT_TRUE(manager->GetHandlers().empty());
  Seconds(0.1f);
  EXPECT_TRUE(Visible());
  Seconds(0.2f);
  EXPECT_FALSE(Visible());
}

TEST_F(ToolbarActionPopupTest, WatchWithoutAVideoFadesOutAndStillAsksForTheVideo) {
  PostCounter watch(SolitaireMessengerEvents::HintActionPopupWatchAd);
  popup->ShowPopup(Content::Hint);
  popup->ActionButtonTapped();
  // Checked before any frame is stepped, so the request must go out during the tap and not when
  // the fade ends.
  EXPECT_EQ(watch.count, 1);
  app->Step();
  EXPECT_TRUE(Visible()) << "no video ready: the popup fades over 0.2 s";
  Seconds(0.3f);
  EXPECT_FALSE(Visible());
}

TEST_F(ToolbarActionPopupTest, ANoticesCallbackRunsOnceWhenRotatedAwayOrReplaced) {
  int first = 0, second = 0, actions = 0;
  // The first callback belongs to the closing of the notice and the second to its action button.
  popup->ShowPopup(
      Content::DeckNewItem, "New decks", [&] { ++first; }, [&] { ++actions; });
  EXPECT_TRUE(copies[2]->GetGameObject()->ActiveSelf()) << "points at the settings copy";
  popup->ShowPopup(
      Content::DeckDrained, "Worn out", [&] { ++second; }, [&] { ++actions; });
  EXPECT_EQ(first, 1) << "the replaced notice's callback runs when it is replaced";
  SolitaireMessenger::Broadcast<SolitaireOrientation>(SolitaireMessengerEvents::OrientationChanged,
                                                      SolitaireOrientation::Landscape);
  // A single frame is enough here, far less than the 0.2 s fade, so a rotation hides the bubble
  // without fading.
  app->Step();
  EXPECT_FALSE(Visible());
  EXPECT_EQ(second, 1);
  SolitaireMessenger::Broadcast<SolitaireOrientation>(SolitaireMessengerEvents::OrientationChanged,
                                                      SolitaireOrientation::Portrait);
  // Rotating back and waiting past any fade would expose a callback that was kept and run a second
  // time, or a notice that came back.
  Seconds(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(stopwatch->IsRunning());
}

TEST_F(ToolbarActionPopupTest, TheNoticesActionRunsThenClosesIt) {
  int closed = 0, actions = 0;
  popup->ShowPopup(
      Content::BackgroundNewItem, "New backgrounds", [&] { ++closed; }, [&] { ++actions; });
  // Goes through the button rather than calling the handler, so it also proves that the button
  // accepts a click and is connected to the popup.
  ASSERT_TRUE(popup->_actionButton->Click());
  EXPECT_EQ(actions, 1);
  Seconds(0.3f);
  EXPECT_FALSE(Visible());
  EXPECT_EQ(closed, 1);
}

TEST_F(ToolbarActionPopupTest, AnOfferReplacingANoticeEndsItAndDropsItsAction) {
  int closed = 0, actions = 0;
  popup->ShowPopup(
      Content::DeckDrained, "Worn out", [&] { ++closed; }, [&] { ++actions; });
  // An offer is shown without callbacks. The notice's closing callback must run now, and its
  // action must be forgotten, or the click below would start it.
  popup->ShowPopup(Content::Hint);
  EXPECT_EQ(closed, 1);
  popup->_actionButton->Click();
  EXPECT_EQ(actions, 0) << "the notice's action is not the offer's";
  // Lets the offer close as well, to show that its ending does not run the notice's closing
  // callback again.
  Seconds(0.5f);
  EXPECT_EQ(closed, 1);
}

TEST_F(ToolbarActionPopupTest, APopupWiderThanItsContainerIsNarrowedToItLessThirty) {
  popup->ShowPopup(Content::Shuffle);
  // The expected width comes from the container's actual size, so the test does not depend on the
  // screen: a container 1000 wide would give a bubble of 970.
  float width = popup->_container->GetComponent<RectTransform>()->GetRect().width;
  EXPECT_EQ(popup->GetGameObject()->GetComponent<RectTransform>()->SizeDelta().x, width - 30.0f);
}

}  // namespace
