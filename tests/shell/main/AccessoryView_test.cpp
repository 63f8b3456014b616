/*
 * Builds a toolbar with Hint, Shuffle and Settings badges, posts offer and mission rewards on the
 * bus, and checks which badge plays them. A reward travels with an action; the badge that takes
 * the reward runs the action once, when its animation ends or when a later reward cuts it short.
 * Build has to come before a broadcast, because it makes the badges and the overlap listener.
 * Checks placed before Seconds see the start of an animation, those after it the end.
 */
#include "shell/main/AccessoryView.h"

#include "ads/offers/ExclusiveOfferData.h"
#include "core/aids/HintManager.h"
#include "core/board/BusListeners.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/missions/DailyMissionData.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Events = SolitaireMessengerEvents;

// The three badges of a toolbar of a given width, as the main screen makes them.
class AccessoryViewTest : public ::testing::Test {
 protected:
  // Takes the place of SetUp because the toolbar's width differs between tests and even between
  // the cases of one test.
  void Build(float toolbarWidth) {
    app = std::make_unique<Engine::Application>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    GameObject* bar = GameObject::Create("Toolbar", canvas);
    toolbar = bar->AddComponent<Engine::RectTransform>();
    // The width is set before the badges are made, since each of them is handed this rect and
    // wakes inside Badge.
    toolbar->SetSizeDelta({toolbarWidth, 132});
    hint = Badge(bar, AccessoryViewType::AccessoryViewTypeHint);
    shuffle = Badge(bar, AccessoryViewType::AccessoryViewTypeShuffle);
    settings = Badge(bar, AccessoryViewType::AccessoryViewTypeSettings);
    // Records the values in order, so a test can tell moving aside and coming back from either one
    // alone.
    overlaps.Add(Events::ExclusiveOfferAccessoryOverlapWithTimer,
                 Callback<bool>(this, [this](bool on) { overlap.push_back(on); }));
    app->Step();
  }
  // May run twice in a row: a test that builds several toolbars calls it by hand, and the
  // framework calls it again at the end. The second call finds the app pointer already null, which
  // reset accepts.
  void TearDown() override {
    overlaps.RemoveAll();
    app.reset();
  }
  GameObject* Child(GameObject* parent, const char* name) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<Engine::RectTransform>();
    return o;
  }
  AccessoryView* Badge(GameObject* bar, AccessoryViewType type) {
    // Built asleep, as a scene builder builds it, so the badge wakes with its scene data set.
    GameObject* button = Child(bar, "Button");
    button->SetActive(false);
    auto* view = button->AddComponent<AccessoryView>();
    view->_accessoryViewType = type;
    view->_toolbarRect = toolbar;
    GameObject* parent = Child(button, "Badge");
    view->_accessoryParent = parent;
    view->_increaseText = Child(parent, "Increase")->AddComponent<Engine::UI::Label>();
    // Settings shows a deck or background picture in a group, the other two badges a running
    // count. A test should read _remainingAmountText only on Hint or Shuffle.
    if (type == AccessoryViewType::AccessoryViewTypeSettings) {
      view->_customizationParent = parent;
      view->_customizationGroup = parent->AddComponent<Engine::UI::CanvasGroup>();
      view->_deckObject = Child(parent, "Deck");
      view->_backgroundObject = Child(parent, "Background");
    } else {
      view->_remainingAmountText = Child(parent, "Count")->AddComponent<Engine::UI::Label>();
    }
    button->SetActive(true);
    return view;
  }
  void Seconds(float seconds) {
    // The cast drops a part of a frame, so 0.2 s is 12 steps. The time is simulated and does not
    // depend on the speed of the machine.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) { app->Step(); }
  }

  std::unique_ptr<Engine::Application> app;
  Engine::RectTransform* toolbar = nullptr;
  AccessoryView *hint = nullptr, *shuffle = nullptr, *settings = nullptr;
  BusListeners overlaps;
  std::vector<bool> overlap;
};

TEST_F(AccessoryViewTest, AnOfferOfHintsRisesFromTheHintBadgeAndRunsItsActionOnce) {
  Build(1080);
  // The amount already includes the offer: the badge starts at 5 - 2 = 3 and reaches 5 when the
  // animation is over.
  HintManager::Instance().SetRemainingHintAmount(5);
  int done = 0;
  // The template arguments are written out because a string literal and a lambda would otherwise
  // be deduced as their own types instead of std::string and std::function.
  SolitaireMessenger::Broadcast<OfferType, std::string, int, std::function<void()>>(
      Events::ExclusiveOfferAccessoryUpdated, OfferType::Single, "Hint", 2, [&] { ++done; });
  EXPECT_EQ(hint->_remainingAmountText->GetText(), "3");
  EXPECT_EQ(hint->_increaseText->GetText(), "+ 2");
  // No frame has run since the broadcast, so the badge reacts inside the call.
  EXPECT_TRUE(hint->_increaseText->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(shuffle->_increaseText->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(settings->_accessoryParent->ActiveSelf());
  Seconds(2);
  EXPECT_EQ(hint->_remainingAmountText->GetText(), "5");
  EXPECT_FALSE(hint->_increaseText->GetGameObject()->ActiveSelf());
  EXPECT_EQ(done, 1);
}

// Deck and background rewards play on the Settings badge; on a narrow toolbar their picture covers
// the special-event timer, which is told to move aside for the span of the animation.
TEST_F(AccessoryViewTest, AMissionItemRewardShowsItsPictureOverTheSettingsButton) {
  struct Case {
    const char* type;
    float toolbarWidth;
    bool deck;
    std::vector<bool> overlap;
  };
  // At 700 wide both pictures cover the timer, which hears true and then false; at 1080 there is
  // room and no message is sent at all.
  const Case cases[] = {
      {"Deck", 700, true, {true, false}},
      {"Background", 700, false, {true, false}},
      {"Deck", 1080, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " on a toolbar " + std::to_string(c.toolbarWidth) + " wide");
    Build(c.toolbarWidth);
    int done = 0;
    DailyMissionReward reward;
    reward.type = c.type;
    reward.amount = 2;
    SolitaireMessenger::Broadcast<DailyMissionReward, std::function<void()>>(Events::DailyMissionAccessoryUpdated,
                                                                             reward, [&] { ++done; });
    EXPECT_TRUE(settings->_accessoryParent->ActiveSelf());
    EXPECT_EQ(settings->_deckObject->ActiveSelf(), c.deck);
    EXPECT_EQ(settings->_backgroundObject->ActiveSelf(), !c.deck);
    // An item reward is written "+2" without a space, unlike the "+ 2" of a hint offer.
    EXPECT_EQ(settings->_increaseText->GetText(), "+2");
    EXPECT_FALSE(hint->_increaseText->GetGameObject()->ActiveSelf());
    Seconds(3);
    EXPECT_FALSE(settings->_accessoryParent->ActiveSelf());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(overlap, c.overlap);
    // Ends this case's app and listeners before the next Build makes new ones. TearDown leaves the
    // recorded values alone, so they are cleared separately.
    TearDown();
    overlap.clear();
  }
}

TEST_F(AccessoryViewTest, ASecondItemRewardEndsTheFirstAndRunsItsActionAtOnce) {
  Build(1080);
  std::vector<std::string> done;
  SolitaireMessenger::Broadcast<OfferType, std::string, int, std::function<void()>>(
      Events::ExclusiveOfferAccessoryUpdated, OfferType::Deck, "deck_a", 1, [&] { done.push_back("first"); });
  // Twelve frames in, the first animation is still under way when the second reward arrives.
  Seconds(0.2f);
  SolitaireMessenger::Broadcast<OfferType, std::string, int, std::function<void()>>(
      Events::ExclusiveOfferAccessoryUpdated, OfferType::Background, "bg_b", 1, [&] { done.push_back("second"); });
  // The first action has run by the time the second broadcast returns, so whoever waits for it is
  // not left hanging by the replacement.
  EXPECT_EQ(done, std::vector<std::string>{"first"});
  EXPECT_TRUE(settings->_accessoryParent->ActiveSelf()) << "the second picture shows";
  EXPECT_TRUE(settings->_backgroundObject->ActiveSelf());
  Seconds(3);
  // The full list also shows that ending the first animation early did not run its action a second
  // time.
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AccessoryViewTest, ARewardNoBadgeTakesNeverRunsItsAction) {
  Build(1080);
  int done = 0;
  DailyMissionReward coins;
  // Coins belong to none of the three badges, and neither does the "Undo" offer below, although it
  // is a Single offer like the one for hints. A sender cannot count on its action being run for
  // such rewards.
  coins.type = "Coins";
  coins.amount = 5;
  SolitaireMessenger::Broadcast<DailyMissionReward, std::function<void()>>(Events::DailyMissionAccessoryUpdated, coins,
                                                                           [&] { ++done; });
  SolitaireMessenger::Broadcast<OfferType, std::string, int, std::function<void()>>(
      Events::ExclusiveOfferAccessoryUpdated, OfferType::Single, "Undo", 1, [&] { ++done; });
  // As long as the item rewards above get to finish, so a count of zero is not merely a check made
  // too early.
  Seconds(3);
  EXPECT_EQ(done, 0);
}

}  // namespace
