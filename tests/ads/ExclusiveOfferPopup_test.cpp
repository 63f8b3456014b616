/*
 * Checks the offer popup from the message that opens it until it closes: the delayed close button,
 * the highlighted countdown, dismissal, expiry and the wake-ups of an idle window. BuildPopup
 * assembles canvas and popup in code, and Start adds the board, the offers and the server time. A
 * test then broadcasts ExclusiveOfferShowPopup with a slot's progress and runs frames, because the
 * animations and the one-second clock advance only with them. Banner messages counted by
 * PostCounter mark the opening and the closing.
 */
#include "ads/offers/ExclusiveOfferPopup.h"

#include "ads/offers/CountdownText.h"
#include "ads/offers/ExclusiveOfferCanvas.h"
#include "ads/offers/ExclusiveOfferCoordinator.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/RenderBackend.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/OffersTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Events = SolitaireMessengerEvents;

constexpr std::int64_t Now = 1'700'000'000;

class ExclusiveOfferPopupTest : public OffersTest {
 protected:
  Engine::RectTransform* Rect(Engine::GameObject* parent, const char* name) {
    Engine::GameObject* o = Engine::GameObject::Create(name, parent);
    return o->AddComponent<Engine::RectTransform>();
  }

  // The smallest popup: texts, countdown, tint, close button and the king pictures.
  void BuildPopup() {
    Engine::GameObject* root = Engine::GameObject::Create("Canvas");
    root->AddComponent<Engine::RectTransform>();
    // Inactive until the references below are set, so the canvas and the popup do not start with
    // empty fields.
    root->SetActive(false);
    auto* canvas = root->AddComponent<ExclusiveOfferCanvas>();
    Engine::GameObject* object = Rect(root, "Popup")->GetGameObject();
    popup = object->AddComponent<ExclusiveOfferPopup>();
    popup->canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>();
    popup->tint = Rect(object, "Tint")->GetGameObject()->AddComponent<Engine::UI::Image>();
    popup->tintAlpha = 0.75f;
    popup->remainingTimeText = Rect(object, "Remaining")->GetGameObject()->AddComponent<Engine::UI::Label>();
    popup->itemNameText = Rect(object, "Name")->GetGameObject()->AddComponent<Engine::UI::Label>();
    Engine::GameObject* countdown = Rect(object, "Countdown")->GetGameObject();
    countdown->AddComponent<Engine::UI::Label>();
    popup->countdown = countdown->AddComponent<CountdownText>();
    Engine::GameObject* close = Rect(object, "Close")->GetGameObject();
    close->AddComponent<Engine::UI::Image>();
    popup->closeButton = close->AddComponent<Engine::UI::Button>();
    popup->normalKing = Rect(object, "King")->GetGameObject();
    popup->lastChanceKing = Rect(object, "LastChanceKing")->GetGameObject();
    popup->ribbon = Rect(object, "Ribbon")->GetGameObject();
    popup->panelParent = Rect(object, "PanelParent");
    canvas->popup = popup;
    root->SetActive(true);
    // Activated once together with its parent and then hidden, so each test begins with a closed
    // popup.
    object->SetActive(false);
    app.Step();
  }

  void Start(const std::string& offers) {
    BuildBoard();
    BuildPopup();
    ConfigureOffers(offers);
    ExperimentsArrive();
    ServerTime(Now);
  }

  bool CloseShown() const { return popup->closeButton->GetGameObject()->ActiveSelf(); }

  ExclusiveOfferPopup* popup = nullptr;
};

TEST_F(ExclusiveOfferPopupTest, OpensWithTheOfferAndShowsCloseOnlyAfterTheDelay) {
  // Type 1 is a double offer, so it sits in slot 1, and its two items appear joined in the name
  // text.
  Start("[" + OfferJson("D1", 1, 2, 600, R"([{"Key":"Hint","Count":2},{"Key":"Shuffle","Count":3}])") + "]");
  PostCounter hideBanner(Events::ShouldHideBannerAd);
  SolitaireMessenger::Broadcast<OfferProgressPtr>(Events::ExclusiveOfferShowPopup, Slot(1));
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(hideBanner.count, 1);
  EXPECT_EQ(popup->itemNameText->GetText(), "Hint x2  +  Shuffle x3");
  EXPECT_FALSE(CloseShown());
  // One second is still short of the 1.5 second delay, so the button has to stay hidden.
  Seconds(1.0f);
  EXPECT_FALSE(CloseShown());
  // The back key does nothing while the close button is hidden.
  popup->HandleBackButton();
  EXPECT_TRUE(popup->IsOpen());
  Seconds(1.5f);  // scale-up and fade, then the delay of 1.5 s from the experiment
  EXPECT_TRUE(CloseShown());
  EXPECT_FLOAT_EQ(popup->tint->GetColor().a, 0.75f);
  EXPECT_FLOAT_EQ(popup->canvasGroup->Alpha(), 1.0f);
}

TEST_F(ExclusiveOfferPopupTest, TheCountdownIsHighlightedOnlyBelowThirtySeconds) {
  Start("[" + OfferJson("S1", 0, 1, 40, R"([{"Key":"Hint","Count":3}])") + "]");
  SolitaireMessenger::Broadcast<OfferProgressPtr>(Events::ExclusiveOfferShowPopup, Slot(0));
  struct Case {
    float until;  // seconds since the offer started
    std::int64_t remaining;
    bool highlighted;
  };
  float elapsed = 0.0f;
  // The offer lasts 40 seconds. After 9, 10 and 11 whole seconds 31, 30 and 29 remain, so exactly
  // 30 is not highlighted yet.
  for (const Case c : {Case{9.5f, 31, false}, Case{10.5f, 30, false}, Case{11.5f, 29, true}}) {
    // The cases count from the start of the offer, so only the difference to the previous one is
    // run: 9.5 seconds, then one and one more.
    Seconds(c.until - elapsed);
    elapsed = c.until;
    SCOPED_TRACE(c.remaining);
    // Called directly, so the check does not depend on when the popup next refreshes its text.
    popup->UpdateRemainingText();
    ASSERT_EQ(Manager().GetRemainingDuration(popup->Progress()), c.remaining);
    EXPECT_EQ(popup->remainingTimeText->Bold(), c.highlighted);
    EXPECT_EQ(popup->remainingTimeText->GetColor() == Engine::Color::White(), !c.highlighted);
  }
}

TEST_F(ExclusiveOfferPopupTest, ClosingCountsTheDismissalAndEndsTheTurn) {
  Start("[" + OfferJson("S1", 0, 1, 600, R"([{"Key":"Hint","Count":3}])") + "]");
  const OfferProgressPtr offer = Slot(0);
  SolitaireMessenger::Broadcast<OfferProgressPtr>(Events::ExclusiveOfferShowPopup, offer);
  // Enough for the opening animation and the close delay; before that the back key would be
  // ignored.
  Seconds(3.0f);
  PostCounter showBanner(Events::ShouldShowBannerAd);
  // No badge to fly into: the popup closes at once.
  popup->HandleBackButton();
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  EXPECT_EQ(offer->DismissCount, 1);
  EXPECT_EQ(showBanner.count, 1);
  // The 1 after the item name goes with a dismissal. Then follow no videos watched and one
  // required.
  EXPECT_EQ(operations->Count("SendExclusiveOfferPopUpEvent 600 hint 1 0 1 3-hint " + offer->ProgressTrackingId), 1);
}

TEST_F(ExclusiveOfferPopupTest, AnOfferThatExpiresWhileOpenClosesItself) {
  // Two videos are required and none is watched, so this offer is not at its last chance and its
  // expiry closes the popup.
  Start("[" + OfferJson("S1", 0, 2, 20, R"([{"Key":"Hint","Count":3}])") + "]");
  SolitaireMessenger::Broadcast<OfferProgressPtr>(Events::ExclusiveOfferShowPopup, Slot(0));
  PostCounter showBanner(Events::ShouldShowBannerAd);
  // The clock notices the expiry within a second; the fade-out follows.
  Seconds(22.0f);
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  EXPECT_EQ(showBanner.count, 1);
}

TEST_F(ExclusiveOfferPopupTest, AnOfferAtItsLastChanceStaysOpenWhenItsTimeIsUp) {
  Start("[" + OfferJson("S1", 0, 2, 20, R"([{"Key":"Hint","Count":3}])") + "]");
  // One of two videos is already watched, set here directly without playing one. That alone
  // separates this case from the one above, where the popup closes.
  Slot(0)->WatchedAdCount = 1;
  SolitaireMessenger::Broadcast<OfferProgressPtr>(Events::ExclusiveOfferShowPopup, Slot(0));
  PostCounter showBanner(Events::ShouldShowBannerAd);
  Seconds(22.0f);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(showBanner.count, 0);
}

// A picture that never changes, so that only deadlines keep a waiting window's loop busy.
class StillBackend : public Engine::IRenderBackend {
 public:
  void DrawFrame() override {}
  bool FrameChanged() const override { return false; }
  bool SaveScreenshot(const std::string&, std::string&) override { return true; }
};

// The offers' one-second clock wakes a window that waits between frames only while a countdown on screen
// shows it; otherwise only for the second an offer runs out, which rotates it on time all the same.
TEST_F(ExclusiveOfferPopupTest, TheClockWakesAnIdleWindowOnlyForACountdownOnScreenOrAnOfferThatRunsOut) {
  app.SetRenderBackend(std::make_unique<StillBackend>());
  // Two single offers are needed: a lone one would follow itself, and the rotation could not be
  // told by its id.
  Start("[" + OfferJson("S1", 0, 1, 600, R"([{"Key":"Hint","Count":3}])") + "," +
        OfferJson("S2", 0, 1, 600, R"([{"Key":"Shuffle","Count":2}])") + "]");
  const std::string first = Slot(0)->Offer.Id;
  Seconds(2.0f);
  // Two of the 600 seconds have passed, which leaves 598. The tolerance of one second allows for
  // the clock's whole-second ticks.
  EXPECT_NEAR(app.IdleSeconds(3600.0), 598.0, 1.0) << "no countdown shown: the offer's end is the next deadline";
  SolitaireMessenger::Broadcast<OfferProgressPtr>(Events::ExclusiveOfferShowPopup, Slot(0));
  Seconds(3.0f);
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_LE(app.IdleSeconds(3600.0), 1.0) << "the popup's countdown ticks every second";
  popup->HandleBackButton();
  Seconds(2.0f);
  ASSERT_FALSE(popup->GetGameObject()->ActiveSelf());
  const double idle = app.IdleSeconds(3600.0);
  // The frames so far add up to 2 + 3 + 2 = 7 seconds, and 600 - 7 leaves 593. With the popup
  // closed the offer's end is the next deadline again.
  EXPECT_NEAR(idle, 593.0, 1.0);
  // A single step covers the whole wait, as for a window that slept until its deadline. One
  // ordinary frame follows before the slot is read.
  app.Step(static_cast<float>(idle), true);
  app.Step();
  ASSERT_NE(Slot(0), nullptr);
  EXPECT_NE(Slot(0)->Offer.Id, first) << "woken at its end, the offer rotated";
}

TEST_F(ExclusiveOfferPopupTest, AShowRequestWithoutAnOfferEndsTheTurnAtOnce) {
  // Creates the task queue, which this test needs in order to watch the turn.
  Build();
  BuildBoard();
  BuildPopup();
  bool ran = false;
  queue->PassTask({SolitaireTaskType::ExclusiveOffer, [&ran] { ran = true; }});
  // The offer's task and these ten empty ones make eleven, one for each source of the queue. The
  // queue counts passes, so a single type can fill all ten.
  for (int i = 0; i < 10; ++i) { queue->PassTask({SolitaireTaskType::TrophyPopup, nullptr}); }
  ASSERT_TRUE(ran);
  ASSERT_TRUE(queue->HasActiveTask());
  // With no offer there is no popup whose closing could end the turn later. If the request did not
  // end it here, the queue would keep waiting.
  SolitaireMessenger::Broadcast<OfferProgressPtr>(Events::ExclusiveOfferShowPopup, nullptr);
  EXPECT_FALSE(queue->HasActiveTask());
}

}  // namespace
