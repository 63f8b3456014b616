/*
 * Exercises the offer panel on a small object tree built by hand: its height, its stored minimized
 * state, the completed part, the mapping between cards and slots, and the swipe report. Offer data
 * does not go to the panel directly; tests feed it through experiment variables, the experiments
 * broadcast and a server time, and the panel picks it up on its next update. Results are read from
 * the panel, from the preferences and from the event strings recorded by `operations`. Tests that
 * need both call BuildBoard before BuildWall.
 */
#include "ads/offers/ExclusiveOfferSettingsPanel.h"

#include "ads/offers/CountdownText.h"
#include "core/board/SolitaireOrientation.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/OffersTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

constexpr std::int64_t Now = 1'700'000'000;

class OfferWallTest : public OffersTest {
 protected:
  Engine::GameObject* Child(Engine::GameObject* parent, const char* name) {
    Engine::GameObject* o = Engine::GameObject::Create(name, parent);
    o->AddComponent<Engine::RectTransform>();
    return o;
  }

  // The panel with its completed part; no list, so only the panel's own behaviour shows.
  void BuildWall() {
    Engine::GameObject* object = Child(nullptr, "Wall");
    // Kept inactive while sizes and links are filled in, so the panel first wakes at the later
    // SetActive(true) with everything in place.
    object->SetActive(false);
    panel = object->AddComponent<ExclusiveOfferSettingsPanel>();
    panel->minSize = 100.0f;
    panel->maxSize = 400.0f;
    panel->resizeSpeed = 0.001f;
    Engine::GameObject* completed = Child(object, "Completed");
    panel->completedObject = completed;
    panel->timerObject = Child(completed, "Timer");
    panel->congratulationsText = Child(completed, "Congratulations")->AddComponent<Engine::UI::Label>();
    panel->completedText = Child(completed, "Text")->AddComponent<Engine::UI::Label>();
    // Starts hidden, so a completed part seen later was switched on by the panel itself.
    completed->SetActive(false);
    object->SetActive(true);
    app.Step();
  }

  ExclusiveOfferSettingsPanel* panel = nullptr;
};

TEST_F(OfferWallTest, ThePanelOpensMaximizedAndRemembersAMinimizeButNotAnOrientationChange) {
  BuildBoard();
  BuildWall();
  EXPECT_FALSE(panel->IsMinimized());
  EXPECT_FLOAT_EQ(panel->Height(), 400.0f);
  panel->ResizeTapped();
  Seconds(1.0f);
  EXPECT_TRUE(panel->IsMinimized());
  EXPECT_FLOAT_EQ(panel->Height(), 100.0f);
  // A stored 0 means minimized. The fallback of 1 makes a missing key fail here instead of passing
  // for a stored 0.
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::ExclusiveOfferPanelState, 1), 0);
  EXPECT_EQ(operations->Count("SendExclusiveOfferToggleEvent true"), 1);
  // Turning the device resizes at once and stores nothing.
  Engine::Preferences::DeleteKey(Keys::ExclusiveOfferPanelState);
  // The key was deleted just before, so a write made while handling this message would show up as
  // a present key.
  SolitaireMessenger::Broadcast<SolitaireOrientation>(Events::OrientationChanged, SolitaireOrientation::Landscape);
  EXPECT_FLOAT_EQ(panel->Height(), 100.0f);
  EXPECT_FALSE(Engine::Preferences::HasKey(Keys::ExclusiveOfferPanelState));
  // The next wall opens minimized.
  Engine::Preferences::SetInt(Keys::ExclusiveOfferPanelState, 0);
  // The old panel goes away and a frame runs first, so the second wall can know its state only
  // from the stored 0.
  Engine::GameObject::Destroy(panel->GetGameObject());
  app.Step();
  BuildWall();
  EXPECT_TRUE(panel->IsMinimized());
}

TEST_F(OfferWallTest, CardsShowTheFilledSlotsInSlotOrder) {
  BuildBoard();
  // The types 0 and 2 fill slots 0 and 2 and leave slot 1 empty. Cards are numbered without gaps,
  // so card 0 is slot 0 and card 1 is slot 2.
  ConfigureOffers("[" + OfferJson("S1", 0, 1, 600, R"([{"Key":"Hint","Count":3}])") + "," +
                  OfferJson("K1", 2, 1, 600, R"([{"Key":"Royals","Count":5}])") + "]");
  ExperimentsArrive();
  ServerTime(Now);
  Manager().IncreaseDismissCount(Slot(0));
  ASSERT_NE(Manager().GetProgressForPopUp(), nullptr);  // the deck slot, past the empty double one
  EXPECT_EQ(ExclusiveOfferSettingsPanel::SlotForCard(0), 0);
  EXPECT_EQ(ExclusiveOfferSettingsPanel::SlotForCard(1), 2);
  // Both directions answer -1 when there is no match: here for a card past the last filled slot,
  // below for the empty slot 1.
  EXPECT_EQ(ExclusiveOfferSettingsPanel::SlotForCard(2), -1);
  EXPECT_EQ(ExclusiveOfferSettingsPanel::CardForSlot(2), 1);
  EXPECT_EQ(ExclusiveOfferSettingsPanel::CardForSlot(1), -1);
}

TEST_F(OfferWallTest, TheCompletedPanelSaysSoonWhileOffersAreUnavailableAndCountsDownOnceAllAreDone) {
  BuildBoard();
  BuildWall();
  // Lies between minSize 100 and maxSize 400, so a height of 150 can come only from the notice.
  panel->noticeSize = 150.0f;
  panel->OnCanvasVisibilityChanged(true);
  EXPECT_TRUE(panel->IsCompletedShown());
  // Only the notice shows: the open panel keeps to its height.
  EXPECT_TRUE(panel->IsNoticeShown());
  EXPECT_FLOAT_EQ(panel->Height(), 150.0f);
  EXPECT_FALSE(panel->timerObject->ActiveSelf());
  EXPECT_FALSE(panel->congratulationsText->GetGameObject()->ActiveSelf());
  EXPECT_EQ(panel->completedText->GetText(), Engine::Localization::Translate("ExclusiveOffer_AvailableSoon"));
  // The number tells the two reasons apart: 1 while offers are unavailable, 2 once all of them are
  // completed.
  EXPECT_EQ(operations->Count("SendExclusiveOfferAllCompletedEvent 1"), 1);
  // Offers arrive: the list comes back.
  ConfigureOffers("[" + OfferJson("S1", 0, 1, 600, R"([{"Key":"Hint","Count":3}])") + "]");
  ExperimentsArrive();
  ServerTime(Now);
  panel->UpdateCompletedPanel();
  EXPECT_FALSE(panel->IsCompletedShown());
  EXPECT_FLOAT_EQ(panel->Height(), 400.0f);
  // The only offer completed: congratulations and the countdown to its end.
  Slot(0)->WatchedAdCount = 1;
  // The offer requires 1 ad and now has 1 watched, so this update finds nothing left to do and
  // brings the completed part back.
  panel->UpdateCompletedPanel();
  EXPECT_TRUE(panel->IsCompletedShown());
  EXPECT_TRUE(panel->timerObject->ActiveSelf());
  EXPECT_EQ(panel->completedText->GetText(), Engine::Localization::Translate("ExclusiveOffer_Completed"));
  EXPECT_EQ(operations->Count("SendExclusiveOfferAllCompletedEvent 2"), 1);
  EXPECT_FALSE(panel->IsNoticeShown());
  EXPECT_FLOAT_EQ(panel->Height(), 400.0f);
}

TEST_F(OfferWallTest, SwipesAreReportedWhenTheSettingsCloseOnlyIfTheCountChanged) {
  BuildBoard();
  BuildWall();
  panel->OnCanvasVisibilityChanged(true);
  panel->OnSwiped();
  panel->OnSwiped();
  panel->isTutorialMode = true;
  // Swipes in tutorial mode are not counted, so the total stays at 2.
  panel->OnSwiped();
  panel->OnCanvasVisibilityChanged(false);
  EXPECT_EQ(operations->Count("SendExclusiveOfferSwipeEvent 2"), 1);
  panel->OnCanvasVisibilityChanged(true);
  panel->OnCanvasVisibilityChanged(false);
  // The name without a number matches a report of whatever count, so the total of 1 shows that the
  // second close, with no new swipe, sent nothing.
  EXPECT_EQ(operations->Count("SendExclusiveOfferSwipeEvent"), 1);
}

}  // namespace
